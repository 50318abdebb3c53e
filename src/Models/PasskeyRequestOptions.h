// What the service asks a security key to sign to sign the user in. No account is named: the
// key offers the passkeys it holds for the relying party.
#pragma once

#include <QString>

#include <optional>

class Decoder;

struct PasskeyRequestOptions
{
    // base64url of the challenge bytes.
    QString challenge;
    // The relying party's web domain; absent leaves the choice to the ceremony.
    std::optional<QString> rpId;

    // "challenge" required, "rpId" optional.
    static PasskeyRequestOptions decode(const Decoder &decoder);

    friend bool operator==(const PasskeyRequestOptions &, const PasskeyRequestOptions &) = default;
};
