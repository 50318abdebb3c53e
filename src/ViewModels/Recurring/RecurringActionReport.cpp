/*
 * Awaits a store action and turns its outcome or exception into a report, from which errorAfter()
 * works out the error text to show next.
 */
#include "ViewModels/Recurring/RecurringActionReport.h"

#include <exception>

QCoro::Task<RecurringActionReport>
reportRecurringAction(QCoro::Task<RecurringExpenseStore::ActionOutcome> action)
{
    // The await has to stand inside the try, since the action's exception is thrown again there.
    // Only types derived from std::exception become a failed report.
    try {
        const auto outcome = co_await action;
        co_return outcome == RecurringExpenseStore::ActionOutcome::done
                ? RecurringActionReport::done
                : RecurringActionReport::skipped;
    } catch (const std::exception &) {
        // The store changed nothing; the screen says so in its own words.
    }
    co_return RecurringActionReport::failed;
}

std::optional<LocalizedText> errorAfter(RecurringActionReport report,
                                        const std::optional<LocalizedText> &current,
                                        const LocalizedText &failureText)
{
    switch (report) {
    case RecurringActionReport::done:
        return std::nullopt;
    case RecurringActionReport::skipped:
        return current;
    case RecurringActionReport::failed:
        return failureText;
    }
    // Reached only by a value outside the enumeration, which is treated like a skipped action.
    return current;
}
