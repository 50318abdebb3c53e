/*
 * Reads whether the tax tools are available, the only required field. A missing or null
 * jurisdiction list becomes an empty one, so readers need not tell the two apart.
 */
#include "Models/TaxStatus.h"

#include "Platform/Decoder.h"

TaxStatus TaxStatus::decode(const Decoder &decoder)
{
    return {.available = decoder.decode<bool>("available"),
            .market = decoder.decodeIfPresent<QString>("market"),
            .reason = decoder.decodeIfPresent<QString>("reason"),
            .selected = decoder.decodeIfPresent<QString>("selected"),
            .jurisdictions = decoder.decodeIfPresent<QList<TaxJurisdictionOption>>("jurisdictions")
                                     .value_or(QList<TaxJurisdictionOption> {})};
}
