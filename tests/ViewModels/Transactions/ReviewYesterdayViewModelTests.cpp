/*
 * Checks the list of yesterday's purchases: which moments count as yesterday, which pages are
 * asked for and what remains after overlapping, failed or stopped loads. The view model gets its
 * clock and its zone from the test, and the clock is fixed at half past midnight on 15 March 2025,
 * where the date in Sydney and the date in UTC differ. A load asks the service for a range wider
 * than one day, follows the pages and then keeps what falls on the 14th in the model's zone. Most
 * tests run it against a fake client whose pages come from serve, while script replaces a single
 * answer.
 */
#include "ViewModels/Transactions/ReviewYesterdayViewModel.h"

#include "Platform/CancellationToken.h"
#include "Services/BankingService.h"
#include "Services/ClientOverFake.h"
#include "Services/FilteredTransactionsServicing.h"
#include "TestSupport/ForeignLocaleAndZoneTest.h"
#include "TestSupport/QtPrinters.h"
#include "TestSupport/RunTask.h"
#include "TransactionPages.h"

#include <QSignalSpy>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace Qt::StringLiterals;
using TestSupport::runTask;

namespace {

// Sydney is eleven hours ahead of UTC on the March dates used here, so its 14th runs from 13:00
// UTC on the 13th to 13:00 UTC on the 14th.
const QTimeZone sydney("Australia/Sydney");

QStringList reviewYesterdayIds(const QList<Transaction> &transactions)
{
    QStringList list;
    for (const Transaction &each : transactions)
        list.append(each.id);
    return list;
}

Transaction dated(const QString &id, const QString &date)
{
    return {.id = id, .transactionDate = date, .amount = u"1"_s, .transactionType = u"debit"_s};
}

// The same moments fall on different days in the two zones. 13:30 UTC on the 13th is 00:30 on the
// 14th in Sydney but still the 13th in UTC, and 23:30 UTC on the 14th is already the 15th in
// Sydney. A date without a time counts as that day in either zone, and a date that can't be read
// is dropped.
TEST(ReviewYesterday, YesterdayIsCutInTheModelsZone)
{
    const QList<Transaction> list {
            dated(u"lateOn13th"_s, u"2025-03-13T12:59:00Z"_s),
            dated(u"justAfterMidnight"_s, u"2025-03-13T13:30:00Z"_s),
            dated(u"lateUtcOn14th"_s, u"2025-03-14T23:30:00Z"_s),
            dated(u"lastMinute"_s, u"2025-03-14T12:59:00Z"_s),
            dated(u"unreadable"_s, u"14/03/2025"_s),
            dated(u"dayOnly"_s, u"2025-03-14"_s),
    };
    struct Zone
    {
        const char *name;
        QTimeZone zone;
        QStringList expected;
    };
    const Zone zones[] {
            {"Sydney", sydney, {u"justAfterMidnight"_s, u"lastMinute"_s, u"dayOnly"_s}},
            {"UTC", QTimeZone::utc(), {u"lateUtcOn14th"_s, u"lastMinute"_s, u"dayOnly"_s}},
    };
    for (const Zone &zone : zones) {
        SCOPED_TRACE(zone.name);
        // Half past midnight on the 15th where the model is.
        const QDateTime now(QDate(2025, 3, 15), QTime(0, 30), zone.zone);

        EXPECT_EQ(reviewYesterdayIds(ReviewYesterdayViewModel::yesterdayOnly(list, now, zone.zone)),
                  zone.expected);
        // The range asked for reaches from the start of the 13th to the start of the 15th, wider
        // than yesterday itself, so yesterdayOnly has to make the exact cut afterwards.
        const TransactionFilters filters
                = ReviewYesterdayViewModel::yesterdayFilters(now, zone.zone);
        EXPECT_EQ(filters.direction, TransactionDirection::moneyOut);
        EXPECT_EQ(filters.fromDate, QDate(2025, 3, 13).startOfDay(zone.zone));
        EXPECT_EQ(filters.toDate, QDate(2025, 3, 15).startOfDay(zone.zone));
    }
}

// The service's pages come from a handler of the test; the process runs in Sydney too, as the
// application does, where the model's zone is the system's.
class ReviewYesterdayTest : public TestSupport::ForeignLocaleAndZoneTest
{
protected:
    void SetUp() override
    {
        ForeignLocaleAndZoneTest::SetUp();
        useTimeZone("Australia/Sydney");
    }

    // Installs the handler for the transaction pages. A later call takes over from an earlier one,
    // which the paging test relies on between its cases.
    void serve(std::function<nlohmann::json(const Fake::RecordedRequest &)> page)
    {
        m_client.fake.route("GET", "bank/transactions/",
                            [page = std::move(page)](const Fake::RecordedRequest &request) {
                                return Fake::Answer::json(page(request));
                            });
    }

    std::vector<Fake::RecordedRequest> pageRequests() const
    {
        return m_client.fake.requestsTo("GET", "bank/transactions/");
    }

    ClientOverFake m_client;
    // Members are built before SetUp changes the process's zone, so the clock and the zone are
    // given explicitly and don't depend on it. The client has to be declared first, because the
    // service is made from it.
    ReviewYesterdayViewModel m_model {
            std::make_shared<BankingService>(m_client.client()),
            [] { return QDateTime(QDate(2025, 3, 15), QTime(0, 30), sydney); }, sydney};
};

TEST_F(ReviewYesterdayTest, AsksForThreeDaysOfPurchasesAndKeepsYesterdays)
{
    // The handler ignores the query and returns three days at once, so the model has to do the
    // filtering. The entry called 15th is dated 14:00 UTC on the 14th, which is 01:00 on the 15th
    // in Sydney.
    serve([](const Fake::RecordedRequest &) {
        return TransactionPages::page(
                {TransactionPages::transaction("13th", "2025-03-13T10:00:00Z"),
                 TransactionPages::transaction("14th", "2025-03-14T10:00:00Z"),
                 TransactionPages::transaction("15th", "2025-03-14T14:00:00Z")},
                std::nullopt);
    });

    runTask(m_model.load());

    const auto asked = pageRequests();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].target,
              "/bank/transactions/?transaction_type=debit&from_date=2025-03-13&to_date=2025-03-15"
              "&exclude_internal_transfers=true&limit=100&offset=0");
    EXPECT_EQ(reviewYesterdayIds(m_model.transactions()), QStringList {u"14th"_s});
    EXPECT_FALSE(m_model.isLoading());
    EXPECT_EQ(m_model.error(), std::nullopt);
}

// Two separate limits end the paging when the service always names a next page. A page that brings
// nothing new stops it at the second request with 100 kept; pages of new ids stop it after 20
// requests, which makes 20 × 100 = 2000.
TEST_F(ReviewYesterdayTest, PagingStopsAtRepeatsAndAfterTwentyPages)
{
    struct Paging
    {
        const char *name;
        bool repeats;
        std::size_t requests;
        qsizetype kept;
    };
    const Paging pagings[] {{"a page of repeats", true, 2, 100},
                            {"pages that never end", false, 20, 2000}};
    for (const Paging &paging : pagings) {
        SCOPED_TRACE(paging.name);
        const auto before = pageRequests().size();
        serve([repeats = paging.repeats](const Fake::RecordedRequest &request) {
            // The offset is the last parameter of the query, so the order in which the client
            // writes its parameters matters here.
            const std::size_t offset = std::stoul(request.query.back().second);
            std::vector<nlohmann::json> results;
            for (std::size_t index = 0; index < 100; ++index)
                results.push_back(TransactionPages::transaction(
                        "t-" + std::to_string((repeats ? 0 : offset) + index),
                        "2025-03-14T01:00:00Z"));
            return TransactionPages::page(results, offset + 100);
        });

        runTask(m_model.load());

        EXPECT_EQ(pageRequests().size() - before, paging.requests);
        EXPECT_EQ(m_model.transactions().size(), paging.kept);
    }
}

// A load that has been overtaken must leave no trace, whether its late answer is a list or a
// failure.
TEST_F(ReviewYesterdayTest, OnlyTheNewestOfOverlappingLoadsIsShown)
{
    serve([](const Fake::RecordedRequest &) {
        return TransactionPages::page(
                {TransactionPages::transaction("second", "2025-03-14T01:00:00Z")}, std::nullopt);
    });
    struct Overtaken
    {
        const char *name;
        Fake::Answer heldAnswer;
    };
    const Overtaken cases[] {
            {"with its purchases",
             Fake::Answer::json(TransactionPages::page(
                     {TransactionPages::transaction("first", "2025-03-14T02:00:00Z")},
                     std::nullopt))},
            {"with its failure", Fake::Answer::json({{"detail", "Down."}}, 500)},
    };
    for (const Overtaken &overtaken : cases) {
        SCOPED_TRACE(overtaken.name);
        Fake::Answer held = overtaken.heldAnswer;
        // Holding the answer keeps the first load open until release is called, so the second load
        // can start and finish before it.
        held.held = true;
        m_client.fake.script("GET", "bank/transactions/", held);
        auto first = m_model.load();
        const auto request = m_client.heldRequest();
        ASSERT_TRUE(request);

        runTask(m_model.load());
        // Loading is over as soon as the newest load ends, although the first request is still
        // waiting.
        EXPECT_FALSE(m_model.isLoading());
        // The spies are attached after the second load, so they count only what the late answer
        // causes, which has to be nothing.
        QSignalSpy changes(&m_model, &ReviewYesterdayViewModel::transactionsChanged);
        QSignalSpy loading(&m_model, &ReviewYesterdayViewModel::isLoadingChanged);
        m_client.fake.release(*request);
        runTask(std::move(first));

        EXPECT_EQ(reviewYesterdayIds(m_model.transactions()), QStringList {u"second"_s});
        EXPECT_EQ(m_model.error(), std::nullopt);
        EXPECT_FALSE(m_model.isLoading());
        EXPECT_EQ(changes.count(), 0);
        EXPECT_EQ(loading.count(), 0);
    }
}

// The earlier purchases are not kept after a failure: the list is emptied and the error takes its
// place.
TEST_F(ReviewYesterdayTest, AFailureEmptiesTheListAndSaysSo)
{
    serve([](const Fake::RecordedRequest &) {
        return TransactionPages::page({TransactionPages::transaction("a", "2025-03-14T01:00:00Z")},
                                      std::nullopt);
    });
    runTask(m_model.load());
    ASSERT_EQ(m_model.transactions().size(), 1);
    m_client.fake.script("GET", "bank/transactions/", Fake::Answer::json({}, 500));

    runTask(m_model.load());

    EXPECT_TRUE(m_model.transactions().isEmpty());
    EXPECT_EQ(m_model.error(), u"Couldn't load yesterday's purchases. Please try again."_s);
    EXPECT_FALSE(m_model.isLoading());
    // The generation reads 2 after one good load and one failed one, so a failure counts as well.
    EXPECT_EQ(m_model.generation(), 2u);
}

// Replacing an id that isn't in the list adds nothing, but listeners are still told.
TEST_F(ReviewYesterdayTest, ReplacingNotifiesEvenWhenNothingMatches)
{
    QSignalSpy changes(&m_model, &ReviewYesterdayViewModel::transactionsChanged);
    m_model.replace(dated(u"absent"_s, u"2025-03-14T01:00:00Z"_s));
    EXPECT_EQ(changes.count(), 1);
    EXPECT_TRUE(m_model.transactions().isEmpty());
}

// A service that stops the way a cancelled task does, after answering once.
class StoppingService final : public FilteredTransactionsServicing
{
public:
    QCoro::Task<PaginatedResponse<Transaction>>
    fetchFilteredTransactions(TransactionFilters, bool, int, int, Async::CancellationToken) override
    {
        // The function is a coroutine, so this exception is kept in the task and reaches the
        // caller when the task is awaited, as a real cancellation would.
        if (m_answered)
            throw Async::Cancelled();
        m_answered = true;
        co_return PaginatedResponse<Transaction> {.results
                                                  = {dated(u"kept"_s, u"2025-03-14T01:00:00Z"_s)}};
    }

private:
    bool m_answered = false;
};

TEST(ReviewYesterdayStop, AStoppedLoadLeavesTheListAndNoError)
{
    ReviewYesterdayViewModel model(
            std::make_shared<StoppingService>(),
            [] { return QDateTime(QDate(2025, 3, 15), QTime(0, 30), sydney); }, sydney);
    runTask(model.load());

    // The second load is stopped. Unlike a failure, this keeps the purchases of the first load and
    // sets no error, but the loading flag must still be cleared.
    runTask(model.load());

    EXPECT_EQ(reviewYesterdayIds(model.transactions()), QStringList {u"kept"_s});
    EXPECT_EQ(model.error(), std::nullopt);
    EXPECT_FALSE(model.isLoading());
}

} // namespace
