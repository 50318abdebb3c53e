/*
 * Drives RecurringExpensesViewModel over a real RecurringExpenseStore, while requests to the
 * service and the pay day provider stay open until a test answers or fails them by index. A test
 * usually starts a task, settles its requests and only then hands the task to runTask, which would
 * otherwise wait on an open request. Indexes run from zero in call order, so adding a load,
 * confirm or removal to a test shifts the later ones.
 */
#include "ViewModels/Recurring/RecurringExpensesViewModel.h"

#include "Services/PaydayProviding.h"
#include "Services/PendingAnswers.h"
#include "Services/RecurringExpenseStore.h"
#include "TestSupport/PendingRecurringService.h"
#include "TestSupport/QtPrinters.h"
#include "TestSupport/RunTask.h"
#include "ViewModels/Transactions/NewYorkInGermanTest.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>
#include <optional>

using namespace Qt::StringLiterals;
using TestSupport::PendingRecurringService;
using TestSupport::runTask;

namespace {

class PendingPayday final : public PaydayProviding
{
public:
    QCoro::Task<PayDayAnswer> fetchNextPayDate(Async::CancellationToken token) override
    {
        return answers.next(std::move(token));
    }

    TestSupport::PendingAnswers<PayDayAnswer> answers;
};

// The date stays raw text, so it can be a plain day, a UTC moment or no date at all. Each call
// makes a new id.
RecurringExpense recurringExpensesCharge(const char *merchant, bool confirmed,
                                         std::optional<QString> nextExpected)
{
    return {.id = QUuid::createUuid(),
            .merchantName = QString::fromLatin1(merchant),
            .averageAmount = u"10.00"_s,
            .frequency = RecurringFrequency::monthly,
            .nextExpected = std::move(nextExpected),
            .confirmed = confirmed};
}

// New York in March 2026: west of UTC, so a day sent alone must not slip to the day before.
const RecurringExpense recurringExpensesRent
        = recurringExpensesCharge("Parkside Realty", true, u"2026-03-10"_s);
const RecurringExpense phone = recurringExpensesCharge("Telco One", true, u"2026-03-10"_s);
// 12:00 UTC is 08:00 in New York on the same day, so this charge belongs to the 10th with the two
// above.
const RecurringExpense recurringExpensesCloud
        = recurringExpensesCharge("Cloudvault", false, u"2026-03-10T12:00:00Z"_s);
// 03:00 UTC on 1 March is still 22:00 on 28 February in New York, so March must not mark it.
const RecurringExpense lateUtc
        = recurringExpensesCharge("Late UTC", false, u"2026-03-01T03:00:00Z"_s);
const RecurringExpense nextMonth = recurringExpensesCharge("Tunewave", false, u"2026-04-02"_s);
// Right month, wrong year: comparing month numbers alone would mark the 15th of March 2026.
const RecurringExpense lastYear = recurringExpensesCharge("Streamly", true, u"2025-03-15"_s);
const RecurringExpense undated = recurringExpensesCharge("Undated", false, std::nullopt);
const RecurringExpense unreadable = recurringExpensesCharge("Unreadable", true, u"soon"_s);
const QList<RecurringExpense> everyCharge {recurringExpensesRent,
                                           phone,
                                           recurringExpensesCloud,
                                           lateUtc,
                                           nextMonth,
                                           lastYear,
                                           undated,
                                           unreadable};

PayDayAnswer payDay(int month, int day)
{
    return {.tellsPayDay = true, .day = QDate(2026, month, day).startOfDay()};
}

class RecurringExpensesTest : public NewYorkInGermanTest
{
protected:
    // Fails what a test left open while service and payday still exist, so no request is pending
    // when the base fixture tears down.
    void TearDown() override
    {
        service->lists.failUnanswered();
        service->summaries.failUnanswered();
        service->actions.failUnanswered();
        payday->answers.failUnanswered();
        NewYorkInGermanTest::TearDown();
    }

    // The load of the screen, with the store's and the pay day's answers.
    void load(const PayDayAnswer &nextPayDay)
    {
        // Calling load already sends the requests; runTask comes last because the task ends only
        // once they are settled. count() - 1 picks the newest request, so this also works after a
        // failed load. The store must not have loaded yet: a loaded one asks for the pay day
        // alone.
        auto loading = model.load();
        service->lists.answer(service->lists.count() - 1,
                              {.count = int(everyCharge.size()), .results = everyCharge});
        service->summaries.answer(service->summaries.count() - 1,
                                  {.totalConfirmedThisMonth = u"0.00"_s});
        payday->answers.answer(payday->answers.count() - 1, nextPayDay);
        runTask(std::move(loading));
    }

    std::shared_ptr<PendingRecurringService> service = std::make_shared<PendingRecurringService>();
    std::shared_ptr<RecurringExpenseStore> store = std::make_shared<RecurringExpenseStore>(service);
    std::shared_ptr<PendingPayday> payday = std::make_shared<PendingPayday>();
    // Today is fixed at 17 March 2026, which makes March the month shown. Declared after store and
    // payday, so it is built after them and destroyed before them.
    RecurringExpensesViewModel model {store, payday, QDate(2026, 3, 17)};
};

TEST_F(RecurringExpensesTest, AFreshModelShowsTodaysMonthFromItsFirstLocalMidnight)
{
    RecurringExpensesViewModel fresh(store, payday);
    const QDate today = QDate::currentDate();
    EXPECT_EQ(fresh.displayedMonth(),
              QDateTime(QDate(today.year(), today.month(), 1), QTime(0, 0)));
    EXPECT_EQ(fresh.selectedDate(), std::nullopt);
    EXPECT_FALSE(fresh.isLoading());
    EXPECT_EQ(fresh.error(), std::nullopt);
}

TEST_F(RecurringExpensesTest, MovingAMonthIsCalendarArithmeticAndClearsThePickedDay)
{
    // Each result is the first of a month, even when today is the 31st. -15 is a year and three
    // months back: March 2026, March 2025, December 2024.
    const struct
    {
        const char *name;
        QDate today;
        int by;
        QDate shown;
    } cases[] = {
            {"back from January", {2027, 1, 31}, -1, {2026, 12, 1}},
            {"on from December", {2026, 12, 31}, 1, {2027, 1, 1}},
            {"more than a year", {2026, 3, 17}, -15, {2024, 12, 1}},
    };
    for (const auto &testCase : cases) {
        SCOPED_TRACE(testCase.name);
        RecurringExpensesViewModel moving(store, payday, testCase.today);
        // Without a pick first, the nullopt below would hold even if moveMonth cleared nothing.
        moving.setSelectedDate(testCase.today.startOfDay());
        moving.moveMonth(testCase.by);
        EXPECT_EQ(moving.displayedMonth(), testCase.shown.startOfDay());
        EXPECT_EQ(moving.selectedDate(), std::nullopt);
    }
}

TEST_F(RecurringExpensesTest, OnlyTheNextExpectedDayOfTheShownMonthIsMarked)
{
    // Of the confirmed charges, rent and phone share the 10th, lastYear is in another year and
    // unreadable has no day. Of the unconfirmed ones, only recurringExpensesCloud falls in March.
    load(payDay(3, 19));
    EXPECT_EQ(model.confirmedDays(), QSet {10}) << "two charges on one day mark it once";
    EXPECT_EQ(model.unconfirmedDays(), QSet {10});
    EXPECT_EQ(model.paydayInDisplayedMonth(), 19);
    EXPECT_EQ(model.visibleExpenses(), everyCharge);

    const struct
    {
        const char *name;
        QDate day;
        QList<RecurringExpense> visible;
    } picks[] = {
            {"a day with charges",
             {2026, 3, 10},
             {recurringExpensesRent, phone, recurringExpensesCloud}},
            {"a day without", {2026, 3, 20}, {}},
            {"the UTC day of a moment that is the day before here", {2026, 3, 1}, {}},
            {"the day of that moment here", {2026, 2, 28}, {lateUtc}},
    };
    for (const auto &pick : picks) {
        SCOPED_TRACE(pick.name);
        // 15:00 instead of midnight, because only the day of the pick counts. The last pick also
        // shows that a day outside the displayed month still filters the list.
        model.setSelectedDate(pick.day.startOfDay().addSecs(15 * 3600));
        EXPECT_EQ(model.visibleExpenses(), pick.visible);
    }

    model.moveMonth(1);
    EXPECT_EQ(model.confirmedDays(), QSet<int> {});
    EXPECT_EQ(model.unconfirmedDays(), QSet {2});
    EXPECT_EQ(model.paydayInDisplayedMonth(), std::nullopt);
    EXPECT_EQ(model.visibleExpenses(), everyCharge) << "moving the month cleared the pick";
}

TEST_F(RecurringExpensesTest, AFailedLoadReadsAsSuchUntilAConfirmSucceeds)
{
    QSignalSpy loading(&model, &RecurringExpensesViewModel::isLoadingChanged);
    auto failing = model.load();
    EXPECT_TRUE(model.isLoading());
    service->lists.fail(0);
    service->summaries.fail(0);
    payday->answers.fail(0);
    runTask(std::move(failing));
    EXPECT_FALSE(model.isLoading());
    EXPECT_EQ(loading.size(), 2);
    EXPECT_EQ(model.error(), u"Could not load recurring expenses. Press Ctrl-R to try again."_s);

    load(payDay(3, 19));
    EXPECT_EQ(model.error(), std::nullopt) << "a refresh starts by clearing the text";
    const auto loadingBefore = loading.size();
    // This refresh has index 2 in all three queues. Its failed list request brings the error text
    // back but leaves the charges of the last good load.
    auto failingAgain = model.refresh();
    service->lists.fail(2);
    service->summaries.answer(2, {});
    payday->answers.answer(2, PayDayAnswer {});
    runTask(std::move(failingAgain));
    EXPECT_EQ(model.visibleExpenses(), everyCharge) << "the store keeps what it showed";

    // The store is already confirming this charge, so the model's confirm for the same id ends
    // without a request. That is why the next confirm finds its request at index 1.
    auto skipped = store->confirm(recurringExpensesCloud.id);
    runTask(model.confirm(recurringExpensesCloud.id));
    EXPECT_EQ(model.error(), model.loadFailedMessage()) << "a skipped confirm leaves the text";
    service->actions.answer(0, true);
    service->summaries.answer(3, {});
    runTask(std::move(skipped));

    auto confirming = model.confirm(lateUtc.id);
    service->actions.answer(1, true);
    service->summaries.answer(4, {});
    runTask(std::move(confirming));
    EXPECT_EQ(model.error(), std::nullopt);

    auto removing = model.remove(recurringExpensesRent.id);
    service->actions.fail(2);
    runTask(std::move(removing));
    EXPECT_EQ(model.error(), u"Failed to remove. Try again."_s);
    EXPECT_EQ(loading.size(), loadingBefore) << "only a load of a store never loaded shows it";
}

TEST_F(RecurringExpensesTest, ThePayDayStaysUnlessTheInsightsGiveADayThatDoesNotRead)
{
    // Three outcomes to keep apart: a failure and an answer without tellsPayDay keep the 19th,
    // while tellsPayDay without a day clears it.
    const struct
    {
        const char *name;
        // None for a request that fails.
        std::optional<PayDayAnswer> answer;
        std::optional<int> marked;
    } cases[] = {
            {"the request fails", std::nullopt, 19},
            {"the insights carry no figures", PayDayAnswer {}, 19},
            {"the insights' day does not read", PayDayAnswer {.tellsPayDay = true}, std::nullopt},
    };
    load(payDay(3, 19));
    const auto refreshWith = [this](const std::optional<PayDayAnswer> &answer) {
        auto refreshing = model.refresh();
        const int call = payday->answers.count() - 1;
        service->lists.answer(call, {.count = int(everyCharge.size()), .results = everyCharge});
        service->summaries.answer(call, {});
        EXPECT_FALSE(refreshing.isReady()) << "a refresh waits for the pay day too";
        if (answer)
            payday->answers.answer(call, *answer);
        else
            payday->answers.fail(call);
        runTask(std::move(refreshing));
    };
    for (const auto &test : cases) {
        SCOPED_TRACE(test.name);
        // Puts the 19th back first, so no case depends on what the one before left.
        refreshWith(payDay(3, 19));
        ASSERT_EQ(model.paydayInDisplayedMonth(), 19);
        refreshWith(test.answer);
        EXPECT_EQ(model.paydayInDisplayedMonth(), test.marked);
        EXPECT_EQ(model.nextPayDate().has_value(), test.marked.has_value());
        EXPECT_EQ(model.error(), std::nullopt);
    }
}

TEST_F(RecurringExpensesTest, OnALoadedStoreLoadOnlyAsksForThePayDay)
{
    load(payDay(3, 19));
    auto failing = model.remove(recurringExpensesRent.id);
    service->actions.fail(0);
    runTask(std::move(failing));

    QSignalSpy loading(&model, &RecurringExpensesViewModel::isLoadingChanged);
    // No list request goes out, so the count stays at 1, isLoading does not flip and the removal's
    // error text survives.
    auto again = model.load();
    EXPECT_EQ(service->lists.count(), 1);
    payday->answers.answer(1, payDay(4, 2));
    runTask(std::move(again));
    EXPECT_EQ(loading.size(), 0);
    EXPECT_EQ(model.error(), u"Failed to remove. Try again."_s);
    EXPECT_EQ(model.nextPayDate(), payDay(4, 2).day);
}

TEST_F(RecurringExpensesTest, DestroyingTheModelLetsTheStoreLoadFinishForOthers)
{
    auto gone = std::make_unique<RecurringExpensesViewModel>(store, payday);
    auto loading = gone->load();
    // The caller's task ends with the model gone and no request answered. The store's own load
    // goes on, and the answers given afterwards still reach its expenses.
    gone.reset();
    runTask(std::move(loading));
    service->lists.answer(0, {.count = 1, .results = {recurringExpensesRent}});
    service->summaries.answer(0, {});
    EXPECT_EQ(store->expenses(), QList {recurringExpensesRent});
}

} // namespace
