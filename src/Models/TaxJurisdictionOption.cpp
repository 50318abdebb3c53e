/*
 * Reads one jurisdiction; "worldwide" stays optional, so a missing flag remains distinct from an
 * explicit false, also when two options are compared.
 */
#include "Models/TaxJurisdictionOption.h"

#include "Platform/Decoder.h"

TaxJurisdictionOption TaxJurisdictionOption::decode(const Decoder &decoder)
{
    return {.code = decoder.decode<QString>("code"),
            .name = decoder.decode<QString>("name"),
            .currency = decoder.decode<QString>("currency"),
            .worldwide = decoder.decodeIfPresent<bool>("worldwide")};
}
