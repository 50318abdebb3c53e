/*
 * Reads one kind of work expense; its key, label and note are all required.
 */
#include "Models/TaxExpenseKind.h"

#include "Platform/Decoder.h"

TaxExpenseKind TaxExpenseKind::decode(const Decoder &decoder)
{
    return {.key = decoder.decode<QString>("key"),
            .label = decoder.decode<QString>("label"),
            .note = decoder.decode<QString>("note")};
}
