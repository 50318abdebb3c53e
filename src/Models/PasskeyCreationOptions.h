// What the service asks a security key to create: a new passkey for the account, bound to the
// service's challenge. The byte fields are base64url text (read them with base64URLDecoded).
#pragma once

#include <QList>
#include <QString>

#include <optional>

class Decoder;

struct PasskeyCreationOptions
{
    struct RelyingParty
    {
        // A web domain. Absent here, or no "rp" at all, leaves the choice to the ceremony.
        std::optional<QString> id;

        // "id" may be absent or null; other members ("name") are not read.
        static RelyingParty decode(const Decoder &decoder);

        friend bool operator==(const RelyingParty &, const RelyingParty &) = default;
    };

    struct User
    {
        // base64url of the user handle bytes.
        QString id;
        // The account name stored with the passkey.
        QString name;
        std::optional<QString> displayName;

        // "id" and "name" required, "displayName" optional.
        static User decode(const Decoder &decoder);

        friend bool operator==(const User &, const User &) = default;
    };

    // A credential the account already has, which the new passkey must not duplicate.
    struct Descriptor
    {
        // base64url of the credential id.
        QString id;

        // "id" required; other members ("type", "transports") are not read.
        static Descriptor decode(const Decoder &decoder);

        friend bool operator==(const Descriptor &, const Descriptor &) = default;
    };

    // base64url of the challenge bytes.
    QString challenge;
    // Absent, present without an id, and present with one are three different answers.
    std::optional<RelyingParty> rp;
    User user;
    std::optional<QList<Descriptor>> excludeCredentials;

    // "challenge" and "user" required, "rp" and "excludeCredentials" optional.
    static PasskeyCreationOptions decode(const Decoder &decoder);

    friend bool operator==(const PasskeyCreationOptions &, const PasskeyCreationOptions &)
            = default;
};
