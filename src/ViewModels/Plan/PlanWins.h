// What a refresh of the budgets section's screen announces: a budget period that newly ended
// within its budget and a goal newly reached, one of each at most, found by comparing the ids
// held before the refresh with the refreshed lists.
#pragma once

#include "Models/BudgetPeriod.h"
#include "Models/CategoryBudget.h"
#include "Models/SavingsGoal.h"

#include <QList>
#include <QSet>
#include <QString>

#include <optional>

struct PlanWinBaseline
{
    static PlanWinBaseline capture(const QList<BudgetPeriod> &periods,
                                   const QList<SavingsGoal> &goals);

    QSet<QString> keptPeriodIds;
    QSet<QString> completedGoalIds;
};

struct PlanWins
{
    static PlanWins find(const PlanWinBaseline &before, const QList<BudgetPeriod> &periods,
                         const QList<CategoryBudget> &budgets, const QList<SavingsGoal> &goals);

    // The category of the first newly kept period's budget; none when that budget is not held.
    std::optional<QString> keptBudgetCategory;
    std::optional<SavingsGoal> completedGoal;
};
