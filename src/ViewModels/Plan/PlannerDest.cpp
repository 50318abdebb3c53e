/*
 * Builds the destination value for each kind of planner line and hashes it. Each builder fills
 * just the fields its kind uses and leaves the rest at their defaults, which equality and the hash
 * then count too.
 */
#include "ViewModels/Plan/PlannerDest.h"

#include <QHashFunctions>

PlannerDest PlannerDest::forBudgetLine(const PeriodBudgetSummary &line)
{
    if (line.sharedBudgetId)
        return {.kind = Kind::sharedBudget, .id = *line.sharedBudgetId};
    return {.kind = Kind::budgetHistory, .id = line.budgetId};
}

PlannerDest PlannerDest::forOtherSpending(const PeriodOtherExpense &line,
                                          const QString &periodStart, const QString &periodEnd)
{
    return {.kind = Kind::otherSpending,
            .otherExpense = line,
            .periodStart = periodStart,
            .periodEnd = periodEnd};
}

PlannerDest PlannerDest::forBill(const PeriodUpcomingBill &bill)
{
    return {.kind = Kind::bill, .id = bill.id};
}

// Feeds in every field that operator== compares; a hash over anything equality ignores would break
// lookups of equal destinations.
std::size_t qHash(const PlannerDest &dest, std::size_t seed)
{
    // The other-spending line hashes as 0 when absent: a collision, never a wrong answer.
    return qHashMulti(seed, static_cast<int>(dest.kind), dest.id,
                      dest.otherExpense ? qHash(*dest.otherExpense) : std::size_t(0),
                      dest.periodStart, dest.periodEnd);
}
