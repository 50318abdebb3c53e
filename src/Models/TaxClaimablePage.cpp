/*
 * Reads one page of claimable transactions; a missing or null "next" decodes as none, which marks
 * the last page.
 */
#include "Models/TaxClaimablePage.h"

#include "Platform/Decoder.h"

TaxClaimablePage TaxClaimablePage::decode(const Decoder &decoder)
{
    return {.count = decoder.decode<int>("count"),
            .next = decoder.decodeIfPresent<QString>("next"),
            .results = decoder.decode<QList<TaxClaimableTransaction>>("results")};
}
