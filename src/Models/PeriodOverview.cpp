/*
 * Reads one JSON object into a period overview, handing each list to the decoder as a list of its
 * item type and keeping amounts and dates as text.
 */
#include "Models/PeriodOverview.h"

#include "Platform/Decoder.h"

PeriodOverview PeriodOverview::decode(const Decoder &decoder)
{
    // The values are matched to members by position alone, so this order must follow the
    // declaration in the struct. Many neighbours share a type: swapping "totalProjectedIncome" and
    // "totalActualIncome" would still compile and put each total under the other's name.
    return {decoder.decode<QString>("periodStart"),
            decoder.decode<QString>("periodEnd"),
            decoder.decode<QString>("payCycle"),
            decoder.decode<QList<PeriodIncomeItem>>("incomeItems"),
            decoder.decode<QString>("totalProjectedIncome"),
            decoder.decode<QString>("totalActualIncome"),
            decoder.decode<QList<PeriodBudgetSummary>>("expenseItems"),
            decoder.decode<QString>("totalProjectedExpenses"),
            decoder.decode<QString>("totalActualExpenses"),
            decoder.decode<QString>("excessCashBalance"),
            decoder.decode<QString>("projectedCashBalance"),
            decoder.decode<QString>("percentageIncomeSpent"),
            decoder.decode<QString>("totalProjectedBudgetExpenses"),
            decoder.decode<QString>("totalActualBudgetExpenses"),
            decoder.decode<QString>("totalProjectedOtherExpenses"),
            decoder.decode<QString>("totalActualOtherExpenses"),
            decoder.decode<QList<PeriodOtherExpense>>("otherExpenseItems"),
            decoder.decode<QList<PeriodUpcomingBill>>("upcomingBills")};
}
