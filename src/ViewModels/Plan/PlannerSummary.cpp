/*
 * Chooses the period's projected or actual income, expenses and remaining balance, each with its
 * localized label. The values are positional, so both branches must keep the same order; the
 * closing flag is false for projected figures and true for actual ones.
 */
#include "ViewModels/Plan/PlannerSummary.h"

#include "Shared/AppLanguage.h"

PlannerSummary PlannerSummary::make(const PeriodOverview &overview, bool projected)
{
    if (projected) {
        return {AppLanguage::localized("Projected Income"),
                overview.totalProjectedIncome,
                AppLanguage::localized("Projected Expenses"),
                overview.totalProjectedExpenses,
                AppLanguage::localized("Projected left"),
                overview.projectedCashBalance,
                false};
    }
    return {AppLanguage::localized("Total Income"),
            overview.totalActualIncome,
            AppLanguage::localized("Total Expenses"),
            overview.totalActualExpenses,
            AppLanguage::localized("Left this period"),
            overview.excessCashBalance,
            true};
}
