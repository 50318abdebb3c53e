/*
 * Checks how the model behind the safe-to-spend breakdown loads, changes and recovers while its
 * requests are still in flight. The fake service parks each fetch and each change until the test
 * answers or fails it by index, so a test can look at the model between the start of a request and
 * its end. Loads and the reloads that follow changes share one list of fetches, which is why the
 * indexes run on across both. A test starts a task, settles its requests, and then runs the task
 * to its end before checking the final state.
 */
#include "ViewModels/Insights/SafeToSpendBreakdownViewModel.h"

#include "Services/PendingAnswers.h"
#include "Services/SafeToSpendServicing.h"
#include "Shared/LanguageTest.h"
#include "TestSupport/QtPrinters.h"
#include "TestSupport/RecordingWidgetCenter.h"
#include "TestSupport/RunTask.h"

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;
using TestSupport::runTask;

namespace {

// An account named everyday is the sole entry, so the flag passed here is what accountIncluded
// should report once the response is taken in.
SafeToSpendResponse breakdownWithAccount(const QString &figure, bool included)
{
    SafeToSpendBreakdown breakdown;
    breakdown.safeToSpend = figure;
    breakdown.startingBalance.accounts.append(
            {.id = u"everyday"_s, .name = u"Everyday"_s, .includeInSafeToSpend = included});
    return {breakdown};
}

// Every request waits for the test.
class PendingSafeToSpend final : public SafeToSpendServicing
{
public:
    QCoro::Task<SafeToSpendResponse> fetchSafeToSpend(Async::CancellationToken token) override
    {
        return fetches.next(std::move(token));
    }
    QCoro::Task<SafeToSpendResponse> updateSettings(std::optional<QString>, std::optional<bool>,
                                                    Async::CancellationToken token) override
    {
        return fetches.next(std::move(token));
    }
    QCoro::Task<> setAccountIncluded(QString, bool, Async::CancellationToken token) override
    {
        return changed(std::move(token));
    }
    QCoro::Task<> setBillCommitted(QString, bool, Async::CancellationToken token) override
    {
        return changed(std::move(token));
    }

    TestSupport::PendingAnswers<SafeToSpendResponse> fetches;
    TestSupport::PendingAnswers<bool> changes;

private:
    // PendingAnswers needs a result type, so changes carry a bool that is dropped here: awaiting
    // it tells the model just that the change ended or failed.
    QCoro::Task<> changed(Async::CancellationToken token)
    {
        auto waiting = changes.next(std::move(token));
        co_await waiting;
    }
};

class SafeToSpendBreakdownModelTest : public LanguageTest
{
protected:
    // Requests a test left waiting are failed here, while the model, the service and the widget
    // center still exist, because the members are destroyed after TearDown.
    void TearDown() override
    {
        m_service->fetches.failUnanswered();
        m_service->changes.failUnanswered();
        LanguageTest::TearDown();
    }

    // Relies on load() sending its request before it first suspends: the newest fetch is then the
    // one just started, and it can be answered before the task is run.
    void loadWith(const SafeToSpendResponse &response)
    {
        auto loading = m_model.load();
        m_service->fetches.answer(m_service->fetches.count() - 1, response);
        runTask(std::move(loading));
    }

    TestSupport::RecordingWidgetCenter m_widgets;
    std::shared_ptr<PendingSafeToSpend> m_service = std::make_shared<PendingSafeToSpend>();
    // Declared last because it is built from the two members above and holds the address of
    // m_widgets; it is also destroyed before them.
    SafeToSpendBreakdownViewModel m_model {m_service, &m_widgets};
};

TEST_F(SafeToSpendBreakdownModelTest, AFailedLoadKeepsTheLastBreakdownAndAnUnavailableFigureHasNone)
{
    loadWith(breakdownWithAccount(u"340.00"_s, true));
    auto failing = m_model.load();
    EXPECT_TRUE(m_model.isLoading());
    // Fetch 0 was used up by loadWith, so the load under test is fetch 1.
    m_service->fetches.fail(1);
    runTask(std::move(failing));
    EXPECT_EQ(m_model.breakdown()->safeToSpend, u"340.00"_s);
    EXPECT_EQ(m_model.errorText(), u"Could not load how this is worked out. Please try again."_s);

    // An answer without a breakdown is a success, unlike the failure above: it clears the 340.00
    // that the failure left standing, and the old error with it.
    loadWith(SafeToSpendResponse {});
    EXPECT_FALSE(m_model.breakdown());
    EXPECT_TRUE(m_model.isUnavailable());
    EXPECT_FALSE(m_model.error());
    EXPECT_FALSE(m_model.isLoading());
}

TEST_F(SafeToSpendBreakdownModelTest, AChangeShowsAtOnceAndSettlesOnTheReloadedValue)
{
    loadWith(breakdownWithAccount(u"340.00"_s, true));
    auto change = m_model.setAccountIncluded(u"everyday"_s, false);
    // No request has been answered yet, so this false is the value the model shows ahead of the
    // service.
    EXPECT_FALSE(m_model.accountIncluded(u"everyday"_s));
    // This task ends with nothing answered, which shows that a second change of a pending account
    // returns without sending a request.
    runTask(m_model.setAccountIncluded(u"everyday"_s, true));
    EXPECT_EQ(m_service->changes.count(), 1) << "one change of an account at a time";

    // Widgets are reloaded as soon as the service accepts the change, without waiting for the
    // model's own fetch, which is still open here.
    m_service->changes.answer(0, true);
    EXPECT_EQ(m_widgets.reloads, 1);
    EXPECT_TRUE(m_model.pendingAccounts().contains(u"everyday"_s)) << "until the reload ends";
    m_service->fetches.answer(1, breakdownWithAccount(u"410.00"_s, false));
    runTask(std::move(change));
    EXPECT_TRUE(m_model.pendingAccounts().isEmpty());
    EXPECT_FALSE(m_model.accountIncluded(u"everyday"_s));
    EXPECT_EQ(m_widgets.reloads, 1);
}

TEST_F(SafeToSpendBreakdownModelTest, AFailedChangeKeepsItsMessageAfterTheReloadUntilTheNextChange)
{
    loadWith(breakdownWithAccount(u"340.00"_s, true));
    const struct
    {
        const char *name;
        bool account;
        QString text;
    } cases[] = {
            {"account", true, u"Could not change that account. Please try again."_s},
            {"bill", false, u"Could not change that payment. Please try again."_s},
    };
    // The model is shared by both cases, so the bill case starts with the account's message
    // standing and has to replace it.
    for (const auto &test : cases) {
        SCOPED_TRACE(test.name);
        auto change = test.account ? m_model.setAccountIncluded(u"everyday"_s, false)
                                   : m_model.setBillCommitted(u"rent"_s, true);
        // A failed change is followed by a reload too. The first case uses change 0 and fetch 1,
        // the second change 1 and fetch 2, hence the lookups by count.
        m_service->changes.fail(m_service->changes.count() - 1);
        m_service->fetches.answer(m_service->fetches.count() - 1,
                                  breakdownWithAccount(u"340.00"_s, true));
        runTask(std::move(change));
        EXPECT_EQ(m_model.errorText(), test.text);
        EXPECT_TRUE(m_model.accountIncluded(u"everyday"_s));
    }
    EXPECT_EQ(m_widgets.reloads, 0);

    // The next change takes the failed one's message back: none stands after it succeeds.
    auto change = m_model.setBillCommitted(u"rent"_s, false);
    // Read before the change is answered: starting it is what clears the message, not its success.
    EXPECT_FALSE(m_model.error());
    m_service->changes.answer(m_service->changes.count() - 1, true);
    m_service->fetches.answer(m_service->fetches.count() - 1,
                              breakdownWithAccount(u"340.00"_s, true));
    runTask(std::move(change));
    EXPECT_FALSE(m_model.error());
}

TEST_F(SafeToSpendBreakdownModelTest, TheLatestStartedLoadWinsOverAnOlderOneThatEndsLater)
{
    loadWith(breakdownWithAccount(u"340.00"_s, true));
    auto older = m_model.load();
    auto newer = m_model.load();
    // Fetch 0 belongs to loadWith, 1 to the older load and 2 to the newer. Answering 2 first makes
    // the older 340.00 arrive last, where it must be dropped.
    m_service->fetches.answer(2, breakdownWithAccount(u"410.00"_s, false));
    m_service->fetches.answer(1, breakdownWithAccount(u"340.00"_s, true));
    runTask(std::move(older));
    runTask(std::move(newer));
    EXPECT_EQ(m_model.breakdown()->safeToSpend, u"410.00"_s);
    EXPECT_FALSE(m_model.accountIncluded(u"everyday"_s)) << "the switch does not flip back";
}

} // namespace
