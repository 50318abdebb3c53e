/*
 * Reads the passkey list answer, turning the service's flag for a code into the kind of proof to
 * ask for.
 */
#include "Models/PasskeyList.h"

#include "Platform/Decoder.h"

PasskeyList PasskeyList::decode(const Decoder &decoder)
{
    const bool requiresCode = decoder.decodeIfPresent<bool>("requiresCode").value_or(false);
    // Designated initialisers have to keep the order of declaration.
    return {.enabled = decoder.decode<bool>("enabled"),
            .proofKind = requiresCode ? PasskeyProofKind::emailedCode : PasskeyProofKind::password,
            .passkeys
            = decoder.decodeIfPresent<QList<Passkey>>("passkeys").value_or(QList<Passkey>())};
}
