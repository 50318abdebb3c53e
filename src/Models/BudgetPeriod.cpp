/*
 * Reads a period by position in field order; dates and amounts stay the texts received, so a
 * malformed one is not refused here.
 */
#include "Models/BudgetPeriod.h"

#include "Platform/Decoder.h"

BudgetPeriod BudgetPeriod::decode(const Decoder &decoder)
{
    return {decoder.decode<QString>("id"),          decoder.decode<QString>("budgetId"),
            decoder.decode<QString>("periodStart"), decoder.decode<QString>("periodEnd"),
            decoder.decode<QString>("actualSpend"), decoder.decode<QString>("budgetAmount"),
            decoder.decode<int>("xpAwarded"),       decoder.decode<QString>("status")};
}
