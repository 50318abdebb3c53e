/*
 * Checks paging, filtering and failure handling of a goal's transaction list against a service
 * whose answers the tests give by hand. A load returns a task that waits on a pending answer; the
 * test looks at the model meanwhile, answers or fails the request by its index, then runs the task
 * to its end. Indexes follow the order of the requests from 0, whether they come from a load, a
 * further page or a change of direction.
 */
#include "ViewModels/Goals/GoalTransactionsViewModel.h"

#include "Services/GoalTransactionsServicing.h"
#include "Services/PendingAnswers.h"
#include "TestSupport/QtPrinters.h"
#include "TestSupport/RunTask.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

using namespace Qt::StringLiterals;
using TestSupport::runTask;

namespace {

// Rows differ in nothing but their id, so the id alone tells them apart.
GoalTransaction goalTransactionsRow(const QString &id)
{
    return {.transaction = {.id = id,
                            .transactionDate = u"2025-06-01T09:00:00Z"_s,
                            .amount = u"50.00"_s,
                            .transactionType = u"credit"_s}};
}

// The count is the total the service claims and need not match the number of ids; nullopt stands
// for an answer that gives no total.
PaginatedResponse<GoalTransaction> goalTransactionsPage(const QStringList &ids,
                                                        std::optional<int> count)
{
    PaginatedResponse<GoalTransaction> page;
    page.count = count;
    for (const QString &id : ids)
        page.results.append(goalTransactionsRow(id));
    return page;
}

// Every page waits for the test; what was asked is recorded.
class PendingGoalTransactions final : public GoalTransactionsServicing
{
public:
    struct Asked
    {
        GoalTransactionDirection direction;
        int offset;
    };

    QCoro::Task<PaginatedResponse<GoalTransaction>>
    fetchGoalTransactions(QString, GoalTransactionDirection direction, int, int offset,
                          Async::CancellationToken token) override
    {
        asked.push_back({direction, offset});
        return answers.next(std::move(token));
    }

    TestSupport::PendingAnswers<PaginatedResponse<GoalTransaction>> answers;
    // Grows by one entry with every fetch, in step with answers, so the entry at an index
    // describes the request answered under that index.
    std::vector<Asked> asked;
};

class GoalTransactionsTest : public ::testing::Test
{
protected:
    // Runs before the fixture's members are destroyed, so requests a test left open are failed
    // while the model and the service still exist.
    void TearDown() override { m_service->answers.failUnanswered(); }

    QStringList rowIds() const
    {
        QStringList ids;
        for (const auto &row : m_model.rows())
            ids << row.transaction.id;
        return ids;
    }

    std::shared_ptr<PendingGoalTransactions> m_service
            = std::make_shared<PendingGoalTransactions>();
    GoalTransactionsViewModel m_model {u"goal-1"_s, m_service};
};

TEST_F(GoalTransactionsTest, FurtherPagesAddOnlyNewRowsUntilTheCountIsReached)
{
    auto first = m_model.load();
    EXPECT_TRUE(m_model.isLoading());
    m_service->answers.answer(0, goalTransactionsPage({u"a"_s, u"b"_s}, 4));
    runTask(std::move(first));
    EXPECT_FALSE(m_model.isLoading());
    EXPECT_TRUE(m_model.hasLoaded());

    auto more = m_model.loadMore();
    // The first further page is still open, so this call has to finish without an answer of its
    // own; if it asked too, runTask would wait for an answer nobody gives.
    runTask(m_model.loadMore());
    EXPECT_EQ(m_service->answers.count(), 2) << "one further page at a time";
    EXPECT_EQ(m_service->asked.back().offset, 2);
    // Only rows held before the page count as known: b is dropped, but both c rows stay because
    // neither was held yet. That makes 2 + 2 = 4 rows, and the page's total of 5 replaces the
    // earlier 4.
    m_service->answers.answer(1, goalTransactionsPage({u"b"_s, u"c"_s, u"c"_s}, 5));
    runTask(std::move(more));
    EXPECT_EQ(rowIds(), (QStringList {u"a"_s, u"b"_s, u"c"_s, u"c"_s}));
    EXPECT_EQ(m_model.count(), 5);

    auto last = m_model.loadMore();
    m_service->answers.answer(2, goalTransactionsPage({u"d"_s}, std::nullopt));
    runTask(std::move(last));
    EXPECT_EQ(m_model.count(), 5) << "without a count, the rows held are the count";
    // Five rows are held against a count of 5, so nothing is left to ask for and the number of
    // requests stays at 3.
    runTask(m_model.loadMore());
    EXPECT_EQ(m_service->answers.count(), 3);
}

TEST_F(GoalTransactionsTest, AGoalTheServiceDoesNotKnowIsUnavailableOnAnyPage)
{
    auto first = m_model.load();
    m_service->answers.answer(0, goalTransactionsPage({u"a"_s}, 3));
    runTask(std::move(first));

    auto more = m_model.loadMore();
    m_service->answers.fail(1, APIError::notFound());
    runTask(std::move(more));
    // Not found on a later page also throws away the rows already loaded. It counts as a finished
    // load with its own state, not as an error with a message.
    EXPECT_TRUE(m_model.isUnavailable());
    EXPECT_TRUE(m_model.rows().isEmpty());
    EXPECT_EQ(m_model.count(), 0);
    EXPECT_TRUE(m_model.hasLoaded());
    EXPECT_FALSE(m_model.error());
    EXPECT_FALSE(m_model.isLoadingMore());
}

TEST_F(GoalTransactionsTest, AFailureKeepsTheRowsAndItsMessageUntilAPageArrives)
{
    auto first = m_model.load();
    m_service->answers.answer(0, goalTransactionsPage({u"a"_s}, 1));
    runTask(std::move(first));

    auto failing = m_model.load();
    // The service sends no words with this 500, so the model falls back on its fixed sentence.
    m_service->answers.fail(1, APIError::serverError(500, std::nullopt));
    runTask(std::move(failing));
    EXPECT_EQ(m_model.errorText(), u"Could not load this goal's transactions."_s);
    EXPECT_EQ(rowIds(), QStringList {u"a"_s});

    auto again = m_model.load();
    EXPECT_FALSE(m_model.isLoading()) << "a refresh in place shows no loading state";
    EXPECT_TRUE(m_model.error()) << "the message stays until a page arrives";
    m_service->answers.answer(2, goalTransactionsPage({u"a"_s, u"b"_s}, 2));
    runTask(std::move(again));
    EXPECT_FALSE(m_model.error());
}

TEST_F(GoalTransactionsTest, AnotherDirectionDropsTheOldAnswerAndStartsEmpty)
{
    auto first = m_model.load();
    m_service->answers.answer(0, goalTransactionsPage({u"a"_s}, 1));
    runTask(std::move(first));

    // This refresh, request 1, is still open when the direction changes; the change empties the
    // rows at once and asks request 2.
    auto stale = m_model.load();
    auto switched = m_model.setDirection(GoalTransactionDirection::all);
    EXPECT_TRUE(m_model.rows().isEmpty());
    EXPECT_TRUE(m_model.isLoading());
    m_service->answers.answer(1, goalTransactionsPage({u"old"_s}, 1));
    runTask(std::move(stale));
    EXPECT_TRUE(m_model.rows().isEmpty()) << "the old filter's answer is dropped";
    // The end of the dropped request must not end the loading state, which now belongs to request
    // 2.
    EXPECT_TRUE(m_model.isLoading());

    EXPECT_EQ(m_service->asked.back().direction, GoalTransactionDirection::all);
    m_service->answers.answer(2, goalTransactionsPage({u"x"_s, u"y"_s}, 2));
    runTask(std::move(switched));
    EXPECT_EQ(rowIds(), (QStringList {u"x"_s, u"y"_s}));
    EXPECT_FALSE(m_model.isLoading());

    runTask(m_model.setDirection(GoalTransactionDirection::all));
    EXPECT_EQ(m_service->answers.count(), 3) << "the same direction does not reload";
}

} // namespace
