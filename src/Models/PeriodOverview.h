// The service's account of one pay period for the planner: income, budgets, spending outside
// budgets, the bills falling due, and the totals and balances that follow from them.
//
// The client adds nothing up: every total and balance is the service's decimal text, shown
// unchanged.
#pragma once

#include "Models/PeriodBudgetSummary.h"
#include "Models/PeriodIncomeItem.h"
#include "Models/PeriodOtherExpense.h"
#include "Models/PeriodUpcomingBill.h"

#include <QList>
#include <QString>

class Decoder;

struct PeriodOverview
{
    // "yyyy-MM-dd", first and last day of the period.
    QString periodStart;
    QString periodEnd;
    // The pay cycle the period follows.
    QString payCycle;
    QList<PeriodIncomeItem> incomeItems;
    QString totalProjectedIncome;
    QString totalActualIncome;
    // One line for each budget in the period.
    QList<PeriodBudgetSummary> expenseItems;
    QString totalProjectedExpenses;
    QString totalActualExpenses;
    QString excessCashBalance;
    QString projectedCashBalance;
    // The share of income spent, in percent.
    QString percentageIncomeSpent;
    QString totalProjectedBudgetExpenses;
    QString totalActualBudgetExpenses;
    QString totalProjectedOtherExpenses;
    QString totalActualOtherExpenses;
    // One line for each category of spending outside budgets.
    QList<PeriodOtherExpense> otherExpenseItems;
    QList<PeriodUpcomingBill> upcomingBills;

    // Every key is required, the four lists too (they may be empty); amounts are JSON strings,
    // never numbers. A line that does not decode fails the whole overview.
    static PeriodOverview decode(const Decoder &decoder);
};
