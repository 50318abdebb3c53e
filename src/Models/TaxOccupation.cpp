/*
 * Reads one occupation; its key, label and icon are all required texts.
 */
#include "Models/TaxOccupation.h"

#include "Platform/Decoder.h"

TaxOccupation TaxOccupation::decode(const Decoder &decoder)
{
    return {.key = decoder.decode<QString>("key"),
            .label = decoder.decode<QString>("label"),
            .icon = decoder.decode<QString>("icon")};
}
