/*
 * Reads one claimable transaction, keeping its date and amount as the text received, neither
 * parsed nor checked here.
 */
#include "Models/TaxClaimableTransaction.h"

#include "Platform/Decoder.h"

TaxClaimableTransaction TaxClaimableTransaction::decode(const Decoder &decoder)
{
    // Only the two kinds may be missing, so a transaction not yet picked, or without a suggestion,
    // still decodes.
    return {.id = decoder.decode<QString>("id"),
            .date = decoder.decode<QString>("date"),
            .name = decoder.decode<QString>("name"),
            .amount = decoder.decode<QString>("amount"),
            .currency = decoder.decode<QString>("currency"),
            .kind = decoder.decodeIfPresent<QString>("kind"),
            .suggestedKind = decoder.decodeIfPresent<QString>("suggestedKind")};
}
