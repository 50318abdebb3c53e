/*
 * Yields one set of figures from either of two sources, so that callers need not know which
 * applied; a report is taken whole and never mixed with the goal's own amounts.
 */
#include "ViewModels/Goals/GoalFigures.h"

#include "Shared/PercentText.h"
#include "Shared/WireMoney.h"

#include <algorithm>

namespace {

double amountOrZero(const QString &text)
{
    return WireMoney::readCountingUnreadableAsZero(text).toDouble();
}

} // namespace

GoalFigures GoalFigures::of(const SavingsGoal &goal)
{
    if (goal.progress) {
        const auto &report = *goal.progress;
        return {.saved = amountOrZero(report.saved),
                .target = amountOrZero(report.target),
                .remaining = amountOrZero(report.remaining),
                .percent = report.percent,
                .isStale = report.stale,
                .currency = report.currency};
    }
    const double saved = amountOrZero(goal.currentAmount);
    const double target = amountOrZero(goal.targetAmount);
    // Saved 150 of 200 gives 0.75 and so 75. Saved 250 of 200 is held at 1.0, giving 100, with 0
    // remaining rather than -50. A target of zero or less skips the division.
    const qint64 percent = target > 0
            ? qint64(PercentText::wholePercentsReached(std::min(saved / target, 1.0)))
            : 0;
    return {.saved = saved,
            .target = target,
            .remaining = std::max(target - saved, 0.0),
            .percent = percent,
            .isStale = !goal.accountId,
            .currency = goal.currency};
}
