/*
 * Reads the breakdown in member order; the total is taken as sent, not summed from the categories.
 */
#include "Models/ExpenseBreakdown.h"

#include "Platform/Decoder.h"

ExpenseBreakdown ExpenseBreakdown::decode(const Decoder &decoder)
{
    return {decoder.decode<double>("total"), decoder.decode<int>("periodDays"),
            decoder.decode<QList<ExpenseCategory>>("categories")};
}
