/*
 * Reads one budget line of a pay period and names its category for display.
 */
#include "Models/PeriodBudgetSummary.h"

#include "Models/CategoryDisplayName.h"
#include "Platform/Decoder.h"

QString PeriodBudgetSummary::categoryName() const
{
    return categoryDisplayName(category, categoryLabel);
}

PeriodBudgetSummary PeriodBudgetSummary::decode(const Decoder &decoder)
{
    // The values fill the members by position, in declaration order. They are all texts, so two
    // swapped lines could still compile and put, say, the excess into the actual spend.
    return {decoder.decode<QString>("id"),
            decoder.decode<QString>("budgetId"),
            decoder.decode<QString>("category"),
            decoder.decodeIfPresent<QString>("categoryLabel"),
            decoder.decode<QString>("projectedAmount"),
            decoder.decode<QString>("actualSpend"),
            decoder.decode<QString>("excess"),
            decoder.decode<QString>("status"),
            decoder.decodeIfPresent<QString>("sharedBudgetId"),
            decoder.decodeIfPresent<QString>("sharedBudgetName")};
}
