/*
 * Reads one category in member order; amount and percentage share a type, so swapping them would
 * still compile.
 */
#include "Models/ExpenseCategory.h"

#include "Platform/Decoder.h"

ExpenseCategory ExpenseCategory::decode(const Decoder &decoder)
{
    return {decoder.decode<QString>("label"), decoder.decode<double>("amount"),
            decoder.decode<int>("count"), decoder.decode<double>("percentage")};
}
