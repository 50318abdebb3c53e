/*
 * Reads one reason; its key and label are both required.
 */
#include "Models/TaxPayReason.h"

#include "Platform/Decoder.h"

TaxPayReason TaxPayReason::decode(const Decoder &decoder)
{
    return {.key = decoder.decode<QString>("key"), .label = decoder.decode<QString>("label")};
}
