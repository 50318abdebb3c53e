/*
 * Runs the fake service in-process and questions it over real HTTP, then checks that the answers
 * decode with the application's models and agree with one another. The fixture starts the service
 * before any request, and its helpers build on one another: url makes the address, send performs
 * the exchange, fetch adds the status check and decoding, and wholeYear fetches the complete
 * history. That history is the yardstick for the paging, coverage and filter tests. Tests that
 * change something read the state first, send the change, then compare a later answer with the
 * expected copy. GoogleTest builds a new fixture per test, so each one starts with a new service.
 */
#include "FakeService.h"
#include "TestSupport/RunTask.h"

#include "Models/BankAccount.h"
#include "Models/BankConnection.h"
#include "Models/CashflowForecast.h"
#include "Models/DailyInsights.h"
#include "Models/HandoffRedeemResult.h"
#include "Models/IncomeInsights.h"
#include "Models/LoginResponse.h"
#include "Models/LoginResult.h"
#include "Models/NetWorthHistory.h"
#include "Models/PaginatedResponse.h"
#include "Models/PeriodOverview.h"
#include "Models/PreparedTransactionFilter.h"
#include "Models/RecurringExpense.h"
#include "Models/RecurringExpenseSummary.h"
#include "Models/SafeToSpendResponse.h"
#include "Models/Transaction.h"
#include "Models/UserProfile.h"
#include "Platform/Decoder.h"
#include "Shared/BudgetCategory.h"
#include "TestSupport/OrdinaryTime.h"

#include <QDateTime>
#include <QMultiHash>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSet>
#include <QStringList>
#include <QTimeZone>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <variant>
#include <vector>

using namespace Qt::StringLiterals;
using TestSupport::runUntil;

namespace {

// The moment DemoUserTest's service stands at.
QDateTime serviceNow()
{
    // The count is read as seconds, so ordinaryAfternoon has to be a time point in whole seconds.
    // UTC fixes which calendar day date() gives, and the tests count their days back from that
    // day.
    return QDateTime::fromSecsSinceEpoch(TestSupport::ordinaryAfternoon.time_since_epoch().count(),
                                         QTimeZone::utc());
}

// Holds what send copies out of a reply before the reply is destroyed, so callers have no network
// object to look after.
struct ReceivedAnswer
{
    // Stays 0 when the reply has no HTTP status, such as after a failed connection, so a
    // comparison with 200, 204 or 400 fails then.
    int status = 0;
    QByteArray body;
};

// Hides the model type behind one function signature, so that a single table can hold cases for
// different models. The decoded value is dropped: success means that nothing was thrown.
template<typename T> std::function<void(const Decoder &)> decodesAs()
{
    // The Decoder comes in by reference and is used before the call returns, so a temporary from
    // Decoder::parse will do.
    return [](const Decoder &decoder) {
        decoder.value<T>();
    };
}

// The demo user as the application meets it: over HTTP from a started fake service.
class DemoUserTest : public ::testing::Test
{
protected:
    DemoUserTest()
    {
        // url() asks the service for its base URL, so the service has to be running before the
        // first request is built.
        service.start();
        // A proxy from the environment must not stand between the tests and the fake.
        network.setProxy(QNetworkProxy::NoProxy);
    }

    // The two parts are joined with nothing between them and the tests' paths begin without a
    // slash, so the base URL has to end in one. Reserved characters inside a query value must
    // already be percent-encoded, or an ampersand would start a new parameter.
    QUrl url(const QString &pathAndQuery) const
    {
        return QUrl(QString::fromStdString(service.baseUrl()) + pathAndQuery);
    }

    // Sends any method through one path and waits for the answer. A wait that fails is recorded
    // with EXPECT, because GoogleTest's ASSERT macros cannot be used in a function that returns a
    // value; the caller still gets whatever status and body there are.
    ReceivedAnswer send(const QByteArray &method, const QUrl &target, const QByteArray &body = {})
    {
        QNetworkRequest request(target);
        request.setHeader(QNetworkRequest::ContentTypeHeader, u"application/json"_s);
        // The caller owns a reply from QNetworkAccessManager. The unique_ptr frees it on return,
        // after the status and the body have been copied into the result.
        const std::unique_ptr<QNetworkReply> reply(
                network.sendCustomRequest(request, method, body));
        EXPECT_TRUE(runUntil([&] { return reply->isFinished(); }));
        return {reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(),
                reply->readAll()};
    }

    // For requests that must succeed. A wrong status is recorded together with the body, which
    // usually explains it, and decoding goes ahead regardless; a body that does not fit T then
    // ends the test with an exception.
    template<typename T> T fetch(const QString &pathAndQuery)
    {
        const auto received = send("GET", url(pathAndQuery));
        EXPECT_EQ(received.status, 200) << received.body.toStdString();
        return Decoder::parse(received.body).value<T>();
    }

    // Every transaction of the year, newest first, in one page.
    QList<Transaction> wholeYear()
    {
        // The limit has to stay above the number of transactions in the year, or the tests would
        // compare against a part of it. The paging test notices a shortfall, since it holds the
        // service's own count against the size of this list.
        return fetch<PaginatedResponse<Transaction>>(u"bank/transactions/?limit=5000"_s).results;
    }

    // Built with the tests' time instead of the machine's clock, so that expected dates can be
    // worked out from serviceNow(). Declared before the network manager, so it is destroyed after
    // it and outlives the connections.
    FakeService service {TestSupport::ordinaryServiceTime()};
    QNetworkAccessManager network;
};

// Looks at the status and the shape of the answers, not at their values. A new endpoint or model
// is covered by adding a row to the table.
TEST_F(DemoUserTest, EveryAnswerDecodesWithTheModels)
{
    struct Case
    {
        QByteArray method;
        QString path;
        QByteArray body;
        std::function<void(const Decoder &)> decode;
    };
    // The rows run from top to bottom against one service, so the PATCH and PUT rows change what
    // later rows are answered from. The limit of 5000 makes the whole year go through the
    // Transaction model, not just a first page.
    const std::vector<Case> cases {
            {"GET", u"auth/user/"_s, {}, decodesAs<UserProfile>()},
            {"PATCH", u"auth/user/"_s, R"({"language": "es"})", decodesAs<UserProfile>()},
            {"POST", u"auth/login/"_s, R"({"email": "maya.lindqvist@example.com"})",
             decodesAs<LoginResult>()},
            {"POST", u"auth/login/verify/"_s, R"({"code": "123456"})", decodesAs<LoginResponse>()},
            {"GET", u"bank/accounts/"_s, {}, decodesAs<PaginatedResponse<BankAccount>>()},
            {"GET", u"bank/connections/"_s, {}, decodesAs<PaginatedResponse<BankConnection>>()},
            {"GET",
             u"bank/transactions/?limit=5000"_s,
             {},
             decodesAs<PaginatedResponse<Transaction>>()},
            {"GET",
             u"bank/recurring-expenses/"_s,
             {},
             decodesAs<PaginatedResponse<RecurringExpense>>()},
            {"GET",
             u"bank/recurring-expenses/summary/"_s,
             {},
             decodesAs<RecurringExpenseSummary>()},
            {"GET", u"bank/income/insights/"_s, {}, decodesAs<QList<IncomeInsights>>()},
            {"GET", u"bank/cashflow/forecast/"_s, {}, decodesAs<CashflowForecast>()},
            {"GET", u"bank/insights/daily/"_s, {}, decodesAs<DailyInsights>()},
            {"GET", u"bank/insights/safe-to-spend/"_s, {}, decodesAs<SafeToSpendResponse>()},
            {"PUT", u"bank/insights/safe-to-spend/settings/"_s,
             R"({"bufferAmount": "2500", "includeBudgets": false})",
             decodesAs<SafeToSpendResponse>()},
            {"GET", u"bank/networth/history/"_s, {}, decodesAs<NetWorthHistory>()},
            {"POST", u"connectors/handoff/redeem/"_s, R"({"code": "ABCD23"})",
             decodesAs<HandoffRedeemResult>()},
    };
    for (const auto &testCase : cases) {
        SCOPED_TRACE(testCase.method.toStdString() + " " + testCase.path.toStdString());
        const auto received = send(testCase.method, url(testCase.path), testCase.body);
        EXPECT_EQ(received.status, 200) << received.body.toStdString();
        // Catching the error here lets the remaining rows run, so one broken model does not hide
        // another. SCOPED_TRACE adds the method and path to the failure.
        try {
            testCase.decode(Decoder::parse(received.body));
        } catch (const DecodingError &error) {
            ADD_FAILURE() << error.what();
        }
    }
}

// The service's own sentences come in the language the application asks for.
TEST_F(DemoUserTest, TheServicesOwnSentencesComeInTheLanguageAskedFor)
{
    // Makes its own request because send has no way to set a header. The answer is read as plain
    // JSON, since a single field of each document matters here.
    const auto answerIn = [this](const QString &path, const QByteArray &language) {
        QNetworkRequest request(url(path));
        if (!language.isEmpty())
            request.setRawHeader("Accept-Language", language);
        const std::unique_ptr<QNetworkReply> reply(network.get(request));
        EXPECT_TRUE(runUntil([&] { return reply->isFinished(); }));
        return nlohmann::json::parse(reply->readAll().toStdString());
    };
    // A regional tag such as es-ES is answered like es, while a language without a translation,
    // here fr, falls back to English.
    const struct
    {
        QByteArray language;
        std::string component;
        std::string decline;
    } cases[] = {
            {"en", "Savings rate", "Not now"},       {"es", "Tasa de ahorro", "Ahora no"},
            {"es-ES", "Tasa de ahorro", "Ahora no"}, {"fr", "Savings rate", "Not now"},
            {"", "Savings rate", "Not now"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.language.toStdString());
        const auto forecast = answerIn(u"bank/cashflow/forecast/"_s, c.language);
        // Picks the component by position, so the savings rate has to remain first in the list.
        EXPECT_EQ(forecast["financialHealth"]["components"][0]["label"], c.component);
        const auto disclosure = answerIn(u"notifications/cdr-email-disclosure/"_s, c.language);
        EXPECT_EQ(disclosure["disclosure"]["decline"], c.decline);
    }
}

// The profile is read before anything else, so it serves both as what the two sign-in answers must
// carry and as the starting point for the expected result of the change.
TEST_F(DemoUserTest, SignInAnswersCarryTheProfileAndAChangeComesBackApplied)
{
    const auto profile = fetch<UserProfile>(u"auth/user/"_s);

    const auto login = send("POST", url(u"auth/login/"_s), R"({"email": "m@example.com"})");
    const auto outcome = Decoder::parse(login.body).value<LoginResult>().outcome();
    // Stops the test unless the login led straight to a LoginResponse, because std::get below
    // throws for any other alternative.
    ASSERT_TRUE(outcome && std::holds_alternative<LoginResponse>(outcome->value));
    EXPECT_EQ(std::get<LoginResponse>(outcome->value).user, profile);
    const auto verified = send("POST", url(u"auth/login/verify/"_s), R"({"code": "123456"})");
    EXPECT_EQ(Decoder::parse(verified.body).value<LoginResponse>().user, profile);

    const auto changed = send("PATCH", url(u"auth/user/"_s), R"({"displayCurrency": "EUR"})");
    // The expected profile differs from the original in one field, so the comparison also proves
    // that the PATCH left the other fields as they were.
    auto expected = profile;
    expected.displayCurrency = u"EUR"_s;
    EXPECT_EQ(Decoder::parse(changed.body).value<UserProfile>(), expected);
}

// Follows the next links as a client would, 200 transactions at a time, and compares the collected
// ids with those of the single large page. Equal lists rule out gaps, repeats and a different
// order in one check.
TEST_F(DemoUserTest, PagingWalksTheWholeYearWithoutGapsOrRepeats)
{
    const auto year = wholeYear();
    QStringList walked;
    std::optional<int> count;
    auto target = url(u"bank/transactions/?limit=200"_s);
    for (int pages = 1;; ++pages) {
        // Bounds the walk at 100 pages, which is room for 20,000 transactions at this page size. A
        // next link that leads back to an earlier page then fails the test instead of hanging it.
        ASSERT_LE(pages, 100) << "the pages link on for ever";
        const auto received = send("GET", target);
        ASSERT_EQ(received.status, 200);
        const auto page = Decoder::parse(received.body).value<PaginatedResponse<Transaction>>();
        // Has to come before the ids are appended: walked is empty on the first page alone, which
        // is the one page that may lack a previous link.
        EXPECT_EQ(page.previous.has_value(), !walked.isEmpty()) << "only the first has none";
        count = page.count;
        for (const auto &transaction : page.results)
            walked.append(transaction.id);
        if (!page.next)
            break;
        // Links must be absolute and on the service's own host, since the next request uses the
        // link exactly as it came.
        EXPECT_TRUE(page.next->startsWith(QString::fromStdString(service.baseUrl())))
                << page.next->toStdString();
        target = QUrl(*page.next);
    }

    QStringList ids;
    for (qsizetype index = 0; index < year.size(); ++index) {
        ids.append(year[index].id);
        if (index > 0) {
            // Compares the dates as text, which matches time order as long as all timestamps share
            // one format and offset. Equal moments are allowed.
            EXPECT_GE(year[index - 1].transactionDate, year[index].transactionDate)
                    << "newest first, at " << index;
        }
    }
    EXPECT_EQ(walked, ids);
    EXPECT_EQ(count, ids.size());
    EXPECT_EQ(QSet<QString>(ids.begin(), ids.end()).size(), ids.size()) << "none comes twice";
    // The year ends at the present: just after midnight today holds nothing yet, and nothing lies
    // ahead of the moment it was asked for.
    const auto now = serviceNow();
    const auto newest = QDateTime::fromString(year.first().transactionDate, Qt::ISODate);
    EXPECT_LE(newest, now) << year.first().transactionDate.toStdString();
    EXPECT_GE(newest.date(), now.date().addDays(-1)) << year.first().transactionDate.toStdString();
    // 364 days back plus today itself makes 365 days. Only the date at the front of the timestamp
    // is compared, so the oldest transaction may fall at any hour of that day.
    EXPECT_TRUE(
            year.last().transactionDate.startsWith(now.date().addDays(-364).toString(Qt::ISODate)));
}

// The check runs one way: what the application can list must turn up in the year. Transactions
// with no category, account or merchant, or with a merchant that is not a recurring one, are no
// failure.
TEST_F(DemoUserTest, TheYearSpendsInEveryCategoryFromEveryAccountAndPaysEveryRecurringExpense)
{
    const auto year = wholeYear();
    QSet<QString> categories;
    QSet<QString> accountIds;
    QSet<QString> merchants;
    for (const auto &transaction : year) {
        categories.insert(transaction.category.value_or(QString()));
        accountIds.insert(transaction.accountId.value_or(QString()));
        merchants.insert(transaction.merchantName.value_or(QString()));
    }

    for (const auto category : BudgetCategory::allCases())
        EXPECT_TRUE(categories.contains(category.rawValue())) << category.rawValue().toStdString();
    for (const auto &account : fetch<PaginatedResponse<BankAccount>>(u"bank/accounts/"_s).results)
        EXPECT_TRUE(accountIds.contains(account.id)) << account.accountName.toStdString();
    const auto recurring
            = fetch<PaginatedResponse<RecurringExpense>>(u"bank/recurring-expenses/"_s).results;
    // Matches by exact merchant name, so renaming a recurring expense without its transactions
    // fails here.
    for (const auto &expense : recurring)
        EXPECT_TRUE(merchants.contains(expense.merchantName)) << expense.merchantName.toStdString();
}

// Uses the application's own PreparedTransactionFilter on the whole year as the yardstick, so the
// service's filtering has to agree with what the application would do locally. The account cases
// are worked out by hand instead.
TEST_F(DemoUserTest, FiltersNarrowThePageToExactlyTheTransactionsThatPass)
{
    const auto year = wholeYear();
    const auto accounts = fetch<PaginatedResponse<BankAccount>>(u"bank/accounts/"_s).results;
    const auto savings = std::ranges::find(accounts, u"savings"_s, &BankAccount::accountType);
    ASSERT_NE(savings, accounts.end());
    // A transfer between the user's own accounts: another account moves the same amount the
    // other way at the same moment.
    const auto movement = [](const Transaction &transaction, const QString &type) -> QString {
        // Builds a lookup key from moment, amount and type. A debit of 200.00 is paired by
        // searching for the same moment and 200.00 with credit, so both sides must write the
        // amount identically, without a sign.
        return transaction.transactionDate + u' ' + transaction.amount + u' ' + type;
    };
    // Several transactions can share a key, so the hash keeps all their accounts; a plain hash
    // would keep the last one and could miss a pair.
    QMultiHash<QString, std::optional<QString>> accountsMoving;
    for (const auto &transaction : year)
        accountsMoving.insert(movement(transaction, transaction.transactionType),
                              transaction.accountId);
    const auto isInternalTransfer = [&](const Transaction &transaction) {
        const auto otherWay = transaction.transactionType == u"debit"_s ? u"credit"_s : u"debit"_s;
        const auto others = accountsMoving.values(movement(transaction, otherWay));
        return std::ranges::any_of(others, [&](const std::optional<QString> &account) {
            // A counterpart in the same account does not count: a purchase and its refund at one
            // moment are not a transfer between accounts.
            return account != transaction.accountId;
        });
    };
    const auto passing = [](const TransactionFilters &filters) {
        // The lambda owns its prepared filter, so it outlives the filters it was made from;
        // mutable lets matches change that filter. UTC keeps the day borders those of the service.
        return [prepared = PreparedTransactionFilter(filters, QTimeZone::utc())](
                       const Transaction &transaction) mutable {
            return prepared.matches(transaction);
        };
    };
    const auto today = serviceNow().date();
    const auto day = [&](int daysAgo) {
        return today.addDays(-daysAgo);
    };

    struct Case
    {
        const char *name;
        QString query;
        std::function<bool(const Transaction &)> passes;
    };
    // Pairs each query with the predicate that must select the same transactions. Both ends of the
    // date range count, so 100 to 70 days ago covers 31 days. The ampersand in the category is
    // sent as %26 because a bare one would end the parameter.
    const std::vector<Case> cases {
            {"search ignoring case", u"search=COFFEE"_s, passing({.search = u"coffee"_s})},
            {"money in", u"transaction_type=credit"_s,
             passing({.direction = TransactionDirection::moneyIn})},
            {"category", u"category=Fitness%20%26%20Personal%20Care"_s,
             passing({.category = BudgetCategory::fitness})},
            {"days, both included",
             u"from_date=%1&to_date=%2"_s.arg(day(100).toString(Qt::ISODate),
                                              day(70).toString(Qt::ISODate)),
             passing({.fromDate = day(100).startOfDay(QTimeZone::utc()),
                      .toDate = day(70).startOfDay(QTimeZone::utc())})},
            {"search and direction together", u"search=harbour&transaction_type=debit"_s,
             passing({.search = u"harbour"_s, .direction = TransactionDirection::moneyOut})},
            {"account", u"accountId="_s + savings->id,
             [&](const Transaction &transaction) {
                 return transaction.accountId == savings->id;
             }},
            {"account without internal transfers",
             u"accountId="_s + savings->id + u"&exclude_internal_transfers=true"_s,
             [&](const Transaction &transaction) {
                 return transaction.accountId == savings->id && !isInternalTransfer(transaction);
             }},
    };
    for (const auto &testCase : cases) {
        SCOPED_TRACE(testCase.name);
        QStringList expected;
        for (const auto &transaction : year) {
            if (testCase.passes(transaction))
                expected.append(transaction.id);
        }
        const auto page = fetch<PaginatedResponse<Transaction>>(
                u"bank/transactions/?"_s + testCase.query + u"&limit=5000"_s);
        QStringList listed;
        for (const auto &transaction : page.results)
            listed.append(transaction.id);
        // These two checks keep a case from passing emptily: a filter that selects nothing, or one
        // that selects the whole year, would not show whether the service applied it.
        EXPECT_FALSE(expected.isEmpty());
        EXPECT_LT(expected.size(), year.size());
        EXPECT_EQ(listed, expected);
        // The count has to describe the filtered list, not the whole history.
        EXPECT_EQ(page.count, expected.size());
    }
}

TEST_F(DemoUserTest, RecurringExpenseChangesAreKeptAndShowInTheListAndTheSummary)
{
    const auto listed = [&] {
        return fetch<PaginatedResponse<RecurringExpense>>(u"bank/recurring-expenses/"_s).results;
    };
    const auto summary = [&] {
        return fetch<RecurringExpenseSummary>(u"bank/recurring-expenses/summary/"_s);
    };
    const auto before = listed();
    // cloud and rent point into before, which is const and stays untouched to the end of the test,
    // so they remain valid while the service's list changes.
    const auto cloud = std::ranges::find(before, u"Cloudvault"_s, &RecurringExpense::merchantName);
    const auto rent
            = std::ranges::find(before, u"Parkside Realty"_s, &RecurringExpense::merchantName);
    ASSERT_NE(cloud, before.end());
    ASSERT_NE(rent, before.end());
    ASSERT_FALSE(cloud->confirmed);
    const auto path = [](const RecurringExpense &expense) -> QString {
        return u"bank/recurring-expenses/"_s + expense.id.toString(QUuid::WithoutBraces).toUpper()
                + u'/';
    };
    // A missing count becomes -1, which the later check for exactly 1 reports.
    const int unconfirmedBefore = summary().unconfirmedCount.value_or(-1);

    EXPECT_EQ(send("POST", url(path(*cloud) + u"confirm/"_s)).status, 204);
    EXPECT_EQ(send("PATCH", url(path(*cloud)), R"({"daysBefore": 2})").status, 204);
    EXPECT_EQ(send("DELETE", url(path(*rent))).status, 204);
    EXPECT_EQ(send("PATCH", url(path(*rent)), R"({"daysBefore": 2})").status, 404)
            << "a charge turned off is gone";

    auto expected = before;
    // Finds the entry by its offset, as expected is a separate copy. This has to happen before the
    // rent is removed, since removing an earlier entry would shift the offset.
    auto &changed = expected[cloud - before.begin()];
    changed.confirmed = true;
    changed.reminderDaysBefore = 2;
    expected.removeAt(rent - before.begin());
    EXPECT_EQ(listed(), expected);
    EXPECT_EQ(summary().unconfirmedCount, unconfirmedBefore - 1);
    ASSERT_EQ(unconfirmedBefore, 1) << "the cloud storage alone waits";
    EXPECT_EQ(summary().unconfirmedMessage, std::nullopt) << "nothing to confirm, nothing to show";

    EXPECT_EQ(send("PATCH", url(path(*cloud))).status, 204);
    // Kept in a variable because the search below returns an iterator into the list, which must
    // still exist when it is dereferenced.
    const auto afterOff = listed();
    EXPECT_EQ(std::ranges::find(afterOff, cloud->id, &RecurringExpense::id)->reminderDaysBefore,
              std::nullopt)
            << "no body turns the reminder off";
}

// Sends the two settings in separate requests, so the second also shows that a setting left out of
// the body keeps its saved value: the buffer is still 250.00 after the budgets are switched off.
TEST_F(DemoUserTest, SavedSafeToSpendSettingsHoldForEveryLaterFigure)
{
    const auto breakdown = [&] {
        return *fetch<SafeToSpendResponse>(u"bank/insights/safe-to-spend/"_s).breakdown;
    };
    EXPECT_EQ(breakdown().buffer.amount, u"500.00"_s);
    EXPECT_EQ(send("PUT", url(u"bank/insights/safe-to-spend/settings/"_s),
                   R"({"bufferAmount": "250"})")
                      .status,
              200);
    EXPECT_EQ(send("PUT", url(u"bank/insights/safe-to-spend/settings/"_s),
                   R"({"includeBudgets": false})")
                      .status,
              200);
    // The amount was sent as 250 and comes back with two decimals.
    EXPECT_EQ(breakdown().buffer.amount, u"250.00"_s);
    EXPECT_FALSE(breakdown().budgetsStillToSpend.included);
    // The daily insights must use the same saved settings as the safe-to-spend answer, or two
    // screens would disagree.
    const auto daily = fetch<DailyInsights>(u"bank/insights/daily/"_s);
    EXPECT_EQ(daily.safeToSpend.figures->buffer, u"250.00"_s);
    EXPECT_FALSE(daily.safeToSpend.figures->includeBudgets);

    // The drill-down's group is the breakdown's category.
    const auto housing = fetch<PaginatedResponse<Transaction>>(
            u"bank/transactions/?group=Housing&transaction_type=debit"_s);
    EXPECT_FALSE(housing.results.isEmpty());
    for (const auto &transaction : housing.results)
        EXPECT_EQ(transaction.category, u"Housing"_s);
}

TEST_F(DemoUserTest, ThePlannerAnswersEachTypeAndStartWithBillsOfTheLedger)
{
    // Without parameters the planner answers with the fortnight. A month has the length of the
    // calendar month, so the one starting on 2026-03-01 has 31 days.
    const struct
    {
        const char *query;
        const char *payCycle;
        int days;
    } cases[] = {
            {"?period_type=weekly", "weekly", 7},
            {"", "fortnightly", 14},
            {"?period_type=monthly&period_start=2026-03-01", "monthly", 31},
    };
    const QSet<QUuid> bills = [&] {
        QSet<QUuid> ids;
        for (const auto &expense :
             fetch<PaginatedResponse<RecurringExpense>>(u"bank/recurring-expenses/"_s).results)
            ids.insert(expense.id);
        return ids;
    }();
    for (const auto &test : cases) {
        SCOPED_TRACE(test.query);
        const auto overview
                = fetch<PeriodOverview>(u"user/period-overview/"_s + QLatin1StringView(test.query));
        EXPECT_EQ(overview.payCycle, QLatin1StringView(test.payCycle));
        const QDate start = QDate::fromString(overview.periodStart, Qt::ISODate);
        // Both ends belong to the period, hence the added day: from 1 to 31 March daysTo gives 30,
        // and the period is 31 days long.
        EXPECT_EQ(start.daysTo(QDate::fromString(overview.periodEnd, Qt::ISODate)) + 1, test.days);
        EXPECT_TRUE(std::ranges::any_of(overview.expenseItems, [](const auto &line) {
            return line.sharedBudgetId.has_value();
        }));
        EXPECT_TRUE(std::ranges::any_of(overview.otherExpenseItems,
                                        [](const auto &line) { return !line.category; }));
        for (const PeriodUpcomingBill &bill : overview.upcomingBills) {
            // Compares parsed UUIDs, so letter case and braces in the bill's text id make no
            // difference.
            EXPECT_TRUE(bills.contains(QUuid::fromString(bill.id))) << bill.id.toStdString();
            EXPECT_GE(bill.occurrencesInPeriod, 1);
        }
    }

    // A period still to come has only projections.
    const auto current = fetch<PeriodOverview>(u"user/period-overview/"_s);
    // The day after the current period's last day is the earliest start that lies wholly ahead, so
    // no transaction can have happened in it yet.
    const QString next
            = QDate::fromString(current.periodEnd, Qt::ISODate).addDays(1).toString(Qt::ISODate);
    const auto future = fetch<PeriodOverview>(u"user/period-overview/?period_start="_s + next);
    EXPECT_EQ(future.periodStart, next);
    EXPECT_EQ(future.totalActualIncome, u"0.00"_s);
    EXPECT_EQ(future.totalActualBudgetExpenses, u"0.00"_s);
}

TEST_F(DemoUserTest, UnreadableRequestIsRefusedNamingWhatIsWrong)
{
    struct Case
    {
        QByteArray method;
        QString pathAndQuery;
        QByteArray body;
        QByteArray named;
    };
    // Covers values of the wrong JSON type, numbers out of range, a decimal comma, a body that is
    // not JSON, and dates: 17/12/2026 has the wrong format, while 2026-02-30 has the right one but
    // names a day that does not exist.
    const std::vector<Case> cases {
            {"GET", u"bank/transactions/?limit=abc"_s, {}, "limit"},
            {"GET", u"bank/transactions/?limit=0"_s, {}, "limit"},
            {"GET", u"bank/transactions/?offset=-1"_s, {}, "offset"},
            {"GET", u"bank/transactions/?from_date=17/12/2026"_s, {}, "from_date"},
            {"PATCH", u"auth/user/"_s, R"({"firstName": 7})", "firstName"},
            {"PUT", u"bank/insights/safe-to-spend/settings/"_s, R"({"bufferAmount": "12,50"})",
             "bufferAmount"},
            {"PUT", u"bank/insights/safe-to-spend/settings/"_s, "includeBudgets", "JSON object"},
            {"POST", u"connectors/handoff/redeem/"_s, R"({"code": 123456})", "code"},
            {"PATCH", u"bank/recurring-expenses/8D5A3F71-E6C2-4B9D-A4F8-7E2B5C0D9A63/"_s,
             R"({"daysBefore": "3"})", "daysBefore"},
            {"GET", u"user/period-overview/?period_type=yearly"_s, {}, "period_type"},
            {"GET", u"user/period-overview/?period_start=2026-02-30"_s, {}, "period_start"},
    };
    for (const auto &testCase : cases) {
        SCOPED_TRACE(testCase.method.toStdString() + " " + testCase.pathAndQuery.toStdString());
        const auto received = send(testCase.method, url(testCase.pathAndQuery), testCase.body);
        EXPECT_EQ(received.status, 400);
        // Looks for the offending name anywhere in the body, so the wording of the message may
        // change as long as it still says which input was wrong.
        EXPECT_TRUE(received.body.contains(testCase.named)) << received.body.toStdString();
    }
}

} // namespace
