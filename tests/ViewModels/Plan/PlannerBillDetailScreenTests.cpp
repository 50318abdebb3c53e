/*
 * Drives a bill detail screen and a real store against a service whose requests stay pending until
 * a test answers or fails them by index. A screen gets its bill ID, appears, and shows Ready at
 * once if the store holds the bill; otherwise it starts a load and settles on Ready, Empty or
 * Failed once that load ends. Replies reach the screen through the store and the event loop, so
 * the order is always request, reply, events, check. The last tests keep one screen alive over
 * several loads to see it follow the store.
 */
#include "ViewModels/Plan/PlannerBillDetailScreen.h"

#include "Services/RecurringExpenseStore.h"
#include "TestSupport/PendingRecurringService.h"
#include "TestSupport/QtPrinters.h"
#include "TestSupport/RunTask.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using Phase = ScreenState::Phase;
using TestSupport::PendingRecurringService;

namespace PlannerBillDetailScreenTests {

// Lower case and without braces, the spelling expenseId() has to return. The cases below derive
// their other spellings from it.
const QString powerID = u"8d5a3f71-e6c2-4b9d-a4f8-7e2b5c0d9a63"_s;

RecurringExpense powerBill()
{
    return {.id = QUuid::fromString(powerID),
            .merchantName = u"Brightside Energy"_s,
            .averageAmount = u"180.50"_s,
            .frequency = RecurringFrequency::monthly};
}

class PlannerBillDetailScreenTest : public ::testing::Test
{
protected:
    // Fails whatever a test left unanswered, so no load is still waiting when the fixture goes. It
    // also runs after a failed ASSERT has cut a test short.
    void TearDown() override
    {
        service->lists.failUnanswered();
        service->summaries.failUnanswered();
    }

    // Answers the store's load with that index: the list and its summary.
    void answerLoad(int index, QList<RecurringExpense> expenses)
    {
        // The index counts requests from zero and serves both queues, so it fits only while every
        // earlier load has asked for one list and one summary. Events run after each reply to let
        // the work it resumes finish before the next step.
        service->lists.answer(index, {.count = int(expenses.size()), .results = expenses});
        QCoreApplication::processEvents();
        service->summaries.answer(index, {.totalConfirmedThisMonth = u"0.00"_s});
        QCoreApplication::processEvents();
    }

    // Declared before the store, which is built from it: members are initialised in the order of
    // declaration.
    std::shared_ptr<PendingRecurringService> service = std::make_shared<PendingRecurringService>();
    std::shared_ptr<RecurringExpenseStore> store = std::make_shared<RecurringExpenseStore>(service);
};

TEST_F(PlannerBillDetailScreenTest, ABillTheStoreHoldsShowsAtOnceWithoutARequest)
{
    // The load must have started before answerLoad(0), which answers a request already made;
    // runTask then brings the task to its end.
    auto loading = store->load();
    answerLoad(0, {powerBill()});
    TestSupport::runTask(std::move(loading));

    PlannerBillDetailScreen screen(store);
    screen.setBillID(powerID);
    screen.appear();
    // No events have run since appear(), so Ready has to be reached within that call. The one list
    // request counted below is the store's own load.
    EXPECT_EQ(screen.state()->phase(), Phase::Ready);
    EXPECT_EQ(screen.expenseId(), powerID);
    EXPECT_EQ(service->lists.count(), 1);
}

// A missing bill waits for one load of the store, then shows what the load brought.
TEST_F(PlannerBillDetailScreenTest, AMissingBillWaitsForOneReload)
{
    enum class Answer { knowsTheBill, listsOthers, fails };
    // The ID is matched as a UUID whatever its case, but only in its plain form: with braces or a
    // leading blank it ends in Empty, although the reply contains the bill.
    const struct
    {
        const char *name;
        QString billID;
        Answer answer;
        Phase shown;
    } cases[] = {
            {"the service knows it", powerID, Answer::knowsTheBill, Phase::Ready},
            {"an upper-case id", powerID.toUpper(), Answer::knowsTheBill, Phase::Ready},
            {"the service no longer knows it", powerID, Answer::listsOthers, Phase::Empty},
            {"the service cannot be reached", powerID, Answer::fails, Phase::Failed},
            {"an id in braces", u"{"_s + powerID + u"}"_s, Answer::knowsTheBill, Phase::Empty},
            {"an id with a blank", u" "_s + powerID, Answer::knowsTheBill, Phase::Empty},
            {"no UUID", u"recurring-power"_s, Answer::knowsTheBill, Phase::Empty},
    };
    for (const auto &test : cases) {
        SCOPED_TRACE(test.name);
        // A new pair for each case makes its first request index 0 again and keeps a bill loaded
        // in one case from satisfying the next.
        service = std::make_shared<PendingRecurringService>();
        store = std::make_shared<RecurringExpenseStore>(service);
        PlannerBillDetailScreen screen(store);
        screen.setBillID(test.billID);
        screen.appear();
        EXPECT_EQ(screen.state()->phase(), Phase::Loading);
        ASSERT_EQ(service->lists.count(), 1);

        if (test.answer == Answer::fails) {
            service->lists.fail(0);
            service->summaries.failUnanswered();
            QCoreApplication::processEvents();
        } else {
            RecurringExpense other = powerBill();
            // A random ID makes the list non-empty yet without the wanted bill, so Empty comes
            // from the lookup and not from an empty reply.
            other.id = QUuid::createUuid();
            answerLoad(0, {test.answer == Answer::knowsTheBill ? powerBill() : other});
        }
        EXPECT_TRUE(
                TestSupport::runUntil([&] { return screen.state()->phase() != Phase::Loading; }));
        EXPECT_EQ(screen.state()->phase(), test.shown);
        // Still one: a bill missing from the reply must not set off another load.
        EXPECT_EQ(service->lists.count(), 1);
        // Called by hand because the next round replaces the service; the call made by the test
        // framework reaches only the last one.
        TearDown();
    }
}

TEST_F(PlannerBillDetailScreenTest, TheScreenFollowsTheStoreAfterTheNotice)
{
    PlannerBillDetailScreen screen(store);
    screen.setBillID(powerID);
    screen.appear();
    answerLoad(0, {});
    ASSERT_TRUE(TestSupport::runUntil([&] { return screen.state()->phase() == Phase::Empty; }));

    // Shown again: the notice stays up while the store loads once more.
    screen.appear();
    // Not Loading, although the next line shows that a second request has gone out.
    EXPECT_EQ(screen.state()->phase(), Phase::Empty);
    ASSERT_EQ(service->lists.count(), 2);
    answerLoad(1, {});
    EXPECT_EQ(screen.state()->phase(), Phase::Empty);

    // Another screen's load brings the bill back, then takes it away.
    auto loading = store->load();
    answerLoad(2, {powerBill()});
    TestSupport::runTask(std::move(loading));
    // Neither appear() nor retry() was called for this load, so the change can only have come from
    // the store.
    EXPECT_EQ(screen.state()->phase(), Phase::Ready);
    loading = store->load();
    answerLoad(3, {});
    TestSupport::runTask(std::move(loading));
    EXPECT_EQ(screen.state()->phase(), Phase::Empty);
}

TEST_F(PlannerBillDetailScreenTest, AFailedReloadIsNoNoticeAndTryAgainReloads)
{
    PlannerBillDetailScreen screen(store);
    screen.setBillID(powerID);
    screen.appear();
    service->lists.fail(0);
    // The summary of load 0 has to end too, so that index 1 means the retry's requests in both
    // queues.
    service->summaries.failUnanswered();
    ASSERT_TRUE(TestSupport::runUntil([&] { return screen.state()->phase() == Phase::Failed; }));
    EXPECT_EQ(screen.state()->message(), u"Could not load this bill. Press Ctrl-R to try again."_s);

    screen.state()->retry();
    // Unlike a second appear() on the Empty notice, a retry after a failure goes back to Loading.
    EXPECT_EQ(screen.state()->phase(), Phase::Loading);
    answerLoad(1, {powerBill()});
    EXPECT_TRUE(TestSupport::runUntil([&] { return screen.state()->phase() == Phase::Ready; }));
}

} // namespace PlannerBillDetailScreenTests
