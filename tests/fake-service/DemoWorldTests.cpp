// The demo world as the application meets it over HTTP: current on any day, one story across the
// endpoints, and every change kept until the service stops.
#include "DemoClient.h"
#include "DemoData.h"
#include "DemoInsights.h"
#include "DemoLedger.h"
#include "DemoNewcomer.h"
#include "DemoRecords.h"
#include "DemoTime.h"
#include "DemoWire.h"
#include "DemoZone.h"
#include "FakeService.h"

#include "Models/BudgetPeriod.h"
#include "Models/CategoryBudget.h"
#include "Models/GamificationProfile.h"
#include "Models/NotificationPage.h"
#include "Models/OnboardingSummary.h"
#include "Models/PaginatedResponse.h"
#include "Models/PeriodOverview.h"
#include "Models/SafeToSpendResponse.h"
#include "Models/SavingsGoal.h"
#include "Models/TaxPayLedger.h"
#include "Models/Transaction.h"
#include "Shared/WidgetSummary.h"
#include "TestSupport/OrdinaryTime.h"

#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <QTemporaryDir>
#include <QTimeZone>
#include <QUrlQuery>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <array>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

using namespace Qt::StringLiterals;
using nlohmann::json;

namespace {

// A service's clock that the test moves by hand, to run one service across the moments it picks.
class MovableClock
{
public:
    // Keeps the start as a bare count of seconds since the epoch, because an atomic holds the
    // integer and not the time point; now() turns the count back into a moment.
    explicit MovableClock(std::chrono::sys_seconds start)
        : m_now(start.time_since_epoch().count())
    { }

    // Can be called from any thread while a test moves the clock, since the count is loaded
    // atomically. A service that asks twice during one request may get two moments if the test
    // moves the clock in between, so the tests move it only between requests.
    std::chrono::sys_seconds now() const
    {
        return std::chrono::sys_seconds(std::chrono::seconds(m_now.load()));
    }
    // Puts the clock at an absolute moment, which may lie before the present one as well as after
    // it: EachServiceShowsTheYearOfItsOwnMomentAndKeepsIt sets a clock back from 21:00 to 00:30 in
    // one of its rounds.
    void set(std::chrono::sys_seconds moment) { m_now = moment.time_since_epoch().count(); }
    // Moves the clock on from wherever it stands, in one atomic addition. Successive calls add up:
    // 20 minutes and then 5 days, from 23:50 on the 19th, leaves it at 00:10 on the 25th.
    void advance(std::chrono::seconds by) { m_now += by.count(); }
    // The time of a service that reads this clock in `zone`.
    Fake::DemoTime demoTime(Fake::DemoZone zone = {}) const
    {
        // The returned time holds a pointer to this clock and not a copy, so that later calls of
        // set() and advance() reach the service. The clock must therefore outlive the service:
        // each test declares its clock before the service, and locals are destroyed in reverse
        // order.
        return {[this] { return now(); }, std::move(zone)};
    }

private:
    // The service reads it on its own threads.
    std::atomic<std::chrono::sys_seconds::rep> m_now;
};

// Whole cents of a decimal text; the sums below are exact.
qint64 worldCents(const QString &amount)
{
    return qRound64(amount.toDouble() * 100);
}

// Adds the amounts as they are written, with no regard to whether a transaction is a debit or a
// credit. Callers that mean spending must narrow the list first, as the planner and digest tests
// do with transaction_type=debit. An empty list sums to 0.
qint64 sumOf(const QList<Transaction> &transactions)
{
    qint64 total = 0;
    for (const auto &transaction : transactions)
        total += worldCents(transaction.amount);
    return total;
}

// The day the service of DemoWorldTest stands on.
QString today()
{
    // The text is yyyy-MM-dd, in which alphabetical order is the order of the days, so the tests
    // compare it directly with the dates of the answers. The day is cut from the moment in UTC and
    // takes no account of any zone a test reports later.
    return QString::fromStdString(
            Fake::DemoWire::dayText(floor<std::chrono::days>(TestSupport::ordinaryAfternoon)));
}

// GoogleTest makes a new fixture for every test, so each one begins with a service of its own in
// the unchanged demo world. That is why one test can delete a budget while the next still counts
// three, and why the tests can run in any order.
class DemoWorldTest : public ::testing::Test
{
protected:
    // The members are built before this body runs, so the client is already tied to the service
    // when it starts. A test's requests come later still, after the fixture is complete.
    DemoWorldTest() { service.start(); }

    // Sends one request that the test expects to succeed and gives its answer as JSON. A status of
    // 300 or more is recorded as a failure but does not stop the test. A body that is no JSON,
    // such as an empty one, gives a discarded value rather than an exception, so callers that only
    // want the effect can ignore the result. Without a token the client's send() gets an empty
    // optional.
    json body(const QByteArray &method, const QString &path, const QByteArray &sent = {},
              const std::optional<QByteArray> &token = {})
    {
        const auto received = client.send(method, path, sent, token);
        EXPECT_LT(received.status, 300)
                << path.toStdString() << ": " << received.body.toStdString();
        return json::parse(received.body.toStdString(), nullptr, false);
    }

    // The page size is appended with an ampersand, so the query must hold at least one parameter
    // of its own; a caller with nothing to filter passes offset=0. Only one page is fetched, so
    // sums over the result are complete as long as the filter matches at most 5000 transactions.
    QList<Transaction> transactions(const QString &query)
    {
        return client
                .fetch<PaginatedResponse<Transaction>>(u"bank/transactions/?"_s + query
                                                       + u"&limit=5000"_s)
                .results;
    }

    // Declared before the client, which is built from it: members are initialised in the order of
    // their declaration and destroyed in the reverse order, so the client is gone before the
    // service is.
    FakeService service {TestSupport::ordinaryServiceTime()};
    DemoClient client {service};
};

TEST_F(DemoWorldTest, EveryBudgetRunsAPeriodTodayWhoseFiguresAreItsTransactions)
{
    // One list of budgets and one history of their periods are read first; each budget is then set
    // against the transactions that its own route lists, both for the running period and for every
    // period of the history.
    const auto budgets = client.fetch<QList<CategoryBudget>>(u"user/budgets/"_s);
    ASSERT_EQ(budgets.size(), 3);
    const auto history = client.fetch<PaginatedResponse<BudgetPeriod>>(u"user/budgets/history/"_s);
    for (const auto &budget : budgets) {
        SCOPED_TRACE(budget.id.toStdString());
        EXPECT_FALSE(budget.category.front().isLower()) << "a key of the category catalogue";
        // The three optional fields are dereferenced below, so their absence has to end the test
        // here and not merely be recorded.
        ASSERT_TRUE(budget.periodEnd && budget.spent && budget.daysLeft);
        EXPECT_GE(*budget.periodEnd, today());
        // The count of days left runs from today to the period's last day, so it is 0 on that last
        // day. With today the 10th and an end on the 14th it is 4.
        EXPECT_EQ(QDate::fromString(today(), Qt::ISODate)
                          .daysTo(QDate::fromString(*budget.periodEnd, Qt::ISODate)),
                  *budget.daysLeft);
        // Without a period_start the route lists the running period, and its sum has to match the
        // spent figure to the cent. The comparison holds only while a period has no more than the
        // 500 transactions asked for.
        const auto current = client.fetch<PaginatedResponse<Transaction>>(
                u"user/budgets/%1/transactions/?limit=500&offset=0"_s.arg(budget.id));
        EXPECT_EQ(sumOf(current.results), worldCents(*budget.spent));

        int closed = 0;
        for (const auto &period : history.results) {
            if (period.budgetId != budget.id)
                continue;
            // The history holds the running period next to the closed ones. The period whose end
            // is the budget's current end is the running one, and it alone may have the status
            // pending.
            const bool pending = period.periodEnd == *budget.periodEnd;
            EXPECT_EQ(period.status == u"pending"_s, pending) << period.periodStart.toStdString();
            // The same route with a period_start opens that one period, so the history's actual
            // spend is checked against the transactions it claims to sum, the running period
            // included.
            const auto spent = client.fetch<PaginatedResponse<Transaction>>(
                    u"user/budgets/%1/transactions/?period_start=%2&limit=500&offset=0"_s.arg(
                            budget.id, period.periodStart));
            EXPECT_EQ(sumOf(spent.results), worldCents(period.actualSpend))
                    << period.periodStart.toStdString();
            for (const auto &transaction : spent.results)
                EXPECT_EQ(transaction.category, budget.category);
            if (!pending) {
                ++closed;
                // A closed period is over only when the spend exceeds the budget. Spending exactly
                // the budget counts as under: 100.00 of 100.00 is under and 100.01 is over. Both
                // sides are compared in cents, so the way the amounts are written does not matter.
                EXPECT_EQ(period.status,
                          worldCents(period.actualSpend) > worldCents(period.budgetAmount)
                                  ? u"over"_s
                                  : u"under"_s);
            }
        }
        // Without a minimum, a history that held only the running period would pass the loop and
        // leave the over and under rule untried.
        EXPECT_GE(closed, 2);
    }
}

TEST_F(DemoWorldTest, TheWidgetsAndTheSafeToSpendFigureShowTheApplicationsBudgets)
{
    const auto token = body("POST", u"auth/widget-token/"_s, "{}");
    // Both texts begin with the date, so comparing them as text compares the moments. An expiry at
    // exactly the last second of today would fail, since the comparison is strict.
    EXPECT_GT(QString::fromStdString(token.at("expiresAt")), QString(today() + u"T23:59:59Z"_s))
            << "a token that lasts beyond today";
    // The widget summary is asked for with the token just issued instead of an ordinary session.
    // Without a widget token the route refuses, as the table of translated sentences below shows.
    const auto summary
            = Decoder::parse(client.send("GET", u"bank/widgets/summary/"_s, {},
                                         QByteArray::fromStdString(token.at("widgetToken")))
                                     .body)
                      .value<WidgetSummary>();
    const auto budgets = client.fetch<QList<CategoryBudget>>(u"user/budgets/"_s);
    ASSERT_EQ(summary.budgets.size(), budgets.size());
    for (const auto &shown : summary.budgets) {
        // Looks each budget up by its id, so the summary may list the budgets in another order
        // than the budgets route. Together with the equal sizes checked above, this leaves no
        // budget of the application out unless the summary repeats one.
        const auto budget = std::ranges::find(budgets, shown.id, &CategoryBudget::id);
        ASSERT_NE(budget, budgets.end()) << shown.id.toStdString();
        EXPECT_EQ(shown.spent, budget->spent);
        EXPECT_EQ(shown.limit, budget->amount);
        EXPECT_EQ(shown.periodEnd, budget->periodEnd);
    }
    // An empty list would make the loop below pass without checking any due date.
    EXPECT_FALSE(summary.bills.isEmpty()) << "bills due within a fortnight";
    for (const auto &bill : summary.bills)
        EXPECT_GE(bill.dueDate, today());

    const auto breakdown
            = *client.fetch<SafeToSpendResponse>(u"bank/insights/safe-to-spend/"_s).breakdown;
    // The widget and the safe-to-spend route must give the same amount, since the user can see the
    // two side by side. They are compared as written, without rounding.
    EXPECT_EQ(summary.safeToSpend.amount, breakdown.safeToSpend);
    ASSERT_EQ(breakdown.budgetsStillToSpend.items.size(), budgets.size());
    for (const auto &line : breakdown.budgetsStillToSpend.items) {
        const auto budget = std::ranges::find(budgets, line.budgetId, &CategoryBudget::id);
        ASSERT_NE(budget, budgets.end());
        // What a budget still reserves is its amount less what is spent, but never below zero: a
        // budget of 200.00 with 230.00 spent reserves 0.00, and the 30.00 over is not given back
        // to safe to spend.
        EXPECT_EQ(worldCents(line.remainingInPeriod),
                  std::max<qint64>(0, worldCents(budget->amount) - worldCents(*budget->spent)));
    }
}

// "Rate a purchase" asks for the debits that are no move between the user's own accounts: the
// standing order's move of each pay on to savings leaves the everyday account as a debit, named
// after the savings account it goes to, and is never among them.
TEST_F(DemoWorldTest, TheMoveToSavingsIsNoPurchaseToRate)
{
    // The savings account is found by its type rather than by its place in the list, and its name
    // is then read from the answer, because the moves are recognised below by a merchant of that
    // very name.
    const auto accounts = body("GET", u"bank/accounts/"_s).at("results");
    const auto savings = std::ranges::find(accounts, json("savings"), [](const json &account) {
        return account.at("accountType");
    });
    ASSERT_NE(savings, accounts.end());
    const auto savingsName = QString::fromStdString(savings->at("accountName"));
    // Counts the transactions of the last 60 days that carry the savings account's name as their
    // merchant. The filters vary between the two calls, while the dates and the name stay the
    // same, so a difference in the counts comes from the filter alone. A transaction without a
    // merchant counts as an empty name and does not match.
    const auto movesToSavings = [&](const QString &filters) {
        const auto since = QDate::fromString(today(), Qt::ISODate).addDays(-60);
        return std::ranges::count_if(
                transactions(filters + u"&from_date="_s + since.toString(Qt::ISODate)),
                [&](const Transaction &transaction) {
                    return transaction.merchantName.value_or({}) == savingsName;
                });
    };
    // Pay comes every fortnight, so 60 days hold at least four paydays, as 4 * 14 is 56. This
    // count also gives the next line its meaning: the moves are in the ledger, and only excluding
    // internal transfers takes them out.
    EXPECT_GE(movesToSavings(u"transaction_type=debit"_s), 4) << "a move with every pay";
    EXPECT_EQ(movesToSavings(u"transaction_type=debit&exclude_internal_transfers=true"_s), 0);
}

TEST_F(DemoWorldTest, EveryPlannerRowIsTheSumOfTheTransactionsItOpens)
{
    // Each kind of period has its own start and end, so the same rows are summed over three
    // different windows. The dates come from the answer and are not worked out here.
    for (const auto *type : {"weekly", "fortnightly", "monthly"}) {
        SCOPED_TRACE(type);
        const auto overview = client.fetch<PeriodOverview>(
                u"user/period-overview/?period_type=%1"_s.arg(QLatin1StringView(type)));
        // Builds the list that stands behind a planner row: debits between the period's two dates,
        // without moves between own accounts. A row without a category has no name to filter by,
        // so it is asked for with uncategorised=true instead of an empty category.
        const auto opened = [&](const std::optional<QString> &category) {
            QUrlQuery query {{u"transaction_type"_s, u"debit"_s},
                             {u"from_date"_s, overview.periodStart},
                             {u"to_date"_s, overview.periodEnd},
                             {u"exclude_internal_transfers"_s, u"true"_s}};
            if (category)
                query.addQueryItem(u"category"_s, *category);
            else
                query.addQueryItem(u"uncategorised"_s, u"true"_s);
            // Fully encoded, because a category's name may hold characters, such as a space or an
            // ampersand, that would otherwise break the query or end the parameter early.
            return transactions(query.toString(QUrl::FullyEncoded));
        };
        // These rows state both an amount and a number of transactions, so both are checked: two
        // wrong transactions that happen to add up to the right sum would still be found out if
        // their number differed.
        for (const auto &line : overview.otherExpenseItems) {
            const auto listed = opened(line.category);
            EXPECT_EQ(sumOf(listed), worldCents(line.actualSpend));
            EXPECT_EQ(listed.size(), line.transactionCount);
        }
        for (const auto &line : overview.expenseItems) {
            // A row tied to a shared budget is passed over, since the query built above has no
            // filter that would select a shared budget's transactions.
            if (!line.sharedBudgetId) {
                EXPECT_EQ(sumOf(opened(line.category)), worldCents(line.actualSpend));
            }
        }
    }
    const auto month = client.fetch<PeriodOverview>(u"user/period-overview/?period_type=monthly"_s);
    // Makes sure that at least one row took the uncategorised branch above; with a category on
    // every row that half of the query would go untested.
    EXPECT_TRUE(std::ranges::any_of(month.otherExpenseItems, [](const auto &line) {
        return !line.category;
    })) << "spending without a category to open";
}

TEST_F(DemoWorldTest, TheUnreadCountFollowsTheInboxAndMarkingRead)
{
    // Asks for a page of a single unread notification and reads its count, which is the number of
    // all that match the filter and not the number on the page. The comparison with the full inbox
    // below depends on that difference.
    const auto unread = [&] {
        return client.fetch<NotificationPage>(u"notifications/?limit=1&offset=0&isRead=false"_s)
                .count;
    };
    const auto inbox = client.fetch<NotificationPage>(u"notifications/?limit=50&offset=0"_s);
    // Counts the unread ones in the inbox itself, independently of the service's own count. At
    // least two are required, so that after one is marked read there is still one left and a
    // request that wrongly marked everything would show.
    const auto unreadListed = std::ranges::count(inbox.results, false, &NotificationItem::isRead);
    ASSERT_GT(unreadListed, 1);
    EXPECT_EQ(unread(), unreadListed);
    // The total equals what was listed, so the whole inbox fitted on one page of 50 and the number
    // of unread counted from it is complete.
    EXPECT_EQ(inbox.count, inbox.results.size());

    const auto first = std::ranges::find(inbox.results, false, &NotificationItem::isRead);
    // Sends one id from the inbox together with one that does not exist. The unknown id must
    // neither fail the request nor be counted, so the unread number falls by exactly one.
    body("POST", u"notifications/mark-read/"_s,
         QByteArray::fromStdString(json {{"ids", {first->id.toStdString(), "not-there"}}}.dump()));
    EXPECT_EQ(unread(), unreadListed - 1);
    // The ids have to be a list. A plain text, even one that reads like an instruction to mark
    // everything, is refused with 400 before anything is marked.
    EXPECT_EQ(client.send("POST", u"notifications/mark-read/"_s, R"({"ids": "all"})").status, 400);
    EXPECT_EQ(unread(), unreadListed - 1) << "a refused request changes nothing";
}

TEST_F(DemoWorldTest, TheInboxTellsTheFiguresTheOtherScreensShow)
{
    // All three sources are read once at the start and nothing is changed afterwards, so every
    // notification can be compared with the screens as they stand at the same moment.
    const auto inbox = client.fetch<NotificationPage>(u"notifications/?limit=50&offset=0"_s);
    const auto budgets = client.fetch<QList<CategoryBudget>>(u"user/budgets/"_s);
    const auto badges = client.fetch<GamificationProfile>(u"user/gamification/"_s).badges;
    // "$1,234.56" as the inbox words an amount.
    const auto spoken = [](qint64 cents) -> QString {
        return u"$"_s + QLocale(QLocale::English).toString(double(std::abs(cents)) / 100, 'f', 2);
    };
    // Counts the alerts, badges and digests whose figures were actually compared. The branches
    // below depend on the form of the ids and on the type, so a change of either would otherwise
    // skip them all without a failure.
    int told = 0;
    for (const auto &notification : inbox.results) {
        SCOPED_TRACE(notification.title.toStdString());
        if (notification.id.startsWith(u"ntf_alert_"_s)) {
            // The alert's id is the prefix followed by the budget's id, and the prefix is 10
            // characters long: ntf_alert_budget-dining leaves budget-dining.
            const auto budget
                    = std::ranges::find(budgets, notification.id.mid(10), &CategoryBudget::id);
            ASSERT_NE(budget, budgets.end());
            EXPECT_TRUE(notification.body.contains(spoken(worldCents(*budget->remaining))));
            ASSERT_TRUE(notification.data);
            EXPECT_EQ(notification.data->budgetId, budget->id) << "a tap opens the budget told of";
            ++told;
        }
        // For a budget that went over, the id of the budget is taken from the notification's data
        // and not from its own id. These are checked but not added to the number told, so the
        // minimum at the end does not rely on them.
        if (notification.id.startsWith(u"ntf_over_"_s)) {
            ASSERT_TRUE(notification.data && notification.data->budgetId);
            const auto budget
                    = std::ranges::find(budgets, *notification.data->budgetId, &CategoryBudget::id);
            ASSERT_NE(budget, budgets.end()) << "a tap opens the budget that went over";
            EXPECT_TRUE(notification.title.startsWith(budget->category));
        }
        // The badge's name is everything after the first colon and space of the title. The profile
        // knows the day alone, so only the first 10 characters of the notification's moment, its
        // date, are compared.
        if (notification.notificationType == u"badge_earned"_s) {
            // "Badge earned: First Goal", on the day the profile has it earned.
            const auto badge = std::ranges::find(badges, notification.title.section(u": "_s, 1),
                                                 &Badge::name);
            ASSERT_NE(badge, badges.end());
            EXPECT_TRUE(badge->isEarned);
            EXPECT_EQ(badge->earnedAt, notification.createdAt.left(10));
            ++told;
        }
        // The digest's id ends in the Sunday that closes its week, after a prefix of 11
        // characters. Going back 6 days gives the Monday, and both ends are included:
        // ntf_digest_2026-11-29 covers 23 to 29 November. The debits of those days, without
        // internal transfers, must add up to the amount the body opens with.
        if (notification.id.startsWith(u"ntf_digest_"_s)) {
            const auto sunday = QDate::fromString(notification.id.mid(11), Qt::ISODate);
            const auto spent = transactions(
                    u"transaction_type=debit&exclude_internal_transfers=true&from_date=%1&to_date=%2"_s
                            .arg(sunday.addDays(-6).toString(Qt::ISODate),
                                 sunday.toString(Qt::ISODate)));
            EXPECT_TRUE(notification.body.startsWith(u"You spent "_s + spoken(sumOf(spent))));
            ++told;
        }
    }
    EXPECT_GE(told, 5) << "the weekly digests and the badges at least";
}

TEST_F(DemoWorldTest, WhatTheUserChangesStaysChanged)
{
    // One change and the check that it stuck. The check reads the service again, usually through
    // another route than the change used, so an answer that only echoed the request would not be
    // enough.
    struct Case
    {
        const char *name;
        std::function<void()> change;
        std::function<void()> check;
    };
    // The account to be switched into safe to spend is the second one listed. Its id is kept,
    // since both the change and the check refer to it.
    const auto accounts = body("GET", u"bank/accounts/"_s).at("results");
    const QString savings = QString::fromStdString(accounts.at(1).at("id"));
    const auto startingBalance = [&] {
        return client.fetch<SafeToSpendResponse>(u"bank/insights/safe-to-spend/"_s)
                .breakdown->startingBalance;
    };
    const auto profile = [&] {
        return client.fetch<GamificationProfile>(u"user/gamification/"_s);
    };
    // Passed between the change and the check of a case, which both capture it by reference. Two
    // cases use the same variable, and each sets it in its own change just before the coins move,
    // so nothing is left over from the earlier one.
    qint64 coinsBeforePurchase = 0;
    json pickedPurchase;
    // The cases run in this order against one service, and later ones see what earlier ones did.
    // The removal has to come before the case that sets up a budget, because its check counts the
    // two budgets that remain; the coins are read anew within each case for the same reason.
    const std::vector<Case> cases {
            {"a budget's alerts",
             [&] { body("PATCH", u"user/budgets/budget-dining/"_s, R"({"alertPoints": [90]})"); },
             [&] {
                 const auto budgets = client.fetch<QList<CategoryBudget>>(u"user/budgets/"_s);
                 EXPECT_EQ(std::ranges::find(budgets, u"budget-dining"_s, &CategoryBudget::id)
                                   ->alertPoints,
                           QList<qint64> {90});
             }},
            {"a budget removed", [&] { body("DELETE", u"user/budgets/budget-transport/"_s); },
             [&] {
                 // The budget is gone from the list and so is its own route, which answers 404
                 // instead of an empty list of transactions.
                 EXPECT_EQ(client.fetch<QList<CategoryBudget>>(u"user/budgets/"_s).size(), 2);
                 EXPECT_EQ(client.send("GET", u"user/budgets/budget-transport/transactions/"_s)
                                   .status,
                           404);
             }},
            {"an account counted in safe to spend",
             [&] {
                 body("PATCH", u"bank/accounts/%1/"_s.arg(savings),
                      R"({"includeInSafeToSpend": true})");
             },
             [&] {
                 // The change is made on the account, but it is checked in the breakdown of the
                 // safe-to-spend figure, so the flag has to reach the calculation's own list of
                 // accounts.
                 const auto balance = startingBalance();
                 EXPECT_TRUE(std::ranges::find(balance.accounts, savings,
                                               &SafeToSpendBreakdown::Account::id)
                                     ->includeInSafeToSpend);
             }},
            {"a perk bought with the coins of a challenge and a new level",
             [&] {
                 // The demo user cannot afford the perk at first; the test of the refusals gets
                 // 402 for the same purchase. The check-in must therefore come first, and the
                 // coins are read after it, so that the difference measured in the check is the
                 // price alone.
                 body("POST", u"user/challenges/daily_checkin/complete/"_s);
                 coinsBeforePurchase = profile().coins;
                 body("POST", u"user/marketplace/purchase/"_s,
                      R"({"perkId": "spending_insights_7d"})");
             },
             [&] {
                 EXPECT_TRUE(profile().entitlements->contains(u"spending_insights_7d"_s));
                 EXPECT_EQ(profile().coins, coinsBeforePurchase - 100) << "the perk's price";
             }},
            {"a name", [&] { body("PATCH", u"auth/user/"_s, R"({"firstName": "Mia"})"); },
             [&] {
                 EXPECT_EQ(body("GET", u"auth/user/"_s).at("firstName"), "Mia");
                 // A new sign-in has to carry the new name too, which shows that the change
                 // belongs to the user and not just to the session it was made in.
                 const auto signIn = body(
                         "POST", u"auth/login/"_s,
                         R"({"email": "quick@orvanta.example", "password": "orvanta-demo"})");
                 EXPECT_EQ(signIn.at("user").at("firstName"), "Mia");
             }},
            {"the e-mail summary's disclosure",
             [&] {
                 body("POST", u"notifications/cdr-email-disclosure/"_s, R"({"granted": true})");
             },
             [&] {
                 const auto state = body("GET", u"notifications/cdr-email-disclosure/"_s);
                 EXPECT_EQ(state.at("answered"), true);
                 EXPECT_EQ(state.at("granted"), true);
             }},
            {"a challenge joined", [&] { body("POST", u"user/challenges/review_week/enroll/"_s); },
             [&] {
                 // After joining, every challenge on offer is one the user has joined, except the
                 // single one named here. Joining a second time is refused with 409, so the first
                 // request is shown to have been recorded.
                 const auto offered = body("GET", u"user/challenges/available/"_s);
                 for (const auto &definition : offered)
                     EXPECT_EQ(definition.at("isEnrolled"),
                               definition.at("id") != "no_spend_weekend")
                             << definition.at("id");
                 EXPECT_EQ(client.send("POST", u"user/challenges/review_week/enroll/"_s).status,
                           409);
             }},
            {"a pay entered",
             [&] {
                 // The pay is dated today, so that it falls into the tax year under way, which is
                 // the one the ledger gives when none is asked for. The amount travels as text and
                 // is expected back with the same digits.
                 body("POST", u"tax/pays/"_s,
                      QByteArray::fromStdString(json {{"payDate", today().toStdString()},
                                                      {"grossAmount", "512.40"},
                                                      {"employer", "Weekend Cafe"}}
                                                        .dump()));
             },
             [&] {
                 const auto ledger = client.fetch<TaxPayLedger>(u"tax/pays/"_s);
                 EXPECT_TRUE(std::ranges::any_of(
                         ledger.pays, [](const TaxPay &pay) { return pay.earned == u"512.40"_s; }));
             }},
            {"a purchase picked for tax",
             [&] {
                 // Takes the second purchase of the page. The check expects it in the same place
                 // afterwards: picking a purchase for tax changes its kind but neither removes it
                 // from the list nor reorders the list.
                 pickedPurchase = body("GET", u"tax/transactions/?limit=5&offset=0"_s)
                                          .at("results")
                                          .at(1)
                                          .at("id");
                 body("PUT", u"tax/picks/"_s,
                      QByteArray::fromStdString(json {
                              {"transactionIds", {pickedPurchase}},
                              {"kind", "travel"}}.dump()));
             },
             [&] {
                 const auto page = body("GET", u"tax/transactions/?limit=5&offset=0"_s);
                 EXPECT_EQ(page.at("results").at(1).at("id"), pickedPurchase);
                 EXPECT_EQ(page.at("results").at(1).at("kind"), "travel");
             }},
            {"a budget set up, which earns the coins the form shows for another budget",
             [&] {
                 // The coins are read just before the budget is created, because earlier cases
                 // have already earned and spent some. Setting it up must add exactly 10.
                 coinsBeforePurchase = profile().coins;
                 body("POST", u"user/budgets/"_s,
                      R"({"category": "Health", "amount": "80.00", "periodType": "monthly"})");
             },
             [&] {
                 EXPECT_EQ(profile().coins, coinsBeforePurchase + 10);
             }},
            {"a goal started from a suggestion",
             [&] {
                 // The name is that of one of the suggestions, so starting the goal has to take it
                 // off the list of suggestions. The last case makes a goal under a name of the
                 // user's own and looks for it among the goals instead.
                 body("POST", u"user/goals/"_s,
                      R"({"name": "Holiday", "targetAmount": "1800.00", "goalType": "savings",
                          "suggestDate": false})");
             },
             [&] {
                 // Nor the "Emergency fund" the user has had all along.
                 for (const auto &suggestion : body("GET", u"user/goals/suggestions/"_s))
                     EXPECT_TRUE(suggestion.at("name") != "Holiday"
                                 && suggestion.at("name") != "Emergency fund")
                             << suggestion.at("name");
             }},
            {"a goal made",
             [&] {
                 body("POST", u"user/goals/"_s,
                      R"({"name": "Bike", "targetAmount": "900.00", "goalType": "savings",
                          "suggestDate": false})");
             },
             [&] {
                 const auto goals = client.fetch<PaginatedResponse<SavingsGoal>>(u"user/goals/"_s);
                 EXPECT_TRUE(std::ranges::any_of(goals.results, [](const SavingsGoal &goal) {
                     return goal.name == u"Bike"_s;
                 }));
             }},
    };
    // Each change is checked at once, before the next case can alter the same figures.
    for (const auto &testCase : cases) {
        SCOPED_TRACE(testCase.name);
        testCase.change();
        testCase.check();
    }
}

TEST_F(DemoWorldTest, RefusalsNameWhatIsWrongAndChangeNothing)
{
    // A request that must be refused, with the status and a piece of the answer. The text looked
    // for is either the name of the field at fault or the phrase that gives the reason, so a
    // refusal for the wrong reason does not pass.
    struct Case
    {
        QByteArray method;
        QString path;
        QByteArray body;
        int status;
        QByteArray named;
    };
    // The statuses follow the kind of refusal: 400 for a request that is malformed or out of
    // range, 402 for too few coins, 404 for something that does not exist, and 409 for something
    // that exists but cannot be done now. The two donations show the difference: one charity takes
    // none at all, while the other would, but the user lacks the coins.
    const std::vector<Case> cases {
            {"POST", u"user/budgets/"_s, R"({"category": "Health", "amount": "-5"})", 400,
             "periodType"},
            {"POST", u"user/budgets/"_s,
             R"({"category": "Health", "amount": "0", "periodType": "monthly"})", 400, "amount"},
            {"PATCH", u"user/budgets/budget-dining/"_s, R"({"alertPoints": [0, 101]})", 400,
             "alertPoints"},
            {"PATCH", u"user/budgets/nope/"_s, "{}", 404, "Not found"},
            {"POST", u"user/goals/"_s,
             R"({"name": "Car", "targetAmount": "9000", "accountId": "not-mine"})", 400,
             "accountId"},
            {"POST", u"user/marketplace/purchase/"_s, R"({"perkId": "spending_insights_7d"})", 402,
             "Not enough coins"},
            {"POST", u"user/donations/"_s, R"({"charityId": "charity-pantry", "coins": 50})", 409,
             "not taking donations"},
            {"POST", u"user/donations/"_s, R"({"charityId": "charity-coasts", "coins": 5000})", 402,
             "Not enough coins"},
            {"POST", u"user/challenges/takeaway_cap/enroll/"_s, {}, 409, "already joined"},
            {"POST", u"user/challenges/unheard_of/enroll/"_s, {}, 404, "No such challenge"},
    };
    // The budgets and the coins are kept from before the refusals and compared once after all of
    // them. The whole budgets document is compared, so a request that was refused but partly
    // applied, such as an amount stored before the period was checked, would show.
    const auto before = body("GET", u"user/budgets/"_s);
    const auto coinsBefore = body("GET", u"user/gamification/"_s).at("coins");
    for (const auto &testCase : cases) {
        SCOPED_TRACE(testCase.method.toStdString() + " " + testCase.path.toStdString());
        const auto received = client.send(testCase.method, testCase.path, testCase.body);
        EXPECT_EQ(received.status, testCase.status);
        EXPECT_TRUE(received.body.contains(testCase.named)) << received.body.toStdString();
    }
    EXPECT_EQ(body("GET", u"user/budgets/"_s), before);
    EXPECT_EQ(body("GET", u"user/gamification/"_s).at("coins"), coinsBefore);
}

TEST_F(DemoWorldTest, ANewLevelIsToldOnceAndRewardsReachTheProfile)
{
    // Reading the profile has an effect of its own: the first read after a new level reports it as
    // changed and the next one no longer does. The test therefore keeps each answer in a variable
    // and reads again only where it means to.
    const auto profile = [&] {
        return client.fetch<GamificationProfile>(u"user/gamification/"_s);
    };
    const auto start = profile();
    // The user must start without a level-up waiting to be told, otherwise the change seen later
    // could be left over from before the check-in.
    ASSERT_FALSE(start.levelChanged);
    ASSERT_TRUE(start.nextLevelScore);
    const auto checkIn = body("POST", u"user/challenges/daily_checkin/complete/"_s);
    EXPECT_EQ(checkIn.at("status"), "completed");
    const auto levelled = profile();
    // The expected score is built from the reward that the check-in itself answered with, so the
    // test does not depend on how many points the challenge happens to be worth.
    EXPECT_EQ(levelled.score, start.score + checkIn.at("xpReward").get<int>());
    EXPECT_GE(levelled.score, *start.nextLevelScore) << "the demo user is one check-in short";
    EXPECT_TRUE(levelled.levelChanged);
    EXPECT_EQ(levelled.levelName, *start.nextLevelName);
    // The reward, and the bonus and the milestone badge that the level-up celebration shows.
    EXPECT_EQ(levelled.coins, start.coins + checkIn.at("coinReward").get<int>() + 150);
    // The milestone badge is recognised by its name, which is the name of the level just reached,
    // and it has to be earned and not merely listed.
    EXPECT_TRUE(std::ranges::any_of(levelled.badges, [&](const Badge &badge) {
        return badge.isEarned && badge.category == u"milestone"_s
                && badge.name == levelled.levelName;
    }));
    EXPECT_FALSE(profile().levelChanged) << "told once";

    // The second completion still answers as a success, since body() would report a refusal, but
    // it adds nothing to the score.
    body("POST", u"user/challenges/daily_checkin/complete/"_s);
    EXPECT_EQ(profile().score, levelled.score) << "a challenge rewards once";

    // Each completion answers the challenge it completed.
    for (const char *slug : {"takeaway_cap", "rate_a_purchase", "view_goals"}) {
        const auto completed
                = body("POST", u"user/challenges/%1/complete/"_s.arg(QLatin1StringView(slug)));
        EXPECT_EQ(completed.at("challengeSlug"), slug);
        EXPECT_EQ(completed.at("status"), "completed");
    }
}

TEST_F(DemoWorldTest, TheChecklistFollowsWhatTheUserHas)
{
    // Gives the ids of the finished steps in the order the summary lists them, so the comparisons
    // below check the order as well. Without a token it reads the demo user's checklist, and with
    // one that of the token's owner.
    const auto done = [&](const std::optional<QByteArray> &token) {
        QStringList steps;
        for (const auto &step :
             client.fetch<OnboardingSummary>(u"user/onboarding/"_s, token).steps) {
            if (step.done)
                steps << step.id;
        }
        return steps;
    };
    EXPECT_EQ(
            done({}),
            (QStringList {u"connect_bank"_s, u"set_budget"_s, u"set_goal"_s, u"invite_partner"_s}));

    // The length is passed along with the pointer, so the bytes copied are exactly those of the
    // token, without relying on a terminating zero.
    const QByteArray newcomer(Fake::DemoNewcomer::accessToken.data(),
                              qsizetype(Fake::DemoNewcomer::accessToken.size()));
    EXPECT_TRUE(done(newcomer).isEmpty());
    const auto waiting = client.fetch<OnboardingSummary>(u"user/onboarding/"_s, newcomer);
    EXPECT_EQ(waiting.readySteps().size(), 1) << "only the bank until one is connected";
    // The list of shared budgets is closed to a user who has not consented, and the next line
    // shows that this user has not yet been asked: the consent route still answers, and it says
    // that no answer was given.
    EXPECT_EQ(client.send("GET", u"shared-budgets/"_s, {}, newcomer).status, 403);
    EXPECT_EQ(body("GET", u"shared-budgets/consent/"_s, {}, newcomer).at("answered"), false);
    EXPECT_TRUE(body("GET", u"user/budgets/"_s, {}, newcomer).empty());
    EXPECT_TRUE(body("GET", u"user/budgets/suggestions/"_s, {}, newcomer).empty())
            << "no spending to suggest from before a bank";
    EXPECT_EQ(body("GET", u"user/leaderboard/weekly/"_s, {}, newcomer).at("myXp"), 0)
            << "no XP earned, none on the board";
    // The same route has suggestions for the demo user, so the empty list above is due to the
    // newcomer having no transactions and not to the route being empty for everyone.
    EXPECT_FALSE(body("GET", u"user/budgets/suggestions/"_s).empty());

    // What the newcomer does stays in the newcomer's world.
    body("POST", u"user/budgets/"_s,
         R"({"category": "Health", "amount": "80.00", "periodType": "monthly"})", newcomer);
    // One budget for the newcomer and still three for the demo user: the two users share the
    // service but not their data. The checklist then counts the new budget as its only finished
    // step.
    EXPECT_EQ(body("GET", u"user/budgets/"_s, {}, newcomer).size(), 1u);
    EXPECT_EQ(body("GET", u"user/budgets/"_s).size(), 3u);
    EXPECT_EQ(done(newcomer), QStringList {u"set_budget"_s});
}

TEST_F(DemoWorldTest, TheSavingsQuestStepsTowardsTheLaptopGoalWhileTheUserHasIt)
{
    const auto goals = body("GET", u"user/goals/"_s).at("results");
    const auto laptop = std::ranges::find(goals, json("New laptop"),
                                          [](const json &goal) { return goal.at("name"); });
    ASSERT_NE(laptop, goals.end());
    // The quest takes its amount and its goal's id from the goal found above, so the two documents
    // are compared with each other and not with fixed figures.
    const auto quest = body("GET", u"user/gamification/current-quest/"_s);
    EXPECT_EQ(quest.at("currentAmount"), laptop->at("currentAmount"));
    EXPECT_EQ(quest.at("goalId"), laptop->at("id"));

    const QByteArray newcomer(Fake::DemoNewcomer::accessToken.data(),
                              qsizetype(Fake::DemoNewcomer::accessToken.size()));
    EXPECT_TRUE(body("GET", u"user/gamification/current-quest/"_s, {}, newcomer).is_null())
            << "no goal, no quest";

    // With the goal deleted the quest disappears as well; it is answered as null, just as for the
    // user who never had a goal, and not as a refusal.
    body("DELETE", u"user/goals/%1/"_s.arg(QString::fromStdString(laptop->at("id"))));
    EXPECT_TRUE(body("GET", u"user/gamification/current-quest/"_s).is_null());
}

TEST_F(DemoWorldTest, EachFriendGroupInvitesWithACodeOfItsOwn)
{
    // A set, so two groups handing out the same code would leave one entry too few, and the order
    // in which the groups are listed does not matter.
    std::set<std::string> codes;
    const auto groups = body("GET", u"user/friend-groups/"_s).at("groups");
    for (const auto &group : groups) {
        const auto invite = body(
                "POST",
                u"user/friend-groups/%1/invites/"_s.arg(QString::fromStdString(group.at("id"))));
        const auto code = invite.at("code").get<std::string>();
        // The link has to end in the same code that the invite states separately, after a slash,
        // so whichever of the two is passed on leads to the same group.
        EXPECT_TRUE(invite.at("url").get<std::string>().ends_with("/" + code));
        codes.insert(code);
    }
    EXPECT_EQ(codes, (std::set<std::string> {"FLATMATE", "WORKSAVE"}));
    EXPECT_EQ(client.send("POST", u"user/friend-groups/group-nowhere/invites/"_s).status, 404);
}

// A sync shows as the connection's new sync time, the service's moment; the other connections
// keep theirs.
TEST_F(DemoWorldTest, ASyncedConnectionTellsWhenItSynced)
{
    // The connections are read in full before the sync and again after it. Two are needed: the
    // first is synced, and the second shows what the sync leaves alone.
    const auto before = body("GET", u"bank/connections/"_s).at("results");
    ASSERT_GE(before.size(), 2u);
    const auto id = QString::fromStdString(before.at(0).at("id"));
    // Sent through the client and not through body(), since the exact status matters here: a sync
    // answers 204, which carries no content to parse.
    EXPECT_EQ(client.send("POST", u"bank/connections/%1/sync/"_s.arg(id)).status, 204);
    const auto after = body("GET", u"bank/connections/"_s).at("results");
    // Parsed into a moment and compared in seconds since the epoch, so the exact way the service
    // writes the time plays no part. The expected moment is the one the service's clock is stopped
    // at.
    const auto synced = QDateTime::fromString(
            QString::fromStdString(after.at(0).at("lastSyncedAt")), Qt::ISODate);
    EXPECT_NE(after.at(0).at("lastSyncedAt"), before.at(0).at("lastSyncedAt"));
    EXPECT_EQ(synced.toSecsSinceEpoch(), TestSupport::ordinaryAfternoon.time_since_epoch().count());
    // The whole document of the other connection is compared, not only its sync time.
    EXPECT_EQ(after.at(1), before.at(1));
    EXPECT_EQ(client.send("POST", u"bank/connections/nowhere/sync/"_s).status, 404);
}

// Every board names the user as others on it see them, from the profile as it is now, whoever
// signed in.
TEST_F(DemoWorldTest, BoardsShowTheUserUnderTheirProfilesName)
{
    const QByteArray newcomer(Fake::DemoNewcomer::accessToken.data(),
                              qsizetype(Fake::DemoNewcomer::accessToken.size()));
    // The newcomer has no group of their own until they make one.
    body("POST", u"user/friend-groups/"_s, R"({"name": "Book club"})", newcomer);
    // Collects the names that the boards mark as the current user's: the weekly and monthly
    // leaderboards, each group the user belongs to, and the board answered on joining a group by
    // code. It runs twice for the demo user, so joining a group one is already in has to succeed
    // as well.
    const auto ownNames = [this](const std::optional<QByteArray> &token) {
        std::vector<json> boards {body("GET", u"user/leaderboard/weekly/"_s, {}, token),
                                  body("GET", u"user/leaderboard/monthly/"_s, {}, token)};
        const auto groups = body("GET", u"user/friend-groups/"_s, {}, token).at("groups");
        for (const auto &group : groups)
            boards.push_back(body(
                    "GET", u"user/friend-groups/%1/"_s.arg(QString::fromStdString(group.at("id"))),
                    {}, token));
        boards.push_back(
                body("POST", u"user/friend-groups/join/"_s, R"({"code": "CLIMBERS"})", token));
        // The names go into a set. Comparing it with a set of a single name therefore demands two
        // things at once: that at least one board shows the user, and that no board shows them
        // under another name.
        std::set<std::string> names;
        for (const auto &board : boards) {
            for (const auto &entry : board.at("entries")) {
                if (entry.at("isCurrentUser"))
                    names.insert(entry.at("displayName"));
            }
        }
        return names;
    };
    // A user without a token is the demo user. Both are expected as first name and initial, though
    // each has a profile of their own.
    const struct
    {
        const char *name;
        std::optional<QByteArray> token;
        std::string shown;
    } users[] = {{"demo", std::nullopt, "Maya L."}, {"newcomer", newcomer, "Sam O."}};
    for (const auto &user : users) {
        SCOPED_TRACE(user.name);
        EXPECT_EQ(ownNames(user.token), std::set<std::string> {user.shown});
    }

    body("PATCH", u"auth/user/"_s, R"({"firstName": "Mia", "lastName": "Örn"})");
    // The initial is the first letter and not the first byte: Ö takes two bytes in UTF-8, and
    // cutting after one would leave broken text. The new name also has to reach boards that were
    // already read once.
    EXPECT_EQ(ownNames(std::nullopt), std::set<std::string> {"Mia Ö."});
}

TEST_F(DemoWorldTest, TheTaxYearIsTheOneUnderWay)
{
    // Today may be the first or the last day of the tax year, so both bounds are inclusive. No pay
    // may be dated after today either, even where the year still has months to run.
    const auto ledger = client.fetch<TaxPayLedger>(u"tax/pays/"_s);
    EXPECT_LE(ledger.fyStart, today());
    EXPECT_GE(ledger.fyEnd, today());
    for (const auto &pay : ledger.pays) {
        EXPECT_GE(pay.payDate, ledger.fyStart);
        EXPECT_LE(pay.payDate, today());
    }
}

// Kiritimati is 25 hours ahead of Pago Pago: whatever the hour, the two zones are on different
// days, and the world moves to the day of the zone reported last.
TEST_F(DemoWorldTest, TheWorldIsOfTheDayOfTheZoneTheApplicationReports)
{
    // The day that the fixed moment falls on in the zone. At 14:00 UTC on the 1st it is already
    // the 2nd in Kiritimati, at 14 hours ahead, and still the 1st in Pago Pago, at 11 hours
    // behind.
    const auto dayIn = [](const char *zone) {
        return Fake::DemoWire::dayText(
                Fake::DemoZone::named(zone)->dayOf(TestSupport::ordinaryAfternoon));
    };
    // The day a goal's figures are of.
    const auto answersForTheDayIn = [&](const char *zone) {
        // The preview of a goal needs no stored goal and states the day its figures are of, which
        // makes it a way to ask the service what day it takes today to be.
        return body("POST", u"user/goals/plan-preview/"_s,
                    R"({"targetAmount": "100.00", "goalType": "savings"})")
                       .at("progress")
                       .at("asOf")
                == dayIn(zone);
    };
    // The first zone comes again at the end, so the world has to move on a day, back a day and on
    // again, and not only in one direction.
    for (const char *zone : {"Pacific/Kiritimati", "Pacific/Pago_Pago", "Pacific/Kiritimati"}) {
        SCOPED_TRACE(zone);
        body("PATCH", u"auth/user/"_s, QByteArray::fromStdString(json {{"timeZone", zone}}.dump()));
        EXPECT_TRUE(answersForTheDayIn(zone));
        // A transaction's moment is sent in UTC, whose day may be the zone's next one.
        const QTimeZone calendar(zone);
        // The query only serves to give the helper a first parameter; it filters nothing out. No
        // transaction may lie on a later day than the user's today, which is the mistake to expect
        // when the day moves back.
        for (const auto &transaction : transactions(u"offset=0"_s)) {
            const QDate day = QDateTime::fromString(transaction.transactionDate, Qt::ISODateWithMs)
                                      .toTimeZone(calendar)
                                      .date();
            // Ends the test at the first transaction that is too late, where a softer check could
            // repeat the same failure for each one in the list.
            ASSERT_LE(day.toString(Qt::ISODate).toStdString(), dayIn(zone))
                    << transaction.transactionDate.toStdString();
        }
    }
    // The request itself is answered as a success, but the zone stays as it was: the day is still
    // that of the zone reported last in the loop.
    body("PATCH", u"auth/user/"_s, R"({"timeZone": "Nowhere/Else"})");
    EXPECT_TRUE(answersForTheDayIn("Pacific/Kiritimati"))
            << "a zone no calendar knows changes nothing";
}

// The service names its own things in the language the application asks for; what it keys them
// by stays as it is.
TEST_F(DemoWorldTest, TheServiceNamesItsOwnThingsInTheLanguageAskedFor)
{
    // Asks the service's route directly instead of over HTTP, so the headers are exactly those
    // given here. With no language the header is left out altogether, which is a different case
    // from asking for English. value() throws when there is no answer, so a mistyped path cannot
    // pass unnoticed.
    const auto answer = [&](const char *path, std::optional<std::string> language) {
        std::vector<std::pair<std::string, std::string>> headers;
        if (language)
            headers.emplace_back("Accept-Language", *language);
        return json::parse(service.routeAnswer("GET", path, {}, headers).value().body);
    };
    // Each document is read three ways: without a language it must equal the English one, and in
    // Spanish it must differ. The language is asked for with a region, so matching es-ES to
    // Spanish is tested along the way.
    for (const char *path :
         {"bank/categories/", "user/gamification/", "user/challenges/available/",
          "user/challenges/active/", "user/marketplace/perks/", "user/gamification/current-quest/",
          "tax/status/", "tax/occupations/", "tax/expense-kinds/", "tax/refund-estimate/",
          "tax/worldwide-estimate/", "tax/pays/"}) {
        SCOPED_TRACE(path);
        EXPECT_EQ(answer(path, "en"), answer(path, std::nullopt));
        EXPECT_NE(answer(path, "es-ES"), answer(path, "en")) << "named in Spanish";
    }
    // The category is found by its value, which is the same in both languages, while only its
    // label is translated. Transactions and budgets refer to the value, so translating it would
    // break those links.
    const auto categories = answer("bank/categories/", "es").at("categories");
    const auto groceries
            = std::ranges::find(categories, json("Groceries"),
                                [](const json &category) { return category.at("value"); });
    ASSERT_NE(groceries, categories.end()) << "keyed as in English";
    EXPECT_EQ(groceries->at("label"), "Supermercado");

    // Takes the challenge out of the list by its slug, which also stays untranslated, so the same
    // search works for both languages.
    const auto takeaway = [&](const char *language) {
        const auto active = answer("user/challenges/active/", language);
        return *std::ranges::find(active, json("takeaway_cap"), [](const json &challenge) {
            return challenge.at("challengeSlug");
        });
    };
    // Only the word between the amounts changes. The amounts keep their dollar sign and decimal
    // point, so they are not formatted anew for Spanish.
    EXPECT_EQ(takeaway("en").at("progressLabel"), "$42.50 of $60.00");
    EXPECT_EQ(takeaway("es").at("progressLabel"), "$42.50 de $60.00");

    // A level reached brings its milestone badge, which counts the level in either language.
    body("POST", u"user/challenges/takeaway_cap/complete/"_s);
    // The badge is found by its id, which holds the number of the level and is the same in every
    // language; the description has to name that number too.
    const auto badges = answer("user/gamification/", "es").at("badges");
    const auto milestone = std::ranges::find(badges, json("level-5"),
                                             [](const json &badge) { return badge.at("id"); });
    ASSERT_NE(milestone, badges.end());
    EXPECT_EQ(milestone->at("description"), "Has alcanzado el nivel 5.");
}

// Every sentence the service writes for the user comes in the language asked for: its refusals,
// its summaries and the words of its notifications, trivia and consents, in the application's
// own Spanish terms.
TEST_F(DemoWorldTest, EachRoutesSentencesComeInTheLanguageAskedFor)
{
    // A request with pieces of the answer expected in each language. The English pieces must be
    // absent from the Spanish answer as well, so a sentence left untranslated is caught. A list
    // may be empty where nothing can be told apart, as for a key that both languages share.
    struct Case
    {
        const char *method;
        const char *path;
        std::string sent;
        std::vector<std::string> english;
        std::vector<std::string> spanish;
        std::vector<std::pair<std::string, std::string>> query = {};
        // Sent with the Spanish ask in place of `sent`, where a route takes what is sent once.
        std::string sentInSpanish = {};
        // The user whose session asks, where a route answers so for one user alone.
        std::string bearer = {};
    };
    // All the rows share one service and run from top to bottom, each asked first in English and
    // then in Spanish, so what they change stays changed. Sign-up comes before its confirmation
    // with the right code, and the newcomer's row of suggestions comes before the one that
    // connects the newcomer's bank. A row that alters the world belongs after those that rely on
    // the earlier state.
    const std::vector<Case> cases {
            {"GET",
             "bank/recurring-expenses/summary/",
             {},
             {"recurring charge to confirm."},
             {" cargo recurrente nuevo por confirmar."}},
            {"GET",
             "bank/recurring-expenses/",
             {},
             {"\"Rent\"", "\"Streaming\""},
             {"\"Alquiler\"", "\"Vivienda\"", "\"Series y películas\""}},
            {"GET",
             "bank/transactions/",
             {},
             {"\"categoryLabel\":\"Groceries\""},
             {"\"categoryLabel\":\"Supermercado\""}},
            // The window's label is a key the application words itself.
            {"GET", "bank/insights/daily/", {}, {}, {"\"windowLabel\":\"until payday\""}},
            {"GET", "bank/insights/safe-to-spend/", {}, {}, {"\"windowLabel\":\"until payday\""}},
            {"GET",
             "bank/cashflow/forecast/",
             {},
             {"Average monthly pay", "\"Groceries\"", "Everyday spending",
              "Northwind Logistics pay", "Low Rate Visa repayment"},
             {"Cobro mensual promedio", "pagos de deudas quincenales", "\"Supermercado\"",
              "Gastos del día a día", "Cobro de Northwind Logistics", "Pago de Low Rate Visa"}},
            {"GET", "user/period-overview/", {}, {"\"Salary\""}, {"\"Sueldo\"", "\"Intereses\""}},
            {"GET",
             "user/friend-groups/consent/",
             {},
             {"Compare progress with friends", "Not now"},
             {"Compara tu progreso con tus amigos", "Ahora no",
              "No se comparten montos, cuentas ni movimientos."}},
            {"GET",
             "user/challenges/trivia/today/",
             {},
             {"What is a sinking fund?"},
             {"¿Qué es un fondo de amortización?", "Un préstamo que pagas antes de tiempo"}},
            {"GET",
             "notifications/",
             {},
             {"Your weekly digest is ready", "Badge earned: First Goal"},
             {"Tu resumen semanal está listo", "Insignia obtenida: Primer objetivo",
              "que la semana pasada."}},
            {"GET", "user/onboarding/", {}, {"Connect your bank"}, {"Conecta tu banco"}},
            // The demo user has a goal of the first suggestion's name, which is not suggested.
            {"GET",
             "user/goals/suggestions/",
             {},
             {"Holiday", "Home deposit", "Spread the cost of your next trip"},
             {"\"Vacaciones\"", "\"Pago inicial de una casa\"", "Reparte el costo de tu próximo"}},
            {"GET",
             "user/goals/suggestions/",
             {},
             {"Emergency fund", "Three months of essentials"},
             {"\"Fondo de emergencia\"", "Tres meses de gastos esenciales"},
             {},
             {},
             "Bearer " + std::string(Fake::DemoNewcomer::accessToken)},
            {"GET",
             "user/onboarding/goals/",
             {},
             {"Save more", "Build a safety net", "Have three months of bills covered."},
             {"Ahorrar más", "Crear un colchón de seguridad", "Ten cubiertos tres meses"}},
            {"PUT",
             "user/onboarding/goals/",
             R"({"goals": ["pay_off_debt"]})",
             {"Pay off debt"},
             {"Saldar deudas"}},
            {"GET",
             "content/whats-new/",
             {},
             {"Pace alerts for budgets", "Set up alerts", "Faster bank sync"},
             {"Alertas de ritmo para presupuestos", "Configura las alertas",
              "Sincronización bancaria más rápida"}},
            {"GET",
             "shared-budgets/consent/",
             {},
             {"Share spending with your budget members", "I agree to share these transactions",
              "Not now"},
             {"Comparte tus gastos con los miembros", "Acepto compartir estos movimientos",
              "Ahora no"}},
            {"GET", "user/challenges/available/", {}, {"See spending"}, {"Ver gastos"}},
            {"GET",
             "user/charities/",
             {},
             {"Volunteers clearing plastic", "puts a meal on someone's table"},
             {"Voluntarios que limpian", "Cada $1 pone un plato", "\"Clean Coasts\""}},
            {"GET",
             "user/marketplace/my-perks/",
             {},
             {"Cashflow Forecast"},
             {"Previsión de flujo de caja"}},
            {"GET",
             "bank/regions/",
             {},
             {"New Zealand", "United Kingdom"},
             {"Nueva Zelanda", "Reino Unido", "\"code\":\"NZ\""}},
            {"GET",
             "account/deletion/status/",
             {},
             {"No account deletion is in progress."},
             {"No hay ninguna eliminación de cuenta en curso."}},
            {"POST",
             "user/challenges/takeaway_cap/enroll/",
             {},
             {"You have already joined this challenge."},
             {"Ya te uniste a este reto."}},
            {"POST",
             "user/budgets/",
             R"({"category": "Dining", "amount": "0", "periodType": "monthly"})",
             {"Enter an amount above zero"},
             {"Ingresa un monto mayor que cero, como"}},
            {"PUT",
             "bank/insights/safe-to-spend/settings/",
             R"({"bufferAmount": "lots"})",
             {"bufferAmount must be an amount"},
             {"bufferAmount debe ser un monto"}},
            {"PATCH",
             "user/budgets/budget-dining/",
             R"({"alertPoints": [0], "paceAlert": 1})",
             {"Alert points are whole percents", "Must be true or false."},
             {"Los puntos de alerta son porcentajes", "Debe ser true o false."}},
            {"PATCH",
             "user/budgets/budget-dining/",
             "[]",
             {"The alert changes must be"},
             {"Los cambios de las alertas deben"}},
            {"POST",
             "user/gamification/spend-coins/",
             "{}",
             {"and reason (text) are required."},
             {"Se requieren amount"}},
            {"POST",
             "user/marketplace/purchase/",
             "{}",
             {"perkId is required."},
             {"Se requiere perkId."}},
            {"POST",
             "user/donations/",
             "{}",
             {"charityId (text) and coins"},
             {"Se requieren charityId"}},
            {"POST",
             "user/challenges/trivia/answer/",
             "{}",
             {"questionId and answerIndex are"},
             {"Se requieren questionId y answerIndex."}},
            {"GET",
             "notifications/",
             {},
             {"must be a whole number, not"},
             {"debe ser un número entero, no"},
             {{"limit", "many"}}},
            {"POST",
             "notifications/mark-read/",
             "{}",
             {"ids must be a list"},
             {"ids debe ser una lista"}},
            {"POST",
             "user/goals/plan-preview/",
             R"({"targetAmount": "lots", "goalType": "savings", "deadline": "soon"})",
             {"Enter an amount such as", "Enter a day written"},
             {"Ingresa un monto como", "Ingresa un día escrito como aaaa-MM-dd."}},
            {"POST",
             "user/goals/",
             R"({"name": " ", "targetAmount": "9.00", "suggestDate": 1})",
             {"Give the goal a name.", "Must be true or false."},
             {"Ponle un nombre al objetivo.", "Debe ser true o false."}},
            {"POST",
             "user/goals/plan-preview/",
             R"({"targetAmount": "900.00", "goalType": "savings"})",
             {"You could reach it by", "Pick a day"},
             {"Podrías alcanzarlo para el", " de 20", "Elige un día para ver cuánto ahorrar."}},
            {"POST",
             "user/goals/plan-preview/",
             R"({"targetAmount": "900.00", "goalType": "savings", "suggestDate": true})",
             {"Save about", " a week to get there by "},
             {"Ahorra unos", " por semana para lograrlo para el "}},
            {"POST",
             "user/goals/plan-preview/",
             R"({"targetAmount": "9000000.00", "goalType": "savings", "deadline": "2099-01-01"})",
             {"You would need", "more than you keep"},
             {"Necesitarías", "más de lo que te queda cada mes", "1 de enero de 2099"}},
            {"POST",
             "user/goals/",
             "[]",
             {"The goal must be a JSON object."},
             {"El objetivo debe ser un objeto JSON."}},
            {"POST",
             "user/goals/plan-preview/",
             "[]",
             {"The goal must be a JSON object."},
             {"El objetivo debe ser un objeto JSON."}},
            {"PATCH",
             "user/goals/goal-3f2a/",
             "[]",
             {"The changes must be a JSON object."},
             {"Los cambios deben ser un objeto JSON."}},
            {"DELETE", "user/budgets/budget-none/", {}, {"Not found."}, {"No se encontró."}},
            {"PATCH",
             "bank/transactions/no-such-id/",
             R"({"category": "Dining"})",
             {"alwaysForMerchant must be true or false."},
             {"alwaysForMerchant debe ser true o false."}},
            {"PATCH",
             "bank/transactions/no-such-id/",
             R"({"category": 3})",
             {"category must be a category's name or null."},
             {"category debe ser el nombre de una categoría o null."}},
            {"PATCH",
             "bank/transactions/no-such-id/",
             R"({"category": "Dining", "alwaysForMerchant": false})",
             {"Not found."},
             {"No se encontró."}},
            {"POST",
             "user/budgets/",
             "[]",
             {"The budget must be a JSON object."},
             {"El presupuesto debe ser un objeto JSON."}},
            {"POST",
             "user/challenges/review_week/complete/",
             {},
             {"You have not joined this challenge."},
             {"No te has unido a este reto."}},
            {"POST",
             "connectors/handoff/redeem/",
             "{}",
             {"code must be the handoff code as text."},
             {"code debe ser el código de tu asistente como texto."}},
            {"POST",
             "connectors/handoff/redeem/",
             R"({"code": "NOPE99"})",
             {"This code is not valid or has expired."},
             {"Este código no es válido o caducó."}},
            {"PATCH",
             "notifications/preferences/no-such-id/",
             R"({"isEnabled": true})",
             {"Not found."},
             {"No se encontró."}},
            // Refusals worded around what was sent.
            {"GET",
             "bank/transactions/",
             {},
             {R"(\"limit\" must be a whole number of at least 1, not \"many\")"},
             {R"(\"limit\" debe ser un número entero de al menos 1, no \"many\")"},
             {{"limit", "many"}}},
            {"GET",
             "user/period-overview/",
             {},
             {R"(must be weekly, fortnightly or monthly, not \"yearly\")"},
             {R"(\"period_type\" debe ser weekly, fortnightly o monthly, no \"yearly\")"},
             {{"period_type", "yearly"}}},
            {"GET",
             "tags/summary/",
             {},
             {R"(\"from_date\" must be a day written yyyy-MM-dd, not \"soon\")"},
             {R"(\"from_date\" debe ser un día escrito aaaa-MM-dd, no \"soon\")"},
             {{"from_date", "soon"}}},
            {"GET",
             "user/budgets/budget-dining/transactions/",
             {},
             {"must be a day written yyyy-MM-dd"},
             {R"(\"period_start\" debe ser un día escrito aaaa-MM-dd, no \"soon\")"},
             {{"period_start", "soon"}}},
            // Sign-in, sign-up and the session.
            {"POST",
             "auth/refresh/",
             R"({"refreshToken": "never-given"})",
             {"Given token not valid for any token type"},
             {"El token no es válido para ningún tipo de token"}},
            {"POST",
             "auth/login/",
             R"({"email": "demo@orvanta.example", "password": "not-it"})",
             {"Incorrect e-mail or password."},
             {"El correo o la contraseña no son correctos."}},
            {"POST",
             "auth/login/verify/",
             R"({"challengeId": "otp_demo_4f1c9a", "code": "999999"})",
             {"That code is not right."},
             {"Ese código no es correcto."}},
            {"POST",
             "accounts/signup/verify/",
             R"({"code": "000000"})",
             {"That code is not valid or has expired."},
             {"Ese código no es válido o caducó."}},
            {"GET",
             "bank/widgets/summary/",
             {},
             {"Invalid widget token."},
             {"El token del widget"}},
            // What sign-up, its confirmation and a bank's consent tell of their success.
            {"POST",
             "accounts/signup/",
             R"({"email": "ada@example.org", "password": "secret-12", "first_name": "Ada",
                 "last_name": "Quinn"})",
             {"We sent you an e-mail to confirm your address."},
             {"Te enviamos un correo para confirmar tu dirección."},
             {},
             R"({"email": "ana@example.org", "password": "secret-12", "first_name": "Ana",
                 "last_name": "Quinn"})"},
            {"POST",
             "accounts/signup/verify/",
             R"({"code": "482913"})",
             {"Email verified."},
             {"Correo verificado."}},
            {"POST",
             "bank/callback/",
             R"({"params": {"code": "demo-consent-7c1e"}})",
             {"Your bank is connected."},
             {"Tu banco está conectado."},
             {},
             {},
             "Bearer " + std::string(Fake::DemoNewcomer::accessToken)},
            // What a refusal says of each field sent.
            {"POST",
             "accounts/signup/",
             R"({"email": " ", "password": "orvanta-demo"})",
             {"This field may not be blank.", "This field is required."},
             {"Este campo no puede estar vacío.", "Este campo es obligatorio."}},
            {"POST",
             "auth/password/change/",
             R"({"currentPassword": "orvanta-demo", "newPassword": "password123"})",
             {"This password is too common."},
             {"Esta contraseña es demasiado común."}},
            {"PUT",
             "user/onboarding/goals/",
             R"({"goals": ["no-such-goal"]})",
             {"Choose among the goals offered."},
             {"Elige entre los objetivos ofrecidos."}},
    };
    // Sends a row's request directly to the route in the language given. The body is a parameter
    // of its own and not read from the row, because the Spanish request may send another one.
    const auto answer = [&](const Case &testCase, const std::string &sent, const char *language) {
        std::vector<std::pair<std::string, std::string>> headers {{"Accept-Language", language}};
        // The header is added only for rows that name a session; the rest are asked without any
        // authorisation header.
        if (!testCase.bearer.empty())
            headers.emplace_back("Authorization", testCase.bearer);
        return service.routeAnswer(testCase.method, testCase.path, sent, headers, testCase.query)
                .value()
                .body;
    };
    for (const auto &testCase : cases) {
        SCOPED_TRACE(std::string(testCase.method) + " " + testCase.path);
        // The English request always goes first. Where a request can be made only once, as a
        // sign-up with a given address, the Spanish one would meet a refusal instead of the
        // success, which is why such a row brings a second body.
        const auto english = answer(testCase, testCase.sent, "en-AU");
        // An empty second body means that the same one is sent again. The language asked for is
        // Latin American Spanish with plain Spanish as the next choice, so the service has to make
        // its Spanish out of either.
        const auto spanish = answer(
                testCase, testCase.sentInSpanish.empty() ? testCase.sent : testCase.sentInSpanish,
                "es-419,es;q=0.9");
        // Each piece is looked for in both answers: it has to be in the English one and must not
        // be in the Spanish one. Only the first 400 characters are printed on a failure, since
        // some of the documents are long.
        for (const auto &text : testCase.english) {
            EXPECT_NE(english.find(text), std::string::npos)
                    << text << " in " << english.substr(0, 400);
            EXPECT_EQ(spanish.find(text), std::string::npos) << text;
        }
        for (const auto &text : testCase.spanish)
            EXPECT_NE(spanish.find(text), std::string::npos)
                    << text << " in " << spanish.substr(0, 400);
    }
}

// The goals the service suggests come in the language asked for, on their own route alone: a goal
// of the user's own keeps the name she gave it, though it is a suggestion's, and a suggestion
// taken in one language is not suggested again in the other.
TEST_F(DemoWorldTest, ASuggestedGoalIsWordedInTheLanguageButAUsersGoalKeepsItsName)
{
    // Requires success and parses strictly: unlike the fixture's body(), a text that is no JSON
    // throws here. The body is optional, since only the creation of the goal sends one.
    const auto answer = [&](const char *method, const char *path, const char *language,
                            std::string sent = {}) {
        const auto answered = service.routeAnswer(method, path, std::move(sent),
                                                  {{"Accept-Language", language}});
        EXPECT_LT(answered.value().status, 300) << path;
        return json::parse(answered.value().body);
    };
    // Keeps the order in which the names are listed, so the comparisons below also fix the order
    // of the goals and of the suggestions.
    const auto names = [](const json &listed) {
        std::vector<std::string> named;
        for (const auto &each : listed)
            named.push_back(each.at("name"));
        return named;
    };
    using Names = std::vector<std::string>;
    // Asked in Spanish, the user's own goals still have their English names, while the suggestions
    // on the next route are translated. The suggestion of an emergency fund is missing there
    // because the user already has a goal of that name.
    EXPECT_EQ(names(answer("GET", "user/goals/", "es").at("results")),
              (Names {"Emergency fund", "New laptop", "Trip to Lisbon"}));
    EXPECT_EQ(names(answer("GET", "user/goals/suggestions/", "es")),
              (Names {"Vacaciones", "Pago inicial de una casa"}));

    // The name is written in lower case, unlike the suggestion. It still counts as the suggestion
    // taken, and in both languages: Holiday is gone from the English list although no goal is
    // called that.
    answer("POST", "user/goals/", "es",
           R"({"name": "vacaciones", "targetAmount": "1800.00", "goalType": "savings",
               "suggestDate": false})");
    EXPECT_EQ(names(answer("GET", "user/goals/suggestions/", "en")), (Names {"Home deposit"}));
    EXPECT_EQ(names(answer("GET", "user/goals/suggestions/", "es")),
              (Names {"Pago inicial de una casa"}));
    const auto goals = names(answer("GET", "user/goals/", "en").at("results"));
    EXPECT_NE(std::ranges::find(goals, "vacaciones"), goals.end()) << "named as the user named it";
}

// The plan is worked out from the figures sent and the ledger: what the user keeps each month
// decides whether a deadline is realistic, and a goal without a day gets the suggested one.
TEST_F(DemoWorldTest, AGoalPlanPreviewFollowsTheFiguresSent)
{
    // Fills in what every request needs. The kind of goal is always set, but the wish for a
    // suggested date is added only where the caller gave none, since emplace() leaves an existing
    // key alone; the later call that asks for a suggestion relies on this.
    const auto preview = [&](json sent) {
        sent["goalType"] = "savings";
        sent.emplace("suggestDate", false);
        return body("POST", u"user/goals/plan-preview/"_s, QByteArray::fromStdString(sent.dump()));
    };
    const auto inDays = [](int count) {
        return QDate::fromString(today(), Qt::ISODate)
                .addDays(count)
                .toString(Qt::ISODate)
                .toStdString();
    };
    // A first preview is made only to learn what the user keeps each month. The targets below are
    // multiples of it, so the expected results hold whatever the ledger's income and spending come
    // to.
    const auto spare = Fake::DemoWire::centsOf(preview({{"targetAmount", "1000.00"}})
                                                       .at("plan")
                                                       .at("spare")
                                                       .at("perMonth")
                                                       .get<std::string>());
    // With nothing to spare, no deadline would be realistic and the target made from the figure
    // would not be above zero, so the cases below would have no meaning.
    ASSERT_TRUE(spare && *spare > 0) << "the ledger's pay covers its spending";
    // Six months of what is kept. Spread over 730 days it needs about a quarter of the monthly
    // amount; squeezed into 30 days it needs about six times as much. With 400.00 to spare the
    // target is 2400.00, which takes about 100.00 a month in the first case and about 2400.00 in
    // the second.
    const auto within = Fake::DemoWire::moneyText(*spare * 6);
    // Each status of the plan that can be reached from the figures sent has a case. For the goal
    // that is already reached, the target is kept to 1.00 and the goal is tied to an account,
    // whose balance counts as saved.
    const struct
    {
        const char *name;
        json sent;
        const char *status;
    } cases[] = {
            {"half a year's saving in two years",
             {{"targetAmount", within}, {"deadline", inDays(730)}},
             "realistic"},
            {"half a year's saving in a month",
             {{"targetAmount", within}, {"deadline", inDays(30)}},
             "not_realistic"},
            {"no day", {{"targetAmount", within}}, "no_date"},
            {"already saved on its account",
             {{"targetAmount", "1.00"}, {"accountId", "5a9d1f38-2e6c-47b0-b3a4-c8e7d6f1a952"}},
             "reached"},
    };
    for (const auto &testCase : cases) {
        SCOPED_TRACE(testCase.name);
        const auto answer = preview(testCase.sent);
        EXPECT_EQ(answer.at("plan").at("status"), testCase.status);
        // The expected target is read into cents and written out again, so it is compared in the
        // service's own notation whatever the request looked like.
        EXPECT_EQ(answer.at("progress").at("target"),
                  Fake::DemoWire::moneyText(*Fake::DemoWire::centsOf(
                          testCase.sent.at("targetAmount").get<std::string>())));
        // Only the cases with a deadline have a day to be repeated in the plan; asking for the key
        // in the others would throw.
        if (testCase.sent.contains("deadline")) {
            EXPECT_EQ(answer.at("plan").at("targetDate"), testCase.sent.at("deadline"));
        }
    }
    // Asked to suggest, the plan takes the suggested day as its target day. That day may not lie
    // before the earliest realistic one, and the two are compared as ISO texts, in which
    // alphabetical order is the order of days.
    const auto suggested = preview({{"targetAmount", within}, {"suggestDate", true}}).at("plan");
    EXPECT_EQ(suggested.at("targetDate"), suggested.at("suggestedDate"));
    EXPECT_EQ(suggested.at("status"), "realistic") << "the suggested day can be reached";
    EXPECT_LE(suggested.at("earliestRealisticDate").get<std::string>(),
              suggested.at("suggestedDate").get<std::string>());

    // 364 days are exactly 52 weeks, so with nothing saved yet 2600.00 comes to 50.00 a week and
    // 5200.00 to 100.00. The comparison below allows one cent, since each weekly amount is rounded
    // on its own.
    const auto weekly = [&](const char *target) {
        return *Fake::DemoWire::centsOf(
                preview({{"targetAmount", target}, {"deadline", inDays(364)}})
                        .at("plan")
                        .at("required")
                        .at("perWeek")
                        .get<std::string>());
    };
    EXPECT_NEAR(double(weekly("5200.00")), 2.0 * double(weekly("2600.00")), 1.0)
            << "twice the target, twice the saving";
    // The amount is the one figure that cannot be left out. Here the kind of goal is sent alone,
    // past the helper above, and is refused.
    EXPECT_EQ(
            client.send("POST", u"user/goals/plan-preview/"_s, R"({"goalType": "savings"})").status,
            400);
}

TEST(DemoLedgerAtScale, AHistoryOfTheSizeAskedFor)
{
    using namespace std::chrono;
    // The ledger is built directly, without a service. Its second argument asks for a number of
    // transactions, which is met only to within 500, because the history is made up of whole
    // patterns of spending and not cut at an exact count.
    const auto day = floor<days>(TestSupport::ordinaryAfternoon);
    const Fake::DemoLedger ledger(day, 10'000);
    EXPECT_NEAR(double(ledger.transactions().size()), 10'000.0, 500.0);
    EXPECT_EQ(ledger.lastDay(), day);
    // The newest transaction stands at the front, so the first one has to fall on the ledger's
    // last day however long the history reaches back.
    EXPECT_EQ(floor<days>(ledger.transactions().front().at), day);
}

TEST(DemoLedgerZones, TheYearIsWrittenOnTheUsersOwnClockAndEndsAtItsMoment)
{
    using namespace std::chrono;
    // In December it is summer time in Sydney and winter time in New York, so the three names
    // cover a zone ahead of UTC, one behind it and UTC itself, with and without summer time.
    const sys_days day = 2026y / December / 20;
    for (const char *name : {"UTC", "America/New_York", "Australia/Sydney"}) {
        SCOPED_TRACE(name);
        const auto zone = Fake::DemoZone::named(name).value();
        // The third argument is the moment at which the ledger ends. The greatest possible moment
        // cuts nothing off, so this ledger holds the whole of its last day; the one made further
        // down, with noon in its place, is compared with it.
        const Fake::DemoLedger ledger(day, 0, sys_seconds::max(), zone);
        // Every transaction states its day as well as its moment, and the two must agree on the
        // zone's own calendar. A purchase late in the evening in New York falls on the next day in
        // UTC, so a ledger written in UTC would fail here.
        for (const auto &transaction : ledger.transactions())
            ASSERT_EQ(zone.dayOf(transaction.at), transaction.day) << transaction.id;
        // The list is newest first, so this finds the latest pay. Its moment is then expected at
        // the same local time in every zone, which is a different instant in each.
        const auto pay
                = std::ranges::find(ledger.transactions(), std::string(Fake::DemoLedger::payer),
                                    &Fake::DemoLedger::Transaction::merchant);
        ASSERT_NE(pay, ledger.transactions().end());
        EXPECT_EQ(pay->at, zone.momentOf(pay->day, 2h + 15min)) << "the salary lands at 02:15";

        // Noon in the zone, not in UTC. Nothing may come after it, and the ledger must be shorter
        // than that of the full day, which shows that the cut removed something.
        const auto noon = zone.momentOf(day, 12h);
        const Fake::DemoLedger morning(day, 0, noon, zone);
        EXPECT_LE(morning.transactions().front().at, noon);
        EXPECT_LT(morning.transactions().size(), ledger.transactions().size());
    }
    // A name no calendar knows gives no zone at all, while making a service's time from such a
    // name throws. The first leaves the choice to the caller and the second stops before a service
    // could run in the wrong zone.
    EXPECT_FALSE(Fake::DemoZone::named("Nowhere/Else"));
    EXPECT_THROW(Fake::DemoTime::stoppedAt(TestSupport::ordinaryAfternoon, "Nowhere/Else"),
                 std::invalid_argument)
            << "a service is never made in a zone no calendar knows";
}

// The cash-flow forecast takes a bill due today that is not charged yet as money still to go,
// today, and goes on from the balance it leaves; once charged, it is in the balance already.
TEST(DemoLedgerZones, ABillDueTodayIsInTheForecastUntilItIsCharged)
{
    using namespace std::chrono;
    // The forecast gives its figures as JSON numbers and not as text, so they are rounded to whole
    // cents before they are added and compared. Summing the doubles themselves could miss equality
    // by a tiny fraction.
    const auto cents = [](const json &figure) {
        return std::llround(figure.get<double>() * 100);
    };
    // The ledger's last day is the day the rent falls due, so the only thing that decides whether
    // it has been charged is the time of day.
    const sys_days rentDay = 2027y / January / 1;
    for (const auto zoneName : {"UTC", "Pacific/Auckland"}) {
        const auto zone = Fake::DemoZone::named(zoneName).value();
        // Five seconds after midnight the rent is still to go; at 23:00 it has been charged. Both
        // are local times, turned into moments of each zone.
        for (const auto &[timeOfDay, stillToGo] :
             {std::pair(seconds(5), true), std::pair(seconds(23h), false)}) {
            SCOPED_TRACE(std::string(zoneName) + (stillToGo ? ", before the charge" : ", after"));
            const Fake::DemoLedger ledger(rentDay, 0, zone.momentOf(rentDay, timeOfDay), zone);
            const auto forecast = Fake::DemoInsights::cashflowForecast(ledger);
            // Adds up everything that is still to go today and not the rent alone, because the
            // balance checked below is reduced by all of it. An event without a date is read as an
            // empty text and so is passed over.
            qint64 goingToday = 0;
            bool rentToday = false;
            for (const auto &event : forecast.at("cashGoing").at("breakdown")) {
                if (event.value("date", "") != "2027-01-01")
                    continue;
                goingToday += cents(event.at("amount"));
                rentToday = rentToday || event.at("label") == "Rent";
            }
            EXPECT_EQ(rentToday, stillToGo);
            // The daily forecast begins with tomorrow; today appears only through what is still to
            // go.
            const auto &tomorrow = forecast.at("forecast").at(0);
            EXPECT_EQ(tomorrow.at("date"), "2027-01-02");
            // Tomorrow's balance is the cash of now, less what still goes today, plus tomorrow's
            // income, less tomorrow's spending. With 1000.00 now, 400.00 of rent to go and 50.00
            // spent tomorrow it is 550.00. After the charge the 400.00 is already out of the cash
            // of now, so subtracting it again would count it twice.
            EXPECT_EQ(cents(tomorrow.at("balance")),
                      cents(forecast.at("cashNow").at("total")) - goingToday
                              + cents(tomorrow.at("cashIn")) - cents(tomorrow.at("cashOut")));
        }
    }
}

// A service left running past the user's midnight: what its documents tell of the past and the
// days they count down to keep their days, the days of today (the ledger's, the day's daily
// challenges) move on, a challenge under way keeps the days it was told with, and what the user
// did stays done.
TEST(DemoWorldClock, ThePastKeepsItsDaysAndTodayMovesOnAtTheUsersMidnight)
{
    using namespace std::chrono;
    const sys_days firstDay = 2026y / December / 19;
    // Ten minutes before midnight, so that moving the clock on by 20 minutes crosses into the next
    // day without any other boundary being passed.
    MovableClock clock(sys_seconds(firstDay) + 23h + 50min);
    FakeService service(clock.demoTime());
    service.start();
    DemoClient client(service);
    // Sends a request to the running service and notes any status of 300 or more as a failure. The
    // service stays the same one throughout the test; only its clock moves.
    const auto received
            = [&](const QByteArray &method, const char *path, const QByteArray &sent = {}) {
                  const auto answer = client.send(method, QString::fromUtf8(path), sent);
                  EXPECT_LT(answer.status, 300) << path << ": " << answer.body.toStdString();
                  return json::parse(answer.body.toStdString(), nullptr, false);
              };
    // Finds an entry by whichever key identifies it in that list and gives null if there is none.
    // Asking a null for a field with value() throws, so an entry that has vanished fails the test
    // instead of being compared as an absent date.
    const auto withId = [](const json &list, const char *key, const char *id) {
        const auto found
                = std::ranges::find(list, json(id), [&](const json &each) { return each.at(key); });
        return found == list.end() ? json() : *found;
    };
    // A day told by one of the documents, the route that tells it, and how to read it from there.
    // The expected day is written relative to today and placed on the calendar when the case is
    // checked.
    struct Case
    {
        const char *what;
        QByteArray method;
        const char *path;
        std::function<json(const json &)> read;
        const char *day;
        // Placed from the day the world began, not from today.
        bool lived;
    };
    // Most of these are days of the past or deadlines already promised, which have to stand still.
    // The daily trivia and the ledger are the ones that belong to today and so have to move with
    // it.
    const std::vector<Case> cases {
            {"the daily trivia", "GET", "user/challenges/active/",
             [&](const json &list) {
                 return withId(list, "challengeSlug", "daily_trivia").value("expiresAt", json());
             },
             "{{today}}T23:59:59Z", false},
            {"an event of the inbox", "GET", "notifications/",
             [&](const json &page) {
                 return withId(page.at("results"), "id", "ntf_8fc771").value("createdAt", json());
             },
             "{{today-1}}T18:22:05Z", true},
            {"a goal's deadline", "GET", "user/goals/",
             [&](const json &page) {
                 return withId(page.at("results"), "id", "goal-3f2a").value("deadline", json());
             },
             "{{today+240}}", true},
            {"a badge earned", "GET", "user/gamification/",
             [&](const json &profile) {
                 return withId(profile.at("badges"), "id", "first-goal").value("earnedAt", json());
             },
             "{{today-2}}", true},
            {"a perk held", "GET", "user/marketplace/perks/",
             [&](const json &perks) {
                 return withId(perks, "id", "cashflow_forecast_7d").value("expiresAt", json());
             },
             "{{today+4}}T12:00:00Z", true},
            {"the savings quest", "GET", "user/gamification/current-quest/",
             [](const json &quest) { return quest.value("deadline", json()); }, "{{today+45}}",
             true},
            {"a friend group's board", "GET", "user/friend-groups/group-flat/",
             [](const json &board) { return board.value("periodStart", json()); }, "{{today-3}}",
             true},
            {"a donation made", "GET", "user/donations/history/",
             [](const json &history) {
                 return history.at("results").at(0).value("createdAt", json());
             },
             "{{today-6}}T10:30:00.123456Z", true},
            {"an offer of a route table", "GET", "advance/offer/",
             [](const json &offer) { return offer.value("expiresAt", json()); },
             "{{today+5}}T23:59:59Z", true},
            {"news of a route table", "GET", "content/whats-new/",
             [&](const json &page) {
                 return withId(page.at("results"), "id", "wn-0142").value("publishedAt", json());
             },
             "{{today-9}}T09:00:00Z", true},
            {"a passkey's last use", "GET", "auth/passkeys/",
             [&](const json &list) {
                 return withId(list.at("passkeys"), "id", "pk_1f04b3").value("lastUsedAt", json());
             },
             "{{today-1}}T23:05:47Z", true},
            {"a charge handed over", "GET", "bank/recurring-expenses/",
             [&](const json &page) {
                 return withId(page.at("results"), "label", "Car insurance")
                         .value("nextExpected", json());
             },
             "{{today+9}}", true},
            {"the ledger", "POST", "user/goals/plan-preview/",
             [](const json &preview) { return preview.at("progress").value("asOf", json()); },
             "{{today}}", false},
    };
    // Reads every case anew and places its expected day from one of two starting points: the first
    // day for what was already lived or promised, the day passed in for what belongs to today. On
    // the first day the two are the same; after midnight they part.
    const auto readAll = [&](sys_days day) {
        for (const auto &each : cases) {
            SCOPED_TRACE(each.what);
            // Only the goal preview is asked for with POST, so the body of a goal can be chosen by
            // the method alone.
            const auto sent = each.method == "POST"
                    ? QByteArray(R"({"targetAmount": "100.00", "goalType": "savings"})")
                    : QByteArray();
            EXPECT_EQ(each.read(received(each.method, each.path, sent)),
                      Fake::DemoData::placeDays(each.day, each.lived ? firstDay : day));
        }
    };
    // The changes are made before the first reading because some cases depend on them: the
    // redeemed code brings in the charges, and the completed trivia allows the test to see later
    // whether a new day brings a new one.
    received("PATCH", "auth/user/", R"({"timeZone": "UTC"})");
    received("POST", "connectors/handoff/redeem/", R"({"code": "ABCD23"})");
    received("POST", "user/challenges/daily_trivia/complete/");
    readAll(firstDay);

    const auto takeaway = [&] {
        return withId(received("GET", "user/challenges/active/"), "challengeSlug", "takeaway_cap");
    };
    // The whole challenge is kept as it is told before midnight, to be compared in full
    // afterwards. The day it was joined is placed three days before the first day.
    const auto underWay = takeaway();
    EXPECT_EQ(underWay.value("enrolledAt", json()),
              Fake::DemoData::placeDays("{{today-3}}T00:00:00Z", firstDay));

    const auto offerStatus = [&] {
        return received("GET", "advance/offer/").value("status", json());
    };
    EXPECT_EQ(offerStatus(), "available");
    // The fallback of -1 is a number no countdown is expected to reach, so a missing field fails
    // the comparison and is not mistaken for a quest that ends today.
    const auto questDaysLeft = [&] {
        return received("GET", "user/gamification/current-quest/").value("daysRemaining", -1);
    };
    EXPECT_EQ(questDaysLeft(), 45);

    // From 23:50 to 00:10 of the next day. The readings are repeated with the new day as today,
    // while everything lived keeps being placed from the first day.
    clock.advance(20min);
    readAll(firstDay + days(1));
    EXPECT_EQ(takeaway(), underWay) << "its countdown falls by one each day";
    // The quest's deadline stays where it was, 45 days after the first day, so a day later 44 are
    // left. The deadline itself is among the cases that must not move.
    EXPECT_EQ(questDaysLeft(), 44) << "the quest's countdown falls by one each day";
    EXPECT_EQ(offerStatus(), "available") << "the offer lasts until its expiry";
    // Now ten past midnight on the sixth day after the first. The offer ran out at 23:59:59 on the
    // fifth, some ten minutes earlier, so its status has to follow from the clock.
    clock.advance(days(5));
    EXPECT_EQ(takeaway().value("status", json()), "expired") << "a challenge ends";
    EXPECT_EQ(offerStatus(), "expired") << "an offer ends";
    // The trivia was completed on the first day. That it is active again shows the completion
    // belonged to that day's challenge and not to the ones that follow.
    const auto trivia
            = withId(received("GET", "user/challenges/active/"), "challengeSlug", "daily_trivia");
    EXPECT_EQ(trivia.value("status", json()), "active")
            << "the new day's trivia is still to answer";
    // The code is accepted a second time but brings nothing new, because its charges are already
    // among the recurring ones; importing them again would list each of them twice.
    EXPECT_EQ(received("POST", "connectors/handoff/redeem/", R"({"code": "ABCD23"})")
                      .value("imported", -1),
              0)
            << "the charges handed over yesterday are tracked";
    // A charge whose day has passed is next expected a period after it: a week, a fortnight or a
    // month, from the day it was handed over on.
    const struct
    {
        // How many days after the first day the list is read, followed by the day each charge is
        // then next expected on, still counted from the first day.
        int daysOn;
        const char *carInsurance;
        const char *swimmingLessons;
        const char *tutoring;
    } handedOver[] {
            {6, "{{today+9}}", "{{today+18}}", "{{today+9}}"},
            {10, "{{today+40}}", "{{today+18}}", "{{today+16}}"},
    };
    // On the 6th day car insurance is due on day 9, which is ahead. On the 10th it has passed and
    // moves on by a month: from 28 December to 28 January, 31 days later, which is day 40.
    // Tutoring moves by a week, from day 9 to day 16, and the swimming lessons on day 18 are still
    // ahead in both rows.
    for (const auto &later : handedOver) {
        SCOPED_TRACE(later.daysOn);
        clock.set(sys_seconds(firstDay + days(later.daysOn)) + 10min);
        const auto charges = received("GET", "bank/recurring-expenses/").at("results");
        for (const auto &[label, day] : {std::pair("Car insurance", later.carInsurance),
                                         std::pair("Swimming lessons", later.swimmingLessons),
                                         std::pair("Tutoring", later.tutoring)}) {
            SCOPED_TRACE(label);
            EXPECT_EQ(withId(charges, "label", label).value("nextExpected", json()),
                      Fake::DemoData::placeDays(day, firstDay));
        }
    }
}

// A service left running while the user lives on: what they changed a minute before their
// midnight, and every transaction they had seen, are there as they were after it and after the
// nights that follow, in a month that closed that night and in zones on both sides of UTC; the
// ledger only grows at its end.
TEST(DemoWorldClock, WhatWasLivedAndChangedOutlivesTheUsersMidnights)
{
    using namespace std::chrono;
    for (const char *zoneName : {"Pacific/Auckland", "America/Los_Angeles", "UTC"}) {
        SCOPED_TRACE(zoneName);
        // A minute before midnight on the last day of the year, in each zone's own time. In
        // Auckland that is before noon of the same day in UTC, and in Los Angeles it is already
        // the next morning, so a service that changed days at UTC's midnight would fail in both.
        const auto zone = Fake::DemoZone::named(zoneName).value();
        const sys_days lastOfYear = 2026y / December / 31;
        MovableClock clock(zone.momentOf(lastOfYear, 23h + 59min));
        FakeService service(clock.demoTime(zone));
        service.start();
        DemoClient client(service);
        const auto received
                = [&](const QByteArray &method, const QString &path, const QByteArray &sent = {}) {
                      const auto answer = client.send(method, path, sent);
                      EXPECT_LT(answer.status, 300)
                              << path.toStdString() << ": " << answer.body.toStdString();
                      return json::parse(answer.body.toStdString(), nullptr, false);
                  };
        // A round-up is invested when it has settled, days after its purchase; nothing else of
        // a transaction changes unless the user changes it.
        const auto ledger = [&] {
            // Reads the whole ledger in one page. The field that changes by itself is taken out,
            // so two readings can be compared for equality; a transaction without a round-up has
            // no object there to take it from.
            auto transactions = received("GET", u"bank/transactions/?limit=5000"_s).at("results");
            for (auto &transaction : transactions) {
                if (transaction.at("roundup").is_object())
                    transaction["roundup"].erase("invested");
            }
            return transactions;
        };
        const auto withId = [](const json &list, const json &id) {
            const auto found
                    = std::ranges::find(list, id, [](const json &each) { return each.at("id"); });
            return found == list.end() ? json() : *found;
        };
        // Reports the zone that the service already runs in, as the application would, so the
        // user's day and the service's day turn at the same midnight.
        received("PATCH", u"auth/user/"_s,
                 QByteArray::fromStdString(json {{"timeZone", zoneName}}.dump()));
        // Read before any change, to choose the purchases from and to count them. The reading that
        // later ones are compared with is taken after the changes.
        const auto before = ledger();
        // Purchases in no shared budget yet.
        const auto purchaseOf = [&](const char *category, std::size_t skip) {
            // Gives the id of a matching purchase after passing over a number of them. The counter
            // stands last in the condition, so only purchases that meet all the rest use it up:
            // with 1, the first match lowers it to 0 and the second is returned. Null means there
            // were too few.
            for (const auto &transaction : before) {
                if (transaction.at("category") == category
                    && transaction.at("transactionType") == "debit"
                    && transaction.at("sharedBudgetId").is_null() && skip-- == 0)
                    return transaction.at("id");
            }
            return json();
        };
        // Three different purchases, so each change can be followed on a transaction of its own.
        // Two come from the same category, and the number passed over keeps them apart.
        const auto recategorised = purchaseOf("Groceries", 0);
        const auto linked = purchaseOf("Groceries", 1);
        const auto tagged = purchaseOf("Dining", 0);
        ASSERT_FALSE(recategorised.is_null() || linked.is_null() || tagged.is_null());
        const auto id = [](const json &value) {
            return QString::fromStdString(value.get<std::string>());
        };
        // A category, a tag, a link to a shared budget, a challenge, a budget, a goal, a pay and a
        // confirmed charge: one change of each kind is made in the last minute of the day, and
        // each is looked for again after every later move of the clock.
        received("PATCH", u"bank/transactions/%1/"_s.arg(id(recategorised)),
                 R"({"category": "Shopping", "alwaysForMerchant": false})");
        received("POST", u"tags/tag-1/transactions/%1/"_s.arg(id(tagged)));
        received("POST", u"shared-budgets/sb-household/links/"_s,
                 QByteArray::fromStdString(json {{"transactionId", linked}}.dump()));
        received("POST", u"user/challenges/review_week/enroll/"_s);
        received("POST", u"user/budgets/"_s,
                 R"({"category": "Health", "amount": "80.00", "periodType": "monthly"})");
        received("POST", u"user/goals/"_s,
                 R"({"name": "Bike", "targetAmount": "900.00", "goalType": "savings",
                     "suggestDate": false})");
        received("POST", u"tax/pays/"_s,
                 QByteArray::fromStdString(json {{"payDate", "2026-12-31"},
                                                 {"grossAmount", "512.40"},
                                                 {"employer", "Weekend Cafe"}}
                                                   .dump()));
        // The id of a charge the demo world starts with; it is fixed in the data, so it can be
        // named here and found again after the change.
        const QString cloudStorage = u"8d5a3f71-e6c2-4b9d-a4f8-7e2b5c0d9a63"_s;
        received("POST", u"bank/recurring-expenses/%1/confirm/"_s.arg(cloudStorage));
        // The state to be kept: the ledger with the changes in it. None of them adds or removes a
        // transaction, so the number is the same as before.
        const auto changed = ledger();
        ASSERT_EQ(changed.size(), before.size());
        // The moment of the last change, written as the service writes its moments. Everything the
        // ledger gains later has to be newer than this.
        const auto changedAt = Fake::DemoWire::momentText(clock.now());

        // The first minute of the new year, of its second day, and the last of its third.
        for (const auto &[day, timeOfDay] : {std::pair(lastOfYear + days(1), minutes(1)),
                                             std::pair(lastOfYear + days(2), minutes(1)),
                                             std::pair(lastOfYear + days(3), 23h + 59min)}) {
            // The service is not restarted for the new day; only its clock jumps. Each step is a
            // day or more on from the last, so a change that survived the first night could still
            // be lost in a later one.
            clock.set(zone.momentOf(day, timeOfDay));
            SCOPED_TRACE(Fake::DemoWire::momentText(clock.now()));
            const auto after = ledger();
            // A minute after midnight there may be nothing new yet, so equal sizes are allowed; by
            // the end of the third day there has to be something.
            ASSERT_GE(after.size(), changed.size());
            if (day == lastOfYear + days(3))
                EXPECT_GT(after.size(), changed.size()) << "the days lived since have purchases";
            // Newest first: what was drawn before stands at the end, in its order.
            const auto kept
                    = json(std::vector(after.end() - std::ptrdiff_t(changed.size()), after.end()));
            EXPECT_EQ(kept, changed) << "a day already lived was drawn again";
            // The entries in front of the kept ones are those added since. With 700 entries before
            // and 703 now, these are the first 3. Their dates are compared as text, which orders
            // moments that are all written alike in UTC.
            for (auto added = after.begin(); added != after.end() - std::ptrdiff_t(changed.size());
                 ++added)
                EXPECT_GT(added->at("transactionDate").get<std::string>(), changedAt);
            // The comparison above already covers these three changes as part of the whole ledger.
            // Checking them singly names the one that was lost and makes sure each was there to
            // begin with.
            EXPECT_EQ(withId(after, recategorised).value("category", json()), "Shopping");
            EXPECT_EQ(withId(after, tagged).at("tags").size(), 1u);
            EXPECT_EQ(withId(after, linked).value("sharedBudgetId", json()), "sb-household");
            // What is not part of the ledger has to be read from its own routes: the challenge
            // joined, the budget, the goal, the pay and the confirmed charge.
            const auto offered = received("GET", u"user/challenges/available/"_s);
            EXPECT_EQ(withId(offered, "review_week").value("isEnrolled", json()), true);
            const auto budgets = received("GET", u"user/budgets/"_s);
            EXPECT_TRUE(std::ranges::any_of(
                    budgets, [](const json &budget) { return budget.at("category") == "Health"; }));
            const auto goals = received("GET", u"user/goals/"_s).at("results");
            EXPECT_TRUE(std::ranges::any_of(
                    goals, [](const json &goal) { return goal.at("name") == "Bike"; }));
            // The selected jurisdiction's tax year is the calendar year: the pay is in the last.
            const auto pays = received("GET", u"tax/pays/?fyStart=2026-01-01"_s).at("pays");
            EXPECT_TRUE(std::ranges::any_of(
                    pays, [](const json &pay) { return pay.at("earned") == "512.40"; }));
            const auto charges = received("GET", u"bank/recurring-expenses/"_s).at("results");
            EXPECT_EQ(withId(charges, cloudStorage.toStdString()).value("confirmed", json()), true);
        }
    }
}

// A streak counts the days in a row the user checked in: each new day's check-in lengthens it by
// one, twice in a day counts once, and a day without one ends it, so that the next check-in
// starts it again. The user's own midnight, in Auckland, turns the day.
TEST(DemoWorldClock, EachDaysCheckInLengthensTheStreakAndADayWithoutOneEndsIt)
{
    using namespace std::chrono;
    const auto zone = Fake::DemoZone::named("Pacific/Auckland").value();
    const sys_days lastOfYear = 2026y / December / 31;
    // One minute before the user's midnight. In UTC it is still the morning of that day, so two
    // minutes later the user's date has changed while that of UTC has not.
    MovableClock clock(zone.momentOf(lastOfYear, 23h + 59min));
    FakeService service(clock.demoTime(zone));
    service.start();
    DemoClient client(service);
    // Asks for the profile as it is at the clock's present moment. The streak is worked out
    // against that moment, so the same profile can show another figure later without any request
    // having changed it.
    const auto profile = [&] {
        const auto answer = client.send("GET", u"user/gamification/"_s);
        EXPECT_EQ(answer.status, 200);
        return json::parse(answer.body.toStdString(), nullptr, false);
    };
    // Every check-in has to be accepted, including the second one on a day; that it does not count
    // again shows only in the profile.
    const auto checkIn = [&] {
        EXPECT_EQ(client.send("POST", u"user/challenges/daily_checkin/complete/"_s).status, 200);
    };
    const auto at = [&](sys_days day, seconds timeOfDay) {
        clock.set(zone.momentOf(day, timeOfDay));
    };
    const auto start = profile();
    const int streak = start.at("streakDays").get<int>();
    const int longest = start.at("longestStreak").get<int>();
    // The test adds two days to the streak. If that could reach the longest one, the record would
    // move as well and the checks that it stays the same would fail for a good reason.
    ASSERT_LT(streak + 2, longest);

    // Two check-ins within the same minute lengthen the streak by one. If the demo user has a
    // streak of s, it now stands at s + 1.
    checkIn();
    checkIn();
    EXPECT_EQ(profile().at("streakDays"), streak + 1) << "a day counts once";
    at(lastOfYear + days(1), 1min);
    // A new day has begun without a check-in, but it is not over yet, so the streak still holds
    // what was earned up to yesterday. The check-in that follows brings it to s + 2.
    EXPECT_EQ(profile().at("streakDays"), streak + 1) << "today's check-in is still to come";
    checkIn();
    EXPECT_EQ(profile().at("streakDays"), streak + 2);
    EXPECT_EQ(profile().at("longestStreak"), longest);
    // Jumps from 1 January to 3 January, so the 2nd passes without a check-in. The streak reads 0
    // even before the next one is made, and that one starts it again at 1, while the longest
    // streak is left alone.
    at(lastOfYear + days(3), 1min);
    EXPECT_EQ(profile().at("streakDays"), 0) << "a day went by without a check-in";
    checkIn();
    EXPECT_EQ(profile().at("streakDays"), 1);
    EXPECT_EQ(profile().at("longestStreak"), longest);
}

// Services of a payday's early hours, before the pay comes in at a quarter past two, between it
// and the standing order's move of part of it to savings five minutes later, and after: safe to
// spend, which counts the everyday account alone, stands the same at each, over the same window,
// as the move still to come is a savings payment that opens its recurring expense; the next income
// is today's pay until it is in, then the next payday's.
TEST(DemoWorldClock, APaydaysFigureStandsAcrossItsPayAndItsMoveToSavings)
{
    using namespace std::chrono;
    const sys_days payday = 2027y / January / 14;
    for (const char *zoneName : {"Pacific/Auckland", "America/Los_Angeles", "UTC"}) {
        SCOPED_TRACE(zoneName);
        const auto zone = Fake::DemoZone::named(zoneName).value();
        // What one service tells at one time of the payday. The two flags start at the values that
        // hold for an empty list of payments and are narrowed down while the list is read.
        struct Reading
        {
            json safeToSpend;
            json savingsBalance;
            // Whether the savings payments due hold the standing order's move to savings, and
            // whether each of them opens a listed recurring expense.
            bool movingToSavings = false;
            bool everyPaymentOpens = true;
        };
        // Makes a service of its own for each time of day, stopped at that moment, and reads all
        // it needs before the service goes out of scope. The readings so share nothing except the
        // day and the zone.
        const auto readAt = [&](minutes timeOfDay) {
            FakeService service(
                    Fake::DemoTime::stoppedAt(zone.momentOf(payday, timeOfDay), zoneName));
            service.start();
            DemoClient client(service);
            const auto received = [&](const QString &path) {
                const auto answer = client.send("GET", path);
                EXPECT_EQ(answer.status, 200) << path.toStdString();
                return json::parse(answer.body.toStdString(), nullptr, false);
            };
            const auto accounts = received(u"bank/accounts/"_s).at("results");
            const auto savings
                    = std::ranges::find(accounts, json("savings"), [](const json &account) {
                          return account.at("accountType");
                      });
            // An ASSERT leaves its function with a plain return, which a lambda that gives a value
            // cannot use. The failure is therefore recorded by hand and an empty reading returned.
            if (savings == accounts.end()) {
                ADD_FAILURE() << "no savings account";
                return Reading {};
            }
            Reading reading {received(u"bank/insights/safe-to-spend/"_s), savings->at("balance")};
            const auto charges = received(u"bank/recurring-expenses/"_s).at("results");
            for (const auto &line :
                 reading.safeToSpend.at("savingsAndInvestmentPayments").at("items")) {
                // The move is recognised by its merchant, which is the name of the savings
                // account. One match among the payments is enough.
                reading.movingToSavings |= line.at("merchantName") == savings->at("accountName");
                // A single payment that has no recurring charge of the same id makes this false
                // for good. An empty list would leave it true, so the caller also checks that the
                // move was there while it was still to come.
                reading.everyPaymentOpens &= std::ranges::any_of(charges, [&](const json &charge) {
                    return charge.at("id") == line.at("id");
                });
            }
            return reading;
        };
        // At one in the morning neither the pay of 02:15 nor the move of 02:20 has happened. This
        // reading is the one the two later ones are held against.
        const auto before = readAt(1h);
        EXPECT_EQ(before.safeToSpend.at("nextIncomeDate"), "2027-01-14");
        EXPECT_TRUE(before.movingToSavings);
        EXPECT_TRUE(before.everyPaymentOpens);
        // 02:17 lies between the pay and the move, and 02:30 after both. The flag says whether the
        // move has been made by then.
        const struct
        {
            const char *what;
            minutes timeOfDay;
            bool moved;
        } later[] {{"the pay in", 2h + 17min, false},
                   {"the move to savings made", 2h + 30min, true}};
        for (const auto &moment : later) {
            SCOPED_TRACE(moment.what);
            const auto after = readAt(moment.timeOfDay);
            // The amount is compared before it is raised to zero, because two different shortfalls
            // would both be shown as zero and look alike.
            for (const char *figure : {"safeToSpendBeforeFloor", "windowEnd", "daysInWindow"})
                EXPECT_EQ(after.safeToSpend.at(figure), before.safeToSpend.at(figure)) << figure;
            // Today's pay is in, so the next income is a fortnight on: 14 January plus 14 days.
            EXPECT_EQ(after.safeToSpend.at("nextIncomeDate"), "2027-01-28");
            EXPECT_EQ(after.movingToSavings, !moment.moved);
            EXPECT_TRUE(after.everyPaymentOpens);
            // Holds both ways: the savings balance must have changed once the move is made, and
            // must not have changed while only the pay is in.
            EXPECT_EQ(after.savingsBalance != before.savingsBalance, moment.moved)
                    << "part of the pay went on to savings";
        }
    }
}

// The standing order that moves part of each pay on to savings is listed as a bill where the
// investment plan is and nowhere else: both are confirmed recurring charges, so both are among the
// widget's bills and the recurring charges whose soonest is Home's next bill, and neither is among
// the bills of safe to spend or of the plan, which count them as savings and investment payments.
TEST(DemoWorldClock, TheMoveToSavingsIsABillWhereTheInvestmentPlanIsOne)
{
    using namespace std::chrono;
    // Four days before a payday, five before the investment plan's day.
    const sys_days day = 2027y / January / 10;
    const Fake::DemoZone zone;
    FakeService service(Fake::DemoTime::stoppedAt(zone.momentOf(day, 12h), "UTC"));
    service.start();
    DemoClient client(service);
    // The token is needed for the widget's route alone; the other lists are read without one.
    const auto received = [&](const QString &path, const std::optional<QByteArray> &token = {}) {
        const auto answer = client.send("GET", path, {}, token);
        EXPECT_EQ(answer.status, 200) << path.toStdString();
        return json::parse(answer.body.toStdString(), nullptr, false);
    };
    const auto charges = received(u"bank/recurring-expenses/"_s).at("results");
    // The two charges are found by category, as their ids are not fixed here. A charge that is
    // missing gives null, which the check below rejects before the ids are used: a search for null
    // would report an absence and satisfy half of the cases.
    const auto idOf = [&](const char *category) {
        const auto charge = std::ranges::find(charges, json(category),
                                              [](const json &each) { return each.at("category"); });
        return charge == charges.end() ? json() : charge->at("id");
    };
    const auto order = idOf("Savings");
    const auto plan = idOf("Investments");
    ASSERT_TRUE(order.is_string() && plan.is_string());
    const auto issued = client.send("POST", u"auth/widget-token/"_s, "{}");
    ASSERT_LT(issued.status, 300);
    const auto widgetToken = json::parse(issued.body.toStdString()).at("widgetToken");
    // Each list that could show the two charges, and whether it should. Both have to be in the
    // first two lists and absent from the last two, so they can only be treated alike.
    const struct
    {
        const char *what;
        json items;
        bool listed;
    } lists[] {
            {"the widget's bills",
             received(u"bank/widgets/summary/"_s,
                      QByteArray::fromStdString(widgetToken.get<std::string>()))
                     .at("bills"),
             true},
            {"the recurring charges", charges, true},
            {"safe to spend's bills",
             received(u"bank/insights/safe-to-spend/"_s).at("upcomingBills").at("items"), false},
            {"the plan's bills",
             received(u"user/period-overview/?period_type=monthly"_s).at("upcomingBills"), false},
    };
    for (const auto &list : lists) {
        SCOPED_TRACE(list.what);
        // Exactly one entry with the id, so a charge listed twice among the widget's bills fails
        // in the same way as one that is missing.
        const auto holds = [&](const json &id) {
            return std::ranges::count(list.items, id,
                                      [](const json &item) { return item.at("id"); })
                    == 1;
        };
        EXPECT_EQ(holds(plan), list.listed) << "the investment plan";
        EXPECT_EQ(holds(order), list.listed) << "the move to savings";
    }
}

// Services of one day whose clocks read other moments, as one test's clock early in the day and
// another's later do, whichever asks first: each shows the year as a service alone at its moment
// draws it, and keeps it as its clock goes on through the day.
TEST(DemoWorldClock, EachServiceShowsTheYearOfItsOwnMomentAndKeepsIt)
{
    using namespace std::chrono;
    const sys_days day = 2026y / November / 12;
    const Fake::DemoZone zone;
    // Half past midnight and nine in the evening of one day. The ledgers of the two moments differ
    // by what happens in between.
    const auto early = zone.momentOf(day, 30min);
    const auto late = zone.momentOf(day, 21h);
    const auto idsOf = [](const json &page) {
        std::vector<std::string> ids;
        for (const auto &transaction : page.at("results"))
            ids.push_back(transaction.at("id").get<std::string>());
        return ids;
    };
    // Draws the expected list straight from a ledger that ends at the moment given, without any
    // service. The limit is the same as in the requests below, so both sides give the newest 40.
    const auto drawnAlone = [&](sys_seconds moment) {
        return idsOf(Fake::DemoRecords::transactions(Fake::DemoLedger(day, 0, moment, zone),
                                                     {{"limit", "40"}}, {}));
    };
    // If both moments gave the same transactions, a service that showed the other one's year would
    // pass unnoticed.
    ASSERT_NE(drawnAlone(early), drawnAlone(late)) << "the day has transactions after its start";
    // Both orders are tried, because anything the services kept in common would be filled by
    // whichever is asked first and would then be wrong for the other.
    for (const auto &moments : {std::pair(late, early), std::pair(early, late)}) {
        const sys_seconds first = moments.first;
        const sys_seconds second = moments.second;
        SCOPED_TRACE(first == late ? "late, then early" : "early, then late");
        MovableClock firstClock(first);
        FakeService firstService(firstClock.demoTime(zone));
        // The second service's clock gives a fixed moment, captured by value. Both services run at
        // the same time in this process, which is the situation the test is about.
        FakeService secondService(Fake::DemoTime {[second] { return second; }, zone});
        firstService.start();
        secondService.start();
        const auto read = [&](const FakeService &service) {
            const auto answer = DemoClient(service).send("GET", u"bank/transactions/?limit=40"_s);
            EXPECT_EQ(answer.status, 200) << answer.body.toStdString();
            return idsOf(json::parse(answer.body.toStdString(), nullptr, false));
        };
        // The first service is read before the second, and again after it. Each has to match the
        // ledger drawn alone for its own moment.
        const auto firstRead = read(firstService);
        EXPECT_EQ(firstRead, drawnAlone(first));
        EXPECT_EQ(read(secondService), drawnAlone(second));
        // Moves the first clock to the other moment, which in one round is later in the day and in
        // the other earlier. The newest 40 stay those first shown in either case.
        firstClock.set(second);
        EXPECT_EQ(read(firstService), firstRead) << "the year changed as the clock went on";
    }
}

// Access tokens that last a while: good for their lifetime on the service's clock, refused after
// it, and renewed by the refresh token of the sign-in, for each user's own world; a refresh token
// the service never gave is refused. Without a lifetime a sign-in's token never expires.
TEST(DemoSessions, AnAccessTokenLastsItsLifetimeAndTheRefreshTokenRenewsIt)
{
    using namespace std::chrono;
    // Both rounds use the same clock, which keeps running on between them and is not reset. Only
    // the time since each sign-in matters, so the starting moment makes no difference.
    MovableClock clock(TestSupport::ordinaryAfternoon);
    for (const bool expiring : {true, false}) {
        SCOPED_TRACE(expiring ? "tokens that expire" : "tokens that last");
        FakeService service(clock.demoTime());
        // Set before the service starts, so every token it gives out has the lifetime. In the
        // second round it is left unset, and the same steps are expected to succeed throughout.
        if (expiring)
            service.expireAccessTokensAfter(30s);
        service.start();
        DemoClient client(service);
        const auto signedIn = [&](const char *email) {
            const auto answer = client.send(
                    "POST", u"auth/login/"_s,
                    QByteArray::fromStdString(
                            json {{"email", email}, {"password", "orvanta-demo"}}.dump()));
            return json::parse(answer.body.toStdString());
        };
        const auto accountsWith = [&](const json &token) {
            return client.send("GET", u"bank/accounts/"_s, {},
                               QByteArray::fromStdString(token.get<std::string>()));
        };
        // Takes any JSON value and not only text, so that the end of the test can send a number
        // where a token belongs.
        const auto refreshed = [&](const json &refreshToken) {
            return client.send(
                    "POST", u"auth/refresh/"_s,
                    QByteArray::fromStdString(json {{"refreshToken", refreshToken}}.dump()));
        };
        for (const char *email : {"quick@orvanta.example", "newcomer@orvanta.example"}) {
            SCOPED_TRACE(email);
            const auto session = signedIn(email);
            const auto accounts = accountsWith(session.at("accessToken"));
            ASSERT_EQ(accounts.status, 200);
            // The newcomer's accounts are empty and the demo user's are not, so the two answers
            // show whose world a token opens.
            EXPECT_EQ(json::parse(accounts.body.toStdString()).at("results").empty(),
                      std::string_view(email).starts_with("newcomer"))
                    << "the newcomer has no bank yet";
            // After 29 of the 30 seconds the token is still good, and one second later, at exactly
            // 30, it is refused: the lifetime does not include its last moment. Without a lifetime
            // both requests succeed.
            clock.advance(29s);
            EXPECT_EQ(accountsWith(session.at("accessToken")).status, 200);
            clock.advance(1s);
            EXPECT_EQ(accountsWith(session.at("accessToken")).status, expiring ? 401 : 200);
            if (expiring) {
                // The language is set for this one refusal and taken back straight after, since it
                // would otherwise apply to everything the client sends from then on.
                client.askIn("es-419,es;q=0.9");
                const auto inSpanish = accountsWith(session.at("accessToken"));
                client.askIn({});
                EXPECT_EQ(json::parse(inSpanish.body.toStdString()).value("detail", json()),
                          "El token no es válido para ningún tipo de token")
                        << "a refusal in the language asked for";
            }
            // The refresh token has to work after the access token has run out, as that is when it
            // is needed.
            const auto renewal = refreshed(session.at("refreshToken"));
            ASSERT_EQ(renewal.status, 200) << renewal.body.toStdString();
            const auto renewed = json::parse(renewal.body.toStdString()).at("accessToken");
            // A new access token is given only where the old one expires; otherwise the refresh
            // answers with the same one.
            EXPECT_EQ(renewed != session.at("accessToken"), expiring);
            const auto again = accountsWith(renewed);
            EXPECT_EQ(again.status, 200);
            // The renewed token opens the same accounts as the first did, which for the newcomer
            // means none. A renewal that fell back to the demo user would show here.
            EXPECT_EQ(again.body, accounts.body) << "the user's own world";
        }
        // A refresh token the service never gave is refused with a code that the application can
        // act on. A number in its place gets the same 401 and not a complaint about the form of
        // the request.
        const auto refused = refreshed("refresh-never-given");
        EXPECT_EQ(refused.status, 401);
        EXPECT_EQ(json::parse(refused.body.toStdString()).value("code", json()), "token_not_valid");
        EXPECT_EQ(refreshed(42).status, 401);
    }
}

// A fault of the service's own is told in the language asked for, with what failed as the code
// said it.
TEST(DemoSessions, AFaultOfTheServiceIsToldInTheLanguageAskedFor)
{
    FakeService service(Fake::DemoTime::stoppedAt(TestSupport::ordinaryAfternoon, "UTC"));
    // Adds a route whose handler only throws, before the service starts. The service has to turn
    // the exception into an answer with the status 500 instead of letting it end the process.
    service.route("GET", "broken/", [](const Fake::RecordedRequest &) -> Fake::Answer {
        throw std::runtime_error("the ledger broke");
    });
    service.start();
    DemoClient client(service);
    // The sentence around the fault is translated, while the exception's own text is repeated
    // unchanged in both languages.
    for (const auto &[language, told] :
         {std::pair {"en-AU", "The fake service failed: the ledger broke"},
          std::pair {"es", "El servicio simulado falló: the ledger broke"}}) {
        SCOPED_TRACE(language);
        client.askIn(language);
        const auto answer = client.send("GET", u"broken/"_s);
        EXPECT_EQ(answer.status, 500);
        EXPECT_EQ(json::parse(answer.body.toStdString()).value("detail", json()), told);
    }
}

TEST(DemoDataDays, TextsNameDaysFromToday)
{
    using namespace std::chrono;
    // The stream is a temporary, so it is closed at the end of the statement and the file is
    // complete on disk before the data is read.
    const auto write = [](const QTemporaryDir &directory, const char *text) {
        std::ofstream(directory.filePath(u"a.json"_s).toStdString()) << text;
    };
    QTemporaryDir directory;
    ASSERT_TRUE(directory.isValid());
    // The days stand in an object and in a list, alone, at the front of a moment and twice within
    // one sentence, next to a number that has to stay as it is.
    write(directory, R"({"at": "{{today-2}}T07:45:00Z", "list": ["{{today}}", "{{today+31}}", 3,
                         "from {{today-1}} to {{today}}"]})");
    const Fake::DemoData data(directory.path().toStdString());
    // From 1 December, two days back is 29 November and 31 days on is 1 January of the next year,
    // so the days are counted across the ends of months and of the year. Without a zone the time
    // of day stays as written.
    EXPECT_EQ(Fake::DemoData::placeDays(data.document("a.json"), 2026y / December / 1),
              json::parse(R"({"at": "2026-11-29T07:45:00Z", "list": ["2026-12-01", "2027-01-01", 3,
                              "from 2026-11-30 to 2026-12-01"]})"));
}

// A time of day after a day's name is on the user's clock, whichever side of UTC she lives, in
// summer time or not; the moment is written as the service writes every moment.
TEST(DemoDataDays, ATimeOfDayIsOnTheUsersClock)
{
    using namespace std::chrono;
    struct Case
    {
        const char *zone;
        sys_days today;
        const char *text;
        const char *placed;
    };
    // Auckland is 13 hours ahead in December and 12 in July, so midnight there is 11:00 or 12:00
    // UTC on the day before. Los Angeles is 8 hours behind in winter: 10:30 becomes 18:30, the
    // fraction of a second is kept, and the last second of the day falls on the next day in UTC. A
    // time without seconds and zone, or one that does not exist, is left as it stands.
    const Case cases[] {
            {"UTC", 2026y / December / 31, "{{today}}T23:59:59Z", "2026-12-31T23:59:59Z"},
            {"Pacific/Auckland", 2026y / December / 31, "{{today}}T23:59:59Z",
             "2026-12-31T10:59:59Z"},
            {"Pacific/Auckland", 2027y / January / 1, "{{today}}T00:00:00Z",
             "2026-12-31T11:00:00Z"},
            {"Pacific/Auckland", 2027y / July / 1, "{{today}}T00:00:00Z", "2027-06-30T12:00:00Z"},
            {"America/Los_Angeles", 2026y / December / 25, "{{today-6}}T10:30:00.123456Z",
             "2026-12-19T18:30:00.123456Z"},
            {"America/Los_Angeles", 2026y / December / 31, "{{today}}T23:59:59Z",
             "2027-01-01T07:59:59Z"},
            // Not a moment: the day alone is placed.
            {"Pacific/Auckland", 2026y / December / 31, "{{today}}T23:59", "2026-12-31T23:59"},
            {"Pacific/Auckland", 2026y / December / 31, "{{today}}T25:00:00Z",
             "2026-12-31T25:00:00Z"},
            {"Pacific/Auckland", 2026y / December / 31, "{{today}}T-1:00:00Z",
             "2026-12-31T-1:00:00Z"},
    };
    // The name today stands here for the day of the case and hides the function of that name, so
    // every case is placed from its own day and not from the one the services stand on.
    for (const auto &[zone, today, text, placed] : cases) {
        SCOPED_TRACE(std::string(zone) + " " + text);
        EXPECT_EQ(Fake::DemoData::placeDays(text, today, Fake::DemoZone::named(zone).value()),
                  placed);
    }
}

TEST(DemoDataDays, ADayThatCannotBePlacedNamesTheFile)
{
    // A sign without a number, a sign that is not known, a name that is never closed and a word
    // that names no day. Each is valid JSON, so it is the placing of days that has to find the
    // mistake.
    for (const char *text :
         {R"(["{{today-}}"])", R"(["{{today*2}}"])", R"(["{{today"])", R"(["{{yesterday}}"])"}) {
        SCOPED_TRACE(text);
        // A new directory for each text, so a file left from the case before cannot be what the
        // error is about.
        QTemporaryDir directory;
        ASSERT_TRUE(directory.isValid());
        std::ofstream(directory.filePath(u"broken.json"_s).toStdString()) << text;
        try {
            // The mistake is reported when the data is loaded, before any document is asked for,
            // so a service with a broken file fails at its start and not in the middle of a
            // request.
            const Fake::DemoData data(directory.path().toStdString());
            ADD_FAILURE() << "the data was read";
        } catch (const std::runtime_error &error) {
            // The message has to name the file, as a directory may hold many and the text of the
            // mistake alone would not tell where to look.
            EXPECT_NE(std::string(error.what()).find("broken.json"), std::string::npos)
                    << error.what();
        }
    }
}

} // namespace
