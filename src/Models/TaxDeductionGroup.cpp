/*
 * Reads one deduction group; the total stays text, and the count is taken as sent, not compared
 * with the examples.
 */
#include "Models/TaxDeductionGroup.h"

#include "Platform/Decoder.h"

TaxDeductionGroup TaxDeductionGroup::decode(const Decoder &decoder)
{
    return {.label = decoder.decode<QString>("label"),
            .note = decoder.decode<QString>("note"),
            .total = decoder.decode<QString>("total"),
            .count = decoder.decode<int>("count"),
            .examples = decoder.decode<QStringList>("examples")};
}
