/*
 * Detects budgets newly kept and goals newly completed between two states of the lists. capture()
 * notes the ids that already count as won, and find() later looks for wins outside that baseline,
 * so it must be taken before the lists change.
 */
#include "ViewModels/Plan/PlanWins.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

bool isKept(const BudgetPeriod &period)
{
    return period.status == u"under"_s;
}

bool isCompleted(const SavingsGoal &goal)
{
    return goal.status == u"completed"_s;
}

} // namespace

PlanWinBaseline PlanWinBaseline::capture(const QList<BudgetPeriod> &periods,
                                         const QList<SavingsGoal> &goals)
{
    PlanWinBaseline baseline;
    for (const auto &period : periods) {
        if (isKept(period))
            baseline.keptPeriodIds.insert(period.id);
    }
    for (const auto &goal : goals) {
        if (isCompleted(goal))
            baseline.completedGoalIds.insert(goal.id);
    }
    return baseline;
}

PlanWins PlanWins::find(const PlanWinBaseline &before, const QList<BudgetPeriod> &periods,
                        const QList<CategoryBudget> &budgets, const QList<SavingsGoal> &goals)
{
    PlanWins wins;
    // Only the first new kept period in list order counts: with a in the baseline and a, b, c all
    // "under", b is taken and c goes unreported.
    const auto kept = std::ranges::find_if(periods, [&before](const BudgetPeriod &period) {
        return isKept(period) && !before.keptPeriodIds.contains(period.id);
    });
    if (kept != periods.end()) {
        const QString budgetId = kept->budgetId;
        const auto budget = std::ranges::find_if(
                budgets, [&budgetId](const CategoryBudget &held) { return held.id == budgetId; });
        // A period whose budget is not in the list yields no category, and later periods are not
        // tried instead.
        if (budget != budgets.end())
            wins.keptBudgetCategory = budget->categoryName();
    }
    const auto reached = std::ranges::find_if(goals, [&before](const SavingsGoal &goal) {
        return isCompleted(goal) && !before.completedGoalIds.contains(goal.id);
    });
    if (reached != goals.end())
        wins.completedGoal = *reached;
    return wins;
}
