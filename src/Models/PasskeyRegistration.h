// A passkey a security key has just created, as the ceremony hands it over and the register
// request sends it. Bytes compare by content.
#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

class JsonBody;

struct PasskeyRegistration
{
    QByteArray credentialID;
    QByteArray clientDataJSON;
    QByteArray attestationObject;
    // How the authenticator is attached: "platform" or "cross-platform".
    std::optional<QString> attachment;

    // The credential as the service receives it, every byte field in base64url:
    // {"id", "rawId" (the same text), "type": "public-key",
    //  "response": {"clientDataJSON", "attestationObject"}}, and "authenticatorAttachment" only
    // when the attachment is known.
    JsonBody jsonObject() const;

    friend bool operator==(const PasskeyRegistration &, const PasskeyRegistration &) = default;
};
