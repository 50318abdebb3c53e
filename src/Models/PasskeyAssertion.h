// A signature a security key has just made over the service's challenge, as the ceremony hands
// it over and the sign-in request sends it. Bytes compare by content.
#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

class JsonBody;

struct PasskeyAssertion
{
    QByteArray credentialID;
    QByteArray clientDataJSON;
    QByteArray authenticatorData;
    QByteArray signature;
    // The user handle stored with the credential.
    QByteArray userHandle;
    // How the authenticator is attached: "platform" or "cross-platform".
    std::optional<QString> attachment;

    // The credential as the service receives it, every byte field in base64url:
    // {"id", "rawId" (the same text), "type": "public-key",
    //  "response": {"clientDataJSON", "authenticatorData", "signature", "userHandle"}}, and
    // "authenticatorAttachment" only when the attachment is known.
    JsonBody jsonObject() const;

    friend bool operator==(const PasskeyAssertion &, const PasskeyAssertion &) = default;
};
