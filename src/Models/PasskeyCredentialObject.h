// The frame both credential objects share, registration and assertion alike.
#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

class JsonBody;

// {"id" and "rawId": the credential id in base64url, "type": "public-key", "response", and
// "authenticatorAttachment" only when the attachment is known}.
JsonBody passkeyCredentialObject(const QByteArray &credentialID, const JsonBody &response,
                                 const std::optional<QString> &attachment);
