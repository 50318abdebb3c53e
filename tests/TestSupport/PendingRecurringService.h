// A recurring-expense service whose every answer waits for the test; the charges an action was
// asked for are recorded in order.
#pragma once

#include "Services/PendingAnswers.h"
#include "Services/RecurringExpenseServicing.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace TestSupport {

// Each call takes its answer from one of three public queues, through which the test settles it:
// lists, summaries, or actions shared by confirm, delete and reminder.
class PendingRecurringService final : public RecurringExpenseServicing
{
public:
    QCoro::Task<PaginatedResponse<RecurringExpense>>
    fetchRecurringExpenses(Async::CancellationToken token) override
    {
        return lists.next(std::move(token));
    }
    QCoro::Task<RecurringExpenseSummary>
    fetchRecurringSummary(Async::CancellationToken token) override
    {
        return summaries.next(std::move(token));
    }
    QCoro::Task<> confirmRecurringExpense(QString id, Async::CancellationToken) override
    {
        return act(std::move(id));
    }
    QCoro::Task<> deleteRecurringExpense(QString id, Async::CancellationToken) override
    {
        return act(std::move(id));
    }
    // The reminder's value is dropped: sentIds shows which expense was asked for, not what was
    // set.
    QCoro::Task<> updateReminder(QString id, std::optional<int>, Async::CancellationToken) override
    {
        return act(std::move(id));
    }

    PendingAnswers<PaginatedResponse<RecurringExpense>> lists;
    PendingAnswers<RecurringExpenseSummary> summaries;
    PendingAnswers<bool> actions;
    QStringList sentIds;

private:
    // Records the id before waiting, so a test can read it while the answer is still out. The bool
    // answer is discarded, and the callers pass no token on, so cancelling does not end this wait.
    QCoro::Task<> act(QString id)
    {
        sentIds.append(id);
        auto answering = actions.next();
        co_await answering;
    }
};

} // namespace TestSupport
