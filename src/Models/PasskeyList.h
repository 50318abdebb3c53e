// The account's passkeys and what adding one takes: the answer of the passkey list request.
#pragma once

#include "Models/Passkey.h"
#include "Networking/Requests/PasskeyProofKind.h"

#include <QList>

class Decoder;

struct PasskeyList
{
    // Whether passkeys are offered to this account at all.
    bool enabled = false;
    PasskeyProofKind proofKind = PasskeyProofKind::password;
    QList<Passkey> passkeys;

    // "enabled" (Boolean) is required. "requiresCode" true asks for an e-mailed code; false, null
    // or absent for the password, whatever "requiresPassword" says. "passkeys" absent or null is
    // an empty list.
    static PasskeyList decode(const Decoder &decoder);

    friend bool operator==(const PasskeyList &, const PasskeyList &) = default;
};
