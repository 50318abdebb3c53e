/*
 * Drives the store of recurring charges in two ways. Over the pending service a request stays open
 * until the test answers or fails it by its index, so loads, actions and a sign-out can be made to
 * overlap at a chosen point. Over the banking service and its fake server the requests themselves
 * are compared, along with the list that the store holds afterwards. A load asks for a list and a
 * summary, and a successful confirmation or removal reads the summary again.
 */
#include "Services/RecurringExpenseStore.h"

#include "Networking/APIError.h"
#include "Platform/CancellationToken.h"
#include "ServiceOverFake.h"
#include "Services/BankingService.h"
#include "Services/RecurringExpenseServicing.h"
#include "TestSupport/PendingRecurringService.h"
#include "TestSupport/QtPrinters.h"
#include "TestSupport/RunTask.h"

#include <QCoreApplication>
#include <QSignalSpy>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <functional>
#include <memory>

using namespace Qt::StringLiterals;
using TestSupport::PendingRecurringService;
using TestSupport::runTask;

namespace {

RecurringExpense charge(const char *id, const char *merchant, bool confirmed = false)
{
    return {.id = QUuid::fromString(QLatin1StringView(id)),
            .label = std::nullopt,
            .merchantName = QString::fromLatin1(merchant),
            .averageAmount = u"12.50"_s,
            .frequency = RecurringFrequency::monthly,
            .confirmed = confirmed};
}

const RecurringExpense gymCharge
        = charge("f2a7c4e9-8b1d-4a36-b7e5-6c9f0d3a2b84", "Northside Gym", true);
// Unconfirmed, and also among the demo user's charges under this id, which the action tests rely
// on.
const RecurringExpense cloudCharge = charge("8d5a3f71-e6c2-4b9d-a4f8-7e2b5c0d9a63", "Cloudvault");

PaginatedResponse<RecurringExpense> recurringExpensePage(QList<RecurringExpense> expenses)
{
    // Members are initialised in the order written, so the size is read before the list is moved
    // away.
    return {.count = int(expenses.size()), .results = std::move(expenses)};
}

RecurringExpenseSummary recurringExpenseSummaryOf(const char *total)
{
    return {.totalConfirmedThisMonth = QString::fromLatin1(total)};
}

class RecurringExpenseStoreTest : public ::testing::Test
{
protected:
    std::shared_ptr<PendingRecurringService> service = std::make_shared<PendingRecurringService>();
    std::shared_ptr<RecurringExpenseStore> store = std::make_shared<RecurringExpenseStore>(service);
};

TEST_F(RecurringExpenseStoreTest, LoadsMadeWhileOneRunsShareItsRequests)
{
    QSignalSpy loading(store.get(), &RecurringExpenseStore::isLoadingChanged);
    auto first = store->load();
    // Tasks start running when they are created, so both loads are under way here, and the second
    // has joined the first without a request of its own.
    auto second = store->load();
    EXPECT_TRUE(store->isLoading());
    ASSERT_EQ(service->lists.count(), 1);
    ASSERT_EQ(service->summaries.count(), 1);

    // The summary is answered first here and the list first in the next test; the store takes
    // either order.
    service->summaries.answer(0, recurringExpenseSummaryOf("42.00"));
    service->lists.answer(0, recurringExpensePage({gymCharge, cloudCharge}));
    runTask(std::move(first));
    runTask(std::move(second));

    EXPECT_EQ(store->expenses(), (QList {gymCharge, cloudCharge}));
    EXPECT_EQ(store->summary(), recurringExpenseSummaryOf("42.00"));
    EXPECT_TRUE(store->hasLoaded());
    EXPECT_FALSE(store->isLoading());
    // One change to true and one to false, although two loads were made.
    EXPECT_EQ(loading.size(), 2);
    EXPECT_EQ(store->expense(cloudCharge.id), cloudCharge);
    EXPECT_EQ(store->expense(QUuid::createUuid()), std::nullopt);
}

TEST_F(RecurringExpenseStoreTest, AFailedLoadKeepsWhatWasShownAndTheNextLoadAsksAgain)
{
    auto loading = store->load();
    service->lists.answer(0, recurringExpensePage({gymCharge}));
    service->summaries.answer(0, recurringExpenseSummaryOf("10.00"));
    runTask(std::move(loading));

    for (const bool listFails : {false, true}) {
        SCOPED_TRACE(listFails ? "the list fails" : "the summary fails");
        // Requests are numbered from 0, so the count so far is the index of the request that
        // load() is about to make: 1 on the first pass, 2 on the second.
        const int call = service->lists.count();
        auto failing = store->load();
        if (listFails) {
            service->lists.fail(call);
            EXPECT_TRUE(store->isLoading()) << "the summary is still awaited";
            service->summaries.answer(call, recurringExpenseSummaryOf("99.00"));
        } else {
            // This empty list arrives but must not be shown, because the summary that belongs to
            // it fails: the two are stored together or not at all.
            service->lists.answer(call, recurringExpensePage({}));
            service->summaries.fail(call);
        }
        EXPECT_THROW(runTask(std::move(failing)), APIError);
        EXPECT_EQ(store->expenses(), QList {gymCharge});
        EXPECT_EQ(store->summary(), recurringExpenseSummaryOf("10.00"));
        EXPECT_TRUE(store->hasLoaded());
        EXPECT_FALSE(store->isLoading());
    }

    auto emptied = store->load();
    ASSERT_EQ(service->lists.count(), 4) << "a failed load is not joined later";
    // Index 3, after the first load and two failed ones. An empty list that arrives with its
    // summary does replace the old one.
    service->lists.answer(3, recurringExpensePage({}));
    service->summaries.answer(3, recurringExpenseSummaryOf("0.00"));
    runTask(std::move(emptied));
    EXPECT_TRUE(store->expenses().isEmpty());
}

TEST_F(RecurringExpenseStoreTest, AnActionOnABusyExpenseSendsNothingAndSaysItWasSkipped)
{
    using Outcome = RecurringExpenseStore::ActionOutcome;
    // Nothing has been loaded, so the store acts on the id alone. The action stays open until it
    // is answered below, which keeps the id busy meanwhile.
    auto confirming = store->confirm(cloudCharge.id);
    EXPECT_EQ(runTask(store->remove(cloudCharge.id)), Outcome::skipped);
    EXPECT_EQ(runTask(store->updateReminder(cloudCharge.id, 3)), Outcome::skipped);
    EXPECT_EQ(service->sentIds,
              QStringList {cloudCharge.id.toString(QUuid::WithoutBraces).toUpper()});
    EXPECT_EQ(store->updatingIDs(), QSet {cloudCharge.id});

    // The confirmation finishes after the summary that follows it has been read, and since no load
    // ran, that read is summary request 0.
    service->actions.answer(0, true);
    service->summaries.answer(0, recurringExpenseSummaryOf("5.00"));
    EXPECT_EQ(runTask(std::move(confirming)), Outcome::done);
    EXPECT_TRUE(store->updatingIDs().isEmpty());
}

// A sign-out clears the shared store on the main thread's next turn; answers for the user who
// signed out must not reach the store in between, nor afterwards.
TEST_F(RecurringExpenseStoreTest, AnswersThatStraddleASignOutAreDropped)
{
    // clearForSignOut acts on the shared store, so this one has to be it.
    RecurringExpenseStore::setShared(store);
    auto loaded = store->load();
    service->lists.answer(0, recurringExpensePage({gymCharge}));
    service->summaries.answer(0, recurringExpenseSummaryOf("10.00"));
    runTask(std::move(loaded));

    // The finished load used request 0; this one uses 1 and the fetch below uses 2, which is why
    // both are answered in the loop.
    auto straddling = store->load();
    auto confirming = store->confirm(cloudCharge.id);
    auto homeFetch = store->fetch({});
    RecurringExpenseStore::clearForSignOut();

    for (const int call : {1, 2}) {
        service->lists.answer(call, recurringExpensePage({gymCharge, cloudCharge}));
        service->summaries.answer(call, recurringExpenseSummaryOf("20.00"));
    }
    service->actions.answer(0, true);
    EXPECT_THROW(runTask(std::move(straddling)), Async::Cancelled);
    runTask(std::move(confirming));
    // A fetch hands its result back and apply stores it; a result asked for before the sign-out is
    // ignored at this point.
    store->apply(runTask(std::move(homeFetch)));
    EXPECT_EQ(service->summaries.count(), 3) << "no summary is re-read for a signed-out user";
    EXPECT_EQ(store->expenses(), QList {gymCharge}) << "nothing of the answers was stored";

    // The queued clearing runs here; until then the old list was still in place.
    QCoreApplication::processEvents();
    EXPECT_TRUE(store->expenses().isEmpty());
    EXPECT_EQ(store->summary(), std::nullopt);
    EXPECT_FALSE(store->hasLoaded());
    EXPECT_TRUE(store->updatingIDs().isEmpty());
}

TEST_F(RecurringExpenseStoreTest, AResetEndsTheRunningLoadAtOnce)
{
    auto loading = store->load();
    store->reset();
    // The load is over before its requests are answered, and the answers sent further down are not
    // stored.
    EXPECT_FALSE(store->isLoading());
    EXPECT_THROW(runTask(std::move(loading)), Async::Cancelled);

    service->lists.answer(0, recurringExpensePage({gymCharge}));
    service->summaries.answer(0, recurringExpenseSummaryOf("10.00"));
    EXPECT_TRUE(store->expenses().isEmpty());
    EXPECT_FALSE(store->hasLoaded());
}

// The banking service's requests, over the fake service and its demo user.
class RecurringExpenseActionsTest : public ::testing::Test
{
protected:
    void SetUp() override { runTask(store->load()); }

    std::size_t summaryReads() const
    {
        // Includes the read made by SetUp, so tests compare it with an earlier count.
        return over.fake.requestCount("GET", "bank/recurring-expenses/summary/");
    }

    ServiceOverFake<BankingService> over;
    // The pointer made from an empty shared_ptr owns nothing: the service belongs to over, which
    // is declared first and therefore outlives the store.
    std::shared_ptr<RecurringExpenseStore> store = std::make_shared<RecurringExpenseStore>(
            std::shared_ptr<RecurringExpenseServicing>(std::shared_ptr<void>(), &over.service()));
};

TEST_F(RecurringExpenseActionsTest, AnActionAddressesTheExpenseInUpperCaseAndChangesOnlyIt)
{
    const auto before = store->expenses();
    const auto cloudAt = before.indexOf(*store->expense(cloudCharge.id));
    ASSERT_GE(cloudAt, 0) << "the demo user has the unconfirmed charge";
    const std::string path = "/bank/recurring-expenses/8D5A3F71-E6C2-4B9D-A4F8-7E2B5C0D9A63/";
    const auto confirmed = [&] {
        auto expected = before;
        expected[cloudAt].confirmed = true;
        return expected;
    };

    // The rows run in order on one store and build on each other: the confirmation of the first
    // row shows in the lists expected later, and the last row removes the charge.
    const struct
    {
        const char *name;
        std::function<QCoro::Task<RecurringExpenseStore::ActionOutcome>()> act;
        std::string method;
        std::string target;
        std::optional<nlohmann::json> body;
        QList<RecurringExpense> expected;
        bool rereadsSummary;
    } cases[] = {
            {"confirm", [&] { return store->confirm(cloudCharge.id); }, "POST", path + "confirm/",
             std::nullopt, confirmed(), true},
            {"a reminder", [&] { return store->updateReminder(cloudCharge.id, 3); }, "PATCH", path,
             nlohmann::json {{"daysBefore", 3}},
             [&] {
                 auto expected = confirmed();
                 expected[cloudAt].reminderDaysBefore = 3;
                 return expected;
             }(),
             false},
            {"no reminder sends no body",
             [&] { return store->updateReminder(cloudCharge.id, std::nullopt); }, "PATCH", path,
             std::nullopt, confirmed(), false},
            {"remove", [&] { return store->remove(cloudCharge.id); }, "DELETE", path, std::nullopt,
             [&] {
                 auto expected = confirmed();
                 expected.removeAt(cloudAt);
                 return expected;
             }(),
             true},
    };
    for (const auto &testCase : cases) {
        SCOPED_TRACE(testCase.name);
        const auto readsBefore = summaryReads();
        // The index of the next request, which is the action itself; a summary read comes after it
        // and is counted separately.
        const auto sentBefore = over.fake.requests().size();
        runTask(testCase.act());
        const auto sent = over.fake.requests().at(sentBefore);
        EXPECT_EQ(sent.method, testCase.method);
        EXPECT_EQ(sent.target, testCase.target);
        if (testCase.body) {
            EXPECT_EQ(sent.jsonBody(), *testCase.body);
        } else {
            EXPECT_EQ(sent.body, "");
        }
        EXPECT_EQ(summaryReads(), readsBefore + (testCase.rereadsSummary ? 1 : 0));
        EXPECT_EQ(store->expenses(), testCase.expected);
        EXPECT_TRUE(store->updatingIDs().isEmpty());
    }
}

TEST_F(RecurringExpenseActionsTest, AFailedActionChangesNothingWhileAFailedSummaryReadStillCounts)
{
    const auto before = store->expenses();
    over.fake.script("DELETE", "bank/recurring-expenses/{id}/", Fake::Answer::json({}, 500));
    EXPECT_THROW(runTask(store->remove(cloudCharge.id)), APIError);
    EXPECT_EQ(store->expenses(), before);
    EXPECT_TRUE(store->summary().has_value());
    EXPECT_TRUE(store->updatingIDs().isEmpty());

    // The confirmation succeeds and the read after it fails. That failure is not thrown, but the
    // old summary is dropped, so a total from before the confirmation is not shown.
    over.fake.script("GET", "bank/recurring-expenses/summary/", Fake::Answer::json({}, 500));
    runTask(store->confirm(cloudCharge.id));
    EXPECT_TRUE(store->expense(cloudCharge.id)->confirmed) << "the confirmation stands";
    EXPECT_EQ(store->summary(), std::nullopt);
}

} // namespace
