// One finished or running period of a budget: a row of the budget's history.
#pragma once

#include <QString>

class Decoder;

struct BudgetPeriod
{
    // The period's identity in lists.
    QString id;
    // The `id` of the CategoryBudget it belongs to.
    QString budgetId;
    // "yyyy-MM-dd" texts, first and last day.
    QString periodStart;
    QString periodEnd;
    // Decimal texts: what was spent, and the limit that applied.
    QString actualSpend;
    QString budgetAmount;
    int xpAwarded = 0;
    // The outcome as the service words it ("under", "met", "over", "pending", ...): any text
    // is kept unchanged.
    QString status;

    // Every key is required; amounts are JSON strings, never numbers.
    static BudgetPeriod decode(const Decoder &decoder);

    friend bool operator==(const BudgetPeriod &, const BudgetPeriod &) = default;
};
