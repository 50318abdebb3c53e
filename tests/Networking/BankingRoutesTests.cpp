/*
 * Pins the requests built by BankingRouter: method, path, encoded query, JSON body and headers.
 * bankingRoutes() lists them as rows for the parameterised RouteCatalogueTest, and one filter set
 * with its query text serves both the list and the export rows. Filter days stay out of that table
 * because their text depends on the time zone. A separate test adds them under a fixture that
 * fixes the zone, and compares whole query strings. Both parts take their filters from the same
 * helper, so a change to it has to be matched in both expected texts.
 */
#include "Networking/RouteCatalogue.h"

#include "Networking/Routers/BankingRouter.h"
#include "TestSupport/ForeignLocaleAndZoneTest.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace nlohmann::literals;
using RouteCatalogue::built;
using RouteCatalogue::Headers;

namespace {

// Every filter but the days, which depend on the time zone (see the test below the table). The
// texts need encoding and trimming, so the items must come from the filters unchanged.
TransactionFilters everyFilterButDays()
{
    TransactionFilters filters;
    // The outer space and the tab must go while the inner space stays, giving search=flat%20white.
    filters.search = u" flat white\t"_s;
    filters.direction = TransactionDirection::moneyOut;
    // Sent as Bills & Fees, whose ampersand must become %26; left bare, it would split the query
    // into another item.
    filters.category = BudgetCategory::bills;
    // Only the first member reaches the query. Its plus sign must become %2B, since a bare + in a
    // query is often read as a space. The text Trips must not appear.
    filters.tag = TransactionTagRef {u"tag+7"_s, u"Trips"_s};
    // Comes out as min_amount=10.5: the space is trimmed and the trailing zero dropped, so the
    // amount is not sent as typed. The 200 of the next filter comes out unchanged.
    filters.minAmount = u" 10.50"_s;
    filters.maxAmount = u"200"_s;
    return filters;
}

// The text that everyFilterButDays() must turn into, with its items in this order. The compiler
// joins the pieces, so each later one starts with its own ampersand. The list rows append the
// exclusion and paging to it, while the export row uses it as it stands.
const std::string everyFilterQuery = "search=flat%20white&transaction_type=debit"
                                     "&category=Bills%20%26%20Fees&tag=tag%2B7"
                                     "&min_amount=10.5&max_amount=200";

// Absent values are sent in different ways, and the rows keep them apart. No region or no reminder
// days means no body; neither safe-to-spend value means {}; no category in recategorise means an
// explicit null; no callback parameters means an empty params object. In the planner rows a
// missing category turns into uncategorised=true, so it narrows the list and doesn't widen it.
std::vector<RouteCatalogue::Row> bankingRoutes()
{
    // Several routes read bank/transactions/ with fixed limits and no offset: 50 for a group or an
    // account, 100 for a pattern, 500 for a planner row. The two general list routes take limit
    // and offset from the caller. Group, pattern and planner requests add transaction_type=debit;
    // the account request doesn't. The exclusion of internal transfers is sent only when true, so
    // false leaves the item out. An id in a path is encoded: "c 1" becomes c%201.
    return {
            {.name = "getAuthLink for a region",
             .built = built(BankingRouter::getAuthLink(u"GB"_s)),
             .method = "POST",
             .path = "bank/connections/auth-link/",
             .body = R"({"region": "GB"})"_json},
            {.name = "getAuthLink without a region sends no body",
             .built = built(BankingRouter::getAuthLink(std::nullopt)),
             .method = "POST",
             .path = "bank/connections/auth-link/"},
            {.name = "postCallback sends the link's parameters as an object",
             .built = built(BankingRouter::postCallback(
                     {{u"code"_s, u"a+b/c"_s}, {u"state"_s, u"s 1"_s}})),
             .method = "POST",
             .path = "bank/callback/",
             .body = R"({"params": {"code": "a+b/c", "state": "s 1"}})"_json},
            {.name = "postCallback without parameters still sends the object",
             .built = built(BankingRouter::postCallback({})),
             .method = "POST",
             .path = "bank/callback/",
             .body = R"({"params": {}})"_json},
            {.name = "getConnection encodes the id",
             .built = built(BankingRouter::getConnection(u"c 1"_s)),
             .method = "GET",
             .path = "bank/connections/c%201/"},
            {.name = "deleteConnection shares the path of getConnection",
             .built = built(BankingRouter::deleteConnection(u"c1"_s)),
             .method = "DELETE",
             .path = "bank/connections/c1/"},
            {.name = "refreshConnection",
             .built = built(BankingRouter::refreshConnection(u"c1"_s)),
             .method = "POST",
             .path = "bank/connections/c1/refresh/"},
            {.name = "syncConnection",
             .built = built(BankingRouter::syncConnection(u"c1"_s)),
             .method = "POST",
             .path = "bank/connections/c1/sync/"},
            {.name = "listTransactions takes the caller's paging",
             .built = built(BankingRouter::listTransactions(20, 40)),
             .method = "GET",
             .path = "bank/transactions/",
             .query = "limit=20&offset=40"},
            {.name = "listFilteredTransactions without filters or exclusion sends only the paging",
             .built = built(BankingRouter::listFilteredTransactions({}, false, 50, 0)),
             .method = "GET",
             .path = "bank/transactions/",
             .query = "limit=50&offset=0"},
            {.name = "listFilteredTransactions with every filter and the exclusion",
             .built
             = built(BankingRouter::listFilteredTransactions(everyFilterButDays(), true, 25, 75)),
             .method = "GET",
             .path = "bank/transactions/",
             .query = everyFilterQuery + "&exclude_internal_transfers=true&limit=25&offset=75"},
            {.name = "listFilteredTransactions leaves a false exclusion out",
             .built
             = built(BankingRouter::listFilteredTransactions(everyFilterButDays(), false, 25, 75)),
             .method = "GET",
             .path = "bank/transactions/",
             .query = everyFilterQuery + "&limit=25&offset=75"},
            {.name = "recategorise to a category",
             .built = built(BankingRouter::recategorise(u"t1"_s, u"Groceries"_s, true)),
             .method = "PATCH",
             .path = "bank/transactions/t1/",
             .body = R"({"category": "Groceries", "alwaysForMerchant": true})"_json},
            {.name = "recategorise back to the bank's category sends a null category",
             .built = built(BankingRouter::recategorise(u"t1"_s, std::nullopt, false)),
             .method = "PATCH",
             .path = "bank/transactions/t1/",
             .body = R"({"category": null, "alwaysForMerchant": false})"_json},
            {.name = "exportTransactions without filters asks for CSV with no query string",
             .built = built(BankingRouter::exportTransactions({})),
             .method = "GET",
             .path = "bank/transactions/export/",
             .headers = Headers::csv},
            {.name = "exportTransactions sends the filter items only",
             .built = built(BankingRouter::exportTransactions(everyFilterButDays())),
             .method = "GET",
             .path = "bank/transactions/export/",
             .query = everyFilterQuery,
             .headers = Headers::csv},
            {.name = "listGroupTransactions asks for one page of 50 debits",
             .built = built(BankingRouter::listGroupTransactions(u"Food & drink"_s, u"2024-03-01"_s,
                                                                 u"2024-03-31"_s)),
             .method = "GET",
             .path = "bank/transactions/",
             .query = "group=Food%20%26%20drink&from_date=2024-03-01&to_date=2024-03-31"
                      "&transaction_type=debit&limit=50"},
            {.name = "listPlannerRowTransactions of a category",
             .built = built(BankingRouter::listPlannerRowTransactions(
                     u"Groceries"_s, u"2024-03-01"_s, u"2024-03-31"_s)),
             .method = "GET",
             .path = "bank/transactions/",
             .query = "transaction_type=debit&from_date=2024-03-01&to_date=2024-03-31"
                      "&exclude_internal_transfers=true&category=Groceries&limit=500"},
            {.name = "listPlannerRowTransactions without a category asks for the uncategorised",
             .built = built(BankingRouter::listPlannerRowTransactions(std::nullopt, u"2024-03-01"_s,
                                                                      u"2024-03-31"_s)),
             .method = "GET",
             .path = "bank/transactions/",
             .query = "transaction_type=debit&from_date=2024-03-01&to_date=2024-03-31"
                      "&exclude_internal_transfers=true&uncategorised=true&limit=500"},
            {.name = "listPatternTransactions asks for 100 debits",
             .built = built(BankingRouter::listPatternTransactions(u"NETFLIX.COM*"_s)),
             .method = "GET",
             .path = "bank/transactions/",
             .query = "pattern=NETFLIX.COM%2A&transaction_type=debit&limit=100"},
            {.name = "listAccountTransactions asks for 50",
             .built = built(BankingRouter::listAccountTransactions(u"acc-1"_s)),
             .method = "GET",
             .path = "bank/transactions/",
             .query = "accountId=acc-1&limit=50"},
            {.name = "updateSafeToSpendSettings with both values",
             .built = built(BankingRouter::updateSafeToSpendSettings(u"150.00"_s, false)),
             .method = "PUT",
             .path = "bank/insights/safe-to-spend/settings/",
             .body = R"({"bufferAmount": "150.00", "includeBudgets": false})"_json},
            {.name = "updateSafeToSpendSettings with only the budgets flag",
             .built = built(BankingRouter::updateSafeToSpendSettings(std::nullopt, true)),
             .method = "PUT",
             .path = "bank/insights/safe-to-spend/settings/",
             .body = R"({"includeBudgets": true})"_json},
            {.name = "updateSafeToSpendSettings with neither value sends an empty object",
             .built = built(BankingRouter::updateSafeToSpendSettings(std::nullopt, std::nullopt)),
             .method = "PUT",
             .path = "bank/insights/safe-to-spend/settings/",
             .body = nlohmann::json::object()},
            {.name = "updateAccountInclusion",
             .built = built(BankingRouter::updateAccountInclusion(u"a1"_s, false)),
             .method = "PATCH",
             .path = "bank/accounts/a1/",
             .body = R"({"includeInSafeToSpend": false})"_json},
            {.name = "confirmRecurringExpense",
             .built = built(BankingRouter::confirmRecurringExpense(u"r1"_s)),
             .method = "POST",
             .path = "bank/recurring-expenses/r1/confirm/"},
            {.name = "deleteRecurringExpense",
             .built = built(BankingRouter::deleteRecurringExpense(u"r1"_s)),
             .method = "DELETE",
             .path = "bank/recurring-expenses/r1/"},
            {.name = "updateRecurringExpenseReminder with days",
             .built = built(BankingRouter::updateRecurringExpenseReminder(u"r1"_s, 3)),
             .method = "PATCH",
             .path = "bank/recurring-expenses/r1/",
             .body = R"({"daysBefore": 3})"_json},
            {.name = "updateRecurringExpenseReminder without days sends no body",
             .built = built(BankingRouter::updateRecurringExpenseReminder(u"r1"_s, std::nullopt)),
             .method = "PATCH",
             .path = "bank/recurring-expenses/r1/"},
            {.name = "updateRecurringExpenseCommitment",
             .built = built(BankingRouter::updateRecurringExpenseCommitment(u"r1"_s, true)),
             .method = "PATCH",
             .path = "bank/recurring-expenses/r1/",
             .body = R"({"countAsCommitted": true})"_json},
            {.name = "listRegions",
             .built = built(BankingRouter::listRegions()),
             .method = "GET",
             .path = "bank/regions/"},
            {.name = "listCategories",
             .built = built(BankingRouter::listCategories()),
             .method = "GET",
             .path = "bank/categories/"},
            {.name = "listConnections",
             .built = built(BankingRouter::listConnections()),
             .method = "GET",
             .path = "bank/connections/"},
            {.name = "offboarded",
             .built = built(BankingRouter::offboarded()),
             .method = "GET",
             .path = "bank/connections/offboarded/"},
            {.name = "listAccounts",
             .built = built(BankingRouter::listAccounts()),
             .method = "GET",
             .path = "bank/accounts/"},
            {.name = "getIncomeInsights",
             .built = built(BankingRouter::getIncomeInsights()),
             .method = "GET",
             .path = "bank/income/insights/"},
            {.name = "getCashflowForecast",
             .built = built(BankingRouter::getCashflowForecast()),
             .method = "GET",
             .path = "bank/cashflow/forecast/"},
            {.name = "getDailyInsights",
             .built = built(BankingRouter::getDailyInsights()),
             .method = "GET",
             .path = "bank/insights/daily/"},
            {.name = "getSafeToSpend",
             .built = built(BankingRouter::getSafeToSpend()),
             .method = "GET",
             .path = "bank/insights/safe-to-spend/"},
            {.name = "listRecurringExpenses",
             .built = built(BankingRouter::listRecurringExpenses()),
             .method = "GET",
             .path = "bank/recurring-expenses/"},
            {.name = "getRecurringExpenseSummary",
             .built = built(BankingRouter::getRecurringExpenseSummary()),
             .method = "GET",
             .path = "bank/recurring-expenses/summary/"},
            {.name = "getNetWorthHistory",
             .built = built(BankingRouter::getNetWorthHistory()),
             .method = "GET",
             .path = "bank/networth/history/"},
    };
}

// Gives every row its own run of RouteCatalogueTest. GoogleTest calls bankingRoutes() when it
// registers the tests, by which time everyFilterQuery has been built, and it needs the names from
// rowName to be unique within Banking.
INSTANTIATE_TEST_SUITE_P(Banking, RouteCatalogueTest, ::testing::ValuesIn(bankingRoutes()),
                         RouteCatalogue::rowName);

// Builds a whole request on the catalogue's base URL and keeps only its query, so the day test
// compares the text of the final URL and not the router's own items.
std::string encodedQuery(const BankingRouter &router)
{
    // The FullyEncoded option matters: the default form of QUrl decodes most escapes, so %20 would
    // come back as a space and the comparison would fail.
    return router.buildRequest(RouteCatalogue::baseURL())
            .url()
            .query(QUrl::FullyEncoded)
            .toStdString();
}

// The filter days are those of the zone the router is made in, between the tag and the amounts.
class BankingFilterDays : public TestSupport::ForeignLocaleAndZoneTest
{
};

// Both routes get the same filters, so one expected text serves the two. Without the fixture's
// zone the days would follow the settings of the machine, and the expected dates would hold only
// in some zones.
TEST_F(BankingFilterDays, ListAndExportSendTheDaysOfTheCurrentZone)
{
    // Adelaide is at UTC+10:30 in March, under daylight time, so 14:00 UTC on 1 March is 00:30 on
    // 2 March there and from_date must read 2024-03-02. Taking the day from the UTC value would
    // give 2024-03-01. So would the standard offset of 9:30, which lands on 23:30 the evening
    // before.
    auto filters = everyFilterButDays();
    // Half past midnight on 2 March and half past eleven at night on 31 March in Adelaide.
    filters.fromDate = QDateTime(QDate(2024, 3, 1), QTime(14, 0), Qt::UTC);
    // 13:00 UTC plus 10:30 is 23:30, still 31 March, so to_date stays 2024-03-31. The end lies
    // half an hour before midnight, so an offset an hour too large, or one applied twice, would
    // push it to 1 April.
    filters.toDate = QDateTime(QDate(2024, 3, 31), QTime(13, 0), Qt::UTC);
    // Written out in full and not built from everyFilterQuery, because the days stand in the
    // middle of the text and nothing can simply be appended for them.
    const std::string filterQuery = "search=flat%20white&transaction_type=debit"
                                    "&category=Bills%20%26%20Fees&tag=tag%2B7"
                                    "&from_date=2024-03-02&to_date=2024-03-31"
                                    "&min_amount=10.5&max_amount=200";

    // The exclusion and the paging must come after all the filters, days included. An offset of 0
    // is still sent.
    EXPECT_EQ(encodedQuery(BankingRouter::listFilteredTransactions(filters, true, 50, 0)),
              filterQuery + "&exclude_internal_transfers=true&limit=50&offset=0");
    // The export must equal the filter text with nothing added: no exclusion, no limit and no
    // offset.
    EXPECT_EQ(encodedQuery(BankingRouter::exportTransactions(filters)), filterQuery);
}

} // namespace
