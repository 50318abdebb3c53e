/*
 * A view model lists the transactions that belong to a pattern and adds up their amounts. It gets
 * its fetch function from outside, and load calls that with the pattern and a cancellation token.
 * In the first fixture every fetch waits to be answered by index, so a test can change the
 * pattern, let a request fail or destroy the model while one is out. The tests of the total use a
 * function that answers at once, and the last one uses the banking service over a fake.
 */
#include "ViewModels/Recurring/RecurringExpenseTransactionsViewModel.h"

#include "Services/BankingService.h"
#include "Services/PendingAnswers.h"
#include "Services/ServiceOverFake.h"
#include "TestSupport/QtPrinters.h"
#include "TestSupport/RunTask.h"
#include "ViewModels/Transactions/NewYorkInGermanTest.h"

#include <QSignalSpy>
#include <QStringList>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string_view>

using namespace Qt::StringLiterals;
using TestSupport::runTask;

namespace {

// The amount stays the text it would be in an answer, so a test can also pass one that is no
// number.
Transaction spending(const QString &id, const QString &amount)
{
    return {.id = id,
            .transactionDate = u"2026-03-01T09:30:00Z"_s,
            .amount = amount,
            .transactionType = u"debit"_s};
}

// Every fetch waits for the test; the patterns asked for are recorded in order.
class RecurringTransactionsTest : public ::testing::Test
{
protected:
    void TearDown() override { answers.failUnanswered(); }

    // The fetch function uses this and the list below through this, so both come before the model
    // and outlive it.
    TestSupport::PendingAnswers<QList<Transaction>> answers;
    QStringList asked;
    RecurringExpenseTransactionsViewModel model {
            [this](QString pattern, Async::CancellationToken token) {
                asked.append(pattern);
                return answers.next(std::move(token));
            }};
};

TEST_F(RecurringTransactionsTest, AnotherPatternEmptiesTheListAndOnlyItsAnswerIsApplied)
{
    const QList<Transaction> ofA {spending(u"a1"_s, u"-9.99"_s)};
    const QList<Transaction> ofB {spending(u"b1"_s, u"-15.00"_s), spending(u"b2"_s, u"-15.00"_s)};
    auto first = model.load(u"A"_s);
    answers.answer(0, ofA);
    runTask(std::move(first));
    ASSERT_EQ(model.transactions(), ofA);

    QSignalSpy loading(&model, &RecurringExpenseTransactionsViewModel::isLoadingChanged);
    auto again = model.load(u"A"_s);
    auto other = model.load(u"B"_s);
    // The call for B ends without an answer, because it leaves the pattern to the run already
    // under way. That run asks for B once its own request for A is answered, so it is the task of
    // the A call that is run to the end further down.
    runTask(std::move(other));
    EXPECT_TRUE(model.transactions().isEmpty()) << "B's list starts empty at once";
    EXPECT_FALSE(model.hasLoaded());
    EXPECT_TRUE(model.isLoading());

    answers.answer(1, ofA);
    EXPECT_TRUE(model.transactions().isEmpty()) << "A's late answer is dropped";
    // Request 0 was the first load of A, 1 its repetition and 2 is B, sent only after 1 was
    // answered.
    ASSERT_EQ(answers.count(), 3) << "the queued run asks for B";
    answers.answer(2, ofB);
    runTask(std::move(again));
    EXPECT_EQ(model.transactions(), ofB);
    EXPECT_TRUE(model.hasLoaded());
    EXPECT_FALSE(model.isLoading());
    // On when B empties the list and off when B's answer is in. Loading A again over its own list
    // added no change.
    EXPECT_EQ(loading.size(), 2);
    EXPECT_EQ(asked, (QStringList {u"A"_s, u"A"_s, u"B"_s}));

    // The same pattern again keeps the list on screen and does not show loading.
    auto reload = model.load(u"B"_s);
    EXPECT_EQ(model.transactions(), ofB);
    EXPECT_FALSE(model.isLoading());
    answers.answer(3, ofB);
    runTask(std::move(reload));
    EXPECT_EQ(loading.size(), 2);
}

TEST_F(RecurringTransactionsTest, AFailedRequestIsToldUntilAnAnswerAndKeepsTheListAsItWas)
{
    // The number of the attempt is also the index of its request, so the requests after the loop
    // go on at 2.
    for (const int attempt : {0, 1}) {
        SCOPED_TRACE(attempt ? "the same pattern again" : "a new pattern");
        auto failing = model.load(u"Streaming"_s);
        EXPECT_TRUE(model.isLoading()) << "nothing was loaded for it yet";
        answers.fail(attempt);
        runTask(std::move(failing));
        EXPECT_TRUE(model.transactions().isEmpty());
        EXPECT_FALSE(model.hasLoaded());
        EXPECT_FALSE(model.isLoading());
        EXPECT_TRUE(model.hasFailed());
    }

    const QList<Transaction> listed {spending(u"s1"_s, u"-9.99"_s)};
    auto answered = model.load(u"Streaming"_s);
    answers.answer(2, listed);
    runTask(std::move(answered));
    // An answer takes the failure back; starting another request for the same pattern is not what
    // this shows.
    EXPECT_FALSE(model.hasFailed());
    auto failingAgain = model.load(u"Streaming"_s);
    answers.fail(3);
    runTask(std::move(failingAgain));
    EXPECT_TRUE(model.hasFailed());
    EXPECT_EQ(model.transactions(), listed) << "a failure after an answer keeps it";

    auto other = model.load(u"Gym"_s);
    EXPECT_FALSE(model.hasFailed()) << "another pattern starts without the earlier failure";
    answers.fail(4);
    runTask(std::move(other));
}

TEST_F(RecurringTransactionsTest, ReplacingKeepsTheRowsAndTheirOrder)
{
    auto loading = model.load(u"Rent"_s);
    answers.answer(0, {spending(u"r1"_s, u"-2350.00"_s), spending(u"r2"_s, u"-2350.00"_s)});
    runTask(std::move(loading));

    QSignalSpy changes(&model, &RecurringExpenseTransactionsViewModel::transactionsChanged);
    // The same id as the second row and a new category: the row is found by its id and replaced
    // where it stands.
    auto recategorised = spending(u"r2"_s, u"-2350.00"_s);
    recategorised.category = u"Housing"_s;
    model.replace(recategorised);
    model.replace(spending(u"elsewhere"_s, u"-1.00"_s));
    EXPECT_EQ(model.transactions(), (QList {spending(u"r1"_s, u"-2350.00"_s), recategorised}));
    // Two calls give two signals, although the second one has an id that is not listed, changes no
    // row and adds none.
    EXPECT_EQ(changes.size(), 2);
}

TEST_F(RecurringTransactionsTest, DestroyingTheModelStopsItsLoad)
{
    auto screens = std::make_unique<RecurringExpenseTransactionsViewModel>(
            [this](QString, Async::CancellationToken token) { return answers.next(token); });
    auto loading = screens->load(u"Rent"_s);
    // The request is never answered, so the task below can end only because destroying the model
    // stops the wait. The fetch function hands the token on for this.
    screens.reset();
    runTask(std::move(loading));
    EXPECT_EQ(answers.count(), 1);
}

// The amounts read the wire's way under a German process locale.
class RecurringTransactionsTotalTest : public NewYorkInGermanTest
{
};

// An amount has to be a number from its first character to its last, with a point as the decimal
// mark. "12,50", " 7.5" and "$3" therefore count zero, and beside "1" the total is 1. A sign and
// an exponent are read: -12.50 and 2.5e1 come to 12.5.
TEST_F(RecurringTransactionsTotalTest,
       EachAmountIsReadWholeAnUnreadableOneCountsZeroAndTheSumIsExact)
{
    // One such amount can still be read. Twice that needs 39 digits, and the total is then none,
    // neither rounded nor zero.
    const QString largest(38, u'9');
    // Counted in cents, 90071992547409.93 is 2^53 + 1, the first whole number that a double cannot
    // hold.
    const struct
    {
        const char *name;
        QStringList amounts;
        // None when the sum is too large to hold.
        std::optional<std::string_view> total;
    } cases[] = {
            {"none", {}, "0"},
            {"readable and not", {u"12.50"_s, u"7.5"_s, u"abc"_s}, "20"},
            {"signed as sent", {u"-12.50"_s, u"2.5e1"_s}, "12.5"},
            {"a comma, a blank, a sign", {u"12,50"_s, u" 7.5"_s, u"$3"_s, u"1"_s}, "1"},
            // Added as doubles, these come to 0.30000000000000004.
            {"tenths to the last digit", {u"0.1"_s, u"0.2"_s}, "0.3"},
            {"cents beyond what a double keeps",
             {u"90071992547409.93"_s, u"0.01"_s},
             "90071992547409.94"},
            {"too large to hold", {largest, largest}, std::nullopt},
    };
    for (const auto &testCase : cases) {
        SCOPED_TRACE(testCase.name);
        QList<Transaction> listed;
        for (const QString &amount : testCase.amounts)
            listed.append(spending(QString::number(listed.size()), amount));
        // The function is a coroutine that reads listed by reference, so its task must end before
        // listed goes out of scope. Running the load to its end within the same turn of the loop
        // ensures this.
        RecurringExpenseTransactionsViewModel model(
                [&listed](QString, Async::CancellationToken) -> QCoro::Task<QList<Transaction>> {
                    co_return listed;
                });
        runTask(model.load(u"any"_s));
        EXPECT_EQ(model.totalSpent(),
                  testCase.total ? Decimal::fromString(*testCase.total) : std::nullopt);
    }
}

// The banking service's request, over the fake service and its demo user.
TEST(RecurringTransactionsOverFake, APatternListsOnlyItsChargesDebits)
{
    ServiceOverFake<BankingService> over;
    BankingService &service = over.service();
    RecurringExpenseTransactionsViewModel model(
            [&service](QString pattern, Async::CancellationToken token) {
                return service.fetchPatternTransactions(std::move(pattern), std::move(token));
            });
    // Kept in a variable because gym is an iterator into this list.
    const auto charges = runTask(service.fetchRecurringExpenses({})).results;
    const auto gym
            = std::ranges::find(charges, u"Northside Gym"_s, &RecurringExpense::merchantName);
    ASSERT_NE(gym, charges.end());

    // The pattern is the charge's label and not its merchant name: here "Gym membership", whose
    // blank is sent as %20. The transactions that come back are then matched by merchant name.
    runTask(model.load(*gym->label));
    EXPECT_EQ(over.lastRequest("GET", "bank/transactions/").target,
              "/bank/transactions/?pattern=Gym%20membership&transaction_type=debit&limit=100");
    ASSERT_FALSE(model.transactions().isEmpty());
    for (const Transaction &transaction : model.transactions()) {
        EXPECT_EQ(transaction.merchantName, gym->merchantName);
        EXPECT_EQ(transaction.transactionType, u"debit"_s);
    }
    // Amounts come as magnitudes, so what a charge took adds up above zero.
    EXPECT_GT(model.totalSpent().value(), Decimal());
}

} // namespace
