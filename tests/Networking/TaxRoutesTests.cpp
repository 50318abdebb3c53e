/*
 * Checks the requests TaxRouter builds and how they depend on two pieces of process-wide state,
 * the jurisdiction chosen in the shared TaxCountrySelection and the current time zone. The table
 * covers requests with no jurisdiction chosen, over a temporary selection. The TaxJurisdiction
 * tests then change the choice and show that it is read when a request is built and goes to the
 * end of the query. The last fixture covers the filter days. A test that changes the shared
 * selection must put it back, since later tests use the same one.
 */
#include "Networking/RouteCatalogue.h"

#include "Networking/Requests/TaxCountrySelection.h"
#include "Networking/Routers/TaxRouter.h"
#include "TestSupport/ForeignLocaleAndZoneTest.h"
#include "TestSupport/OrdinaryTime.h"

#include <QDateTime>
#include <QTimeZone>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace Qt::StringLiterals;
using namespace nlohmann::literals;
using RouteCatalogue::built;

namespace {

// Every filter but the days, which depend on the time zone (see the test of the days below).
TransactionFilters taxFiltersButDays()
{
    TransactionFilters filters;
    filters.search = u"uniform"_s;
    filters.direction = TransactionDirection::moneyOut;
    filters.category = BudgetCategory::travel;
    filters.tag = TransactionTagRef {u"tag-3"_s, u"Work"_s};
    filters.minAmount = u"5"_s;
    // The trailing zero does not survive: the queries below expect max_amount=99.9. A pay's
    // grossAmount, by contrast, goes out unchanged as 3400.00.
    filters.maxAmount = u"99.90"_s;
    return filters;
}

// notSeenAnswer can be empty in two ways. Left unset, it adds no key to the body; set to an empty
// optional, as here, it sends the key with null. Writing std::nullopt instead would leave it unset
// and drop the key.
const TaxPayChange clearedAnswerAndNewAmount {.grossAmount = u"3400.00"_s,
                                              .notSeenAnswer = std::optional<QString>()};

// Rows are built when the tests are registered, before the program's composition runs: over a
// selection of their own, with nothing chosen, which goes once they are built.
std::vector<RouteCatalogue::Row> taxRoutes()
{
    // With nothing chosen no jurisdiction parameter is added, so the expected queries below hold
    // the router's own parameters alone.
    TaxCountrySelection::setShared(std::make_shared<TaxCountrySelection>());
    // The day the catalogue's fake service stands on.
    const QString today
            = QDateTime::fromSecsSinceEpoch(
                      TestSupport::ordinaryAfternoon.time_since_epoch().count(), QTimeZone::utc())
                      .date()
                      .toString(Qt::ISODate);
    // setPicks without a kind still sends the key, as null, while updatePay leaves out what is not
    // changed and may send an empty object. The id pay 1 is encoded as a path segment, so its
    // space becomes %20. The enterPay body is assembled in code because its date is computed above
    // and cannot stand in a literal.
    std::vector<RouteCatalogue::Row> rows {
            {.name = "setOccupation",
             .built = built(TaxRouter::setOccupation(u"nurse"_s)),
             .method = "PUT",
             .path = "tax/profile/",
             .body = R"({"occupation": "nurse"})"_json},
            {.name = "worldwideEstimate without a home tax amount and exclusion off",
             .built = built(TaxRouter::worldwideEstimate(std::nullopt, false)),
             .method = "GET",
             .path = "tax/worldwide-estimate/",
             .query = "exclusion=false"},
            {.name = "worldwideEstimate with a home tax amount after the exclusion",
             .built = built(TaxRouter::worldwideEstimate(u"1200.50"_s, true)),
             .method = "GET",
             .path = "tax/worldwide-estimate/",
             .query = "exclusion=true&homeTaxPaid=1200.50"},
            {.name = "claimableTransactions without filters or picked sends only the paging",
             .built = built(TaxRouter::claimableTransactions({}, std::nullopt, 50, 0)),
             .method = "GET",
             .path = "tax/transactions/",
             .query = "limit=50&offset=0"},
            {.name = "claimableTransactions puts the paging first and picked false last",
             .built = built(TaxRouter::claimableTransactions(taxFiltersButDays(), false, 25, 50)),
             .method = "GET",
             .path = "tax/transactions/",
             .query = "limit=25&offset=50&search=uniform&transaction_type=debit&category=Travel"
                      "&tag=tag-3&min_amount=5&max_amount=99.9&picked=false"},
            {.name = "claimableTransactions of the picked only",
             .built = built(TaxRouter::claimableTransactions({}, true, 50, 0)),
             .method = "GET",
             .path = "tax/transactions/",
             .query = "limit=50&offset=0&picked=true"},
            {.name = "setPicks of no transactions without a kind sends a null kind",
             .built = built(TaxRouter::setPicks({}, std::nullopt)),
             .method = "PUT",
             .path = "tax/picks/",
             .body = R"({"transactionIds": [], "kind": null})"_json},
            {.name = "setPicks keeps the order of the ids",
             .built = built(TaxRouter::setPicks({u"t2"_s, u"t1"_s}, u"uniform"_s)),
             .method = "PUT",
             .path = "tax/picks/",
             .body = R"({"transactionIds": ["t2", "t1"], "kind": "uniform"})"_json},
            {.name = "payLedger without a financial year has no query string",
             .built = built(TaxRouter::payLedger(std::nullopt)),
             .method = "GET",
             .path = "tax/pays/"},
            {.name = "payLedger of a financial year",
             .built = built(TaxRouter::payLedger(u"2023-07-01"_s)),
             .method = "GET",
             .path = "tax/pays/",
             .query = "fyStart=2023-07-01"},
            // A pay of today, in the financial year the demo user's ledger keeps.
            {.name = "enterPay shares the path of payLedger",
             .built = built(TaxRouter::enterPay(today, u"3400.00"_s, u"Harbour Logistics"_s)),
             .method = "POST",
             .path = "tax/pays/",
             .body = nlohmann::json {{"payDate", today.toStdString()},
                                     {"grossAmount", "3400.00"},
                                     {"employer", "Harbour Logistics"}}},
            {.name = "updatePay sends the change as the whole body",
             .built = built(TaxRouter::updatePay(u"pay 1"_s, clearedAnswerAndNewAmount)),
             .method = "PATCH",
             .path = "tax/pays/pay%201/",
             .body = R"({"grossAmount": "3400.00", "notSeenAnswer": null})"_json},
            {.name = "updatePay with no change sends an empty object",
             .built = built(TaxRouter::updatePay(u"p1"_s, {})),
             .method = "PATCH",
             .path = "tax/pays/p1/",
             .body = nlohmann::json::object()},
            {.name = "deletePay shares the path of updatePay",
             .built = built(TaxRouter::deletePay(u"p1"_s)),
             .method = "DELETE",
             .path = "tax/pays/p1/"},
            {.name = "status",
             .built = built(TaxRouter::status()),
             .method = "GET",
             .path = "tax/status/"},
            {.name = "occupations",
             .built = built(TaxRouter::occupations()),
             .method = "GET",
             .path = "tax/occupations/"},
            {.name = "getProfile shares the path of setOccupation",
             .built = built(TaxRouter::getProfile()),
             .method = "GET",
             .path = "tax/profile/"},
            {.name = "refundEstimate",
             .built = built(TaxRouter::refundEstimate()),
             .method = "GET",
             .path = "tax/refund-estimate/"},
            {.name = "expenseKinds",
             .built = built(TaxRouter::expenseKinds()),
             .method = "GET",
             .path = "tax/expense-kinds/"},
    };
    // A return added above this line would leave the table's own selection installed as the shared
    // one.
    TaxCountrySelection::setShared(nullptr);
    return rows;
}

INSTANTIATE_TEST_SUITE_P(Tax, RouteCatalogueTest, ::testing::ValuesIn(taxRoutes()),
                         RouteCatalogue::rowName);

// Builds the request under the jurisdiction chosen at the time of the call, and keeps the percent
// escapes, so that tests can compare them.
QString taxRoutesEncodedQuery(const TaxRouter &router)
{
    return router.buildRequest(RouteCatalogue::baseURL()).url().query(QUrl::FullyEncoded);
}

// Each test chooses a jurisdiction on the process's one selection, and leaves it as it found it.
class TaxJurisdiction : public ::testing::Test
{
protected:
    // Runs after a failed assertion too, so a choice made by one test does not reach the next.
    void TearDown() override { TaxCountrySelection::shared()->setChosen(m_saved); }

    static void choose(const std::optional<QString> &code)
    {
        TaxCountrySelection::shared()->setChosen(code);
    }

private:
    // Read while the fixture is constructed, before the test body can change the choice;
    // GoogleTest makes a new fixture object for each test. taxRoutes() leaves the shared selection
    // null, so another must be installed before these tests run.
    const std::optional<QString> m_saved = TaxCountrySelection::shared()->chosen();
};

// Builds each router twice, first with no jurisdiction and then with AU, and requires the second
// request to match the first apart from the added parameter. The router's own query is thus taken
// from the first build and not spelled out again.
TEST_F(TaxJurisdiction, EveryCaseButStatusEndsItsQueryWithTheChosenCode)
{
    // Holds routes with a query of their own and routes without, so both ways of joining the
    // parameter are exercised.
    const std::pair<const char *, TaxRouter> cases[] {
            {"setOccupation", TaxRouter::setOccupation(u"nurse"_s)},
            {"worldwideEstimate", TaxRouter::worldwideEstimate(u"1200.50"_s, false)},
            {"claimableTransactions",
             TaxRouter::claimableTransactions(taxFiltersButDays(), false, 25, 50)},
            {"setPicks", TaxRouter::setPicks({u"t1"_s}, std::nullopt)},
            {"payLedger", TaxRouter::payLedger(u"2023-07-01"_s)},
            {"payLedger without a year", TaxRouter::payLedger(std::nullopt)},
            {"enterPay", TaxRouter::enterPay(u"2024-06-15"_s, u"3400.00"_s, u"Harbour"_s)},
            {"updatePay", TaxRouter::updatePay(u"p1"_s, clearedAnswerAndNewAmount)},
            {"deletePay", TaxRouter::deletePay(u"p1"_s)},
            {"occupations", TaxRouter::occupations()},
            {"getProfile", TaxRouter::getProfile()},
            {"refundEstimate", TaxRouter::refundEstimate()},
            {"expenseKinds", TaxRouter::expenseKinds()},
    };
    for (const auto &[name, router] : cases) {
        SCOPED_TRACE(name);
        // Needed in each round, because the round before ends with AU still chosen.
        choose(std::nullopt);
        const auto alone = router.buildRequest(RouteCatalogue::baseURL());
        const auto ownQuery = alone.url().query(QUrl::FullyEncoded);

        choose(u"AU"_s);
        const auto asked = router.buildRequest(RouteCatalogue::baseURL());
        // payLedger of 2023-07-01 gives fyStart=2023-07-01&jurisdiction=AU, while payLedger
        // without a year gives jurisdiction=AU with no leading ampersand.
        EXPECT_EQ(asked.url().query(QUrl::FullyEncoded),
                  ownQuery.isEmpty() ? u"jurisdiction=AU"_s : ownQuery + u"&jurisdiction=AU"_s);
        EXPECT_EQ(asked.method(), alone.method());
        EXPECT_EQ(asked.url().path(), alone.url().path());
        EXPECT_EQ(asked.body(), alone.body());
    }
}

TEST_F(TaxJurisdiction, StatusNeverCarriesIt)
{
    // Without a choice the query would be empty anyway and the test would prove nothing.
    choose(u"AU"_s);
    const auto url = TaxRouter::status().buildRequest(RouteCatalogue::baseURL()).url();
    EXPECT_FALSE(url.hasQuery()) << url.toEncoded().toStdString();
}

TEST_F(TaxJurisdiction, IsReadWhenTheRequestIsBuiltNotWhenTheCaseIsMade)
{
    // Both routers are made while AU is chosen and built after the choice has changed. The first
    // must show NZ and the second no jurisdiction, so neither may have kept AU. A router held
    // across a change of country follows the new choice.
    choose(u"AU"_s);
    const auto occupations = TaxRouter::occupations();
    const auto refund = TaxRouter::refundEstimate();

    choose(u"NZ"_s);
    EXPECT_EQ(taxRoutesEncodedQuery(occupations), u"jurisdiction=NZ"_s);

    choose(std::nullopt);
    // hasQuery() is also true for a bare question mark, so the check below rules out an empty
    // query as well as a filled one.
    const auto url = refund.buildRequest(RouteCatalogue::baseURL()).url();
    EXPECT_FALSE(url.hasQuery()) << url.toEncoded().toStdString();
}

// Unescaped, the ampersand would end the value after A and start another parameter, and a plus
// sign is often read as a space. Escaped as %26 and %2B, with the equals sign as %3D, the value
// stays whole.
TEST_F(TaxJurisdiction, TheCodeIsEncodedLikeAnyQueryValue)
{
    choose(u"A&B=C+D"_s);
    EXPECT_EQ(taxRoutesEncodedQuery(TaxRouter::payLedger(std::nullopt)),
              u"jurisdiction=A%26B%3DC%2BD"_s);
}

// The filter days are those of the zone the router is made in, between the tag and the amounts.
class TaxFilterDays : public TestSupport::ForeignLocaleAndZoneTest
{
};

// Adelaide is 9:30 ahead of UTC in winter, so 15:00 on 30 June 2023 is already 1 July there, and
// from_date must be 2023-07-01 where the UTC day would be 2023-06-30.
TEST_F(TaxFilterDays, ClaimableTransactionsSendTheDaysOfTheCurrentZone)
{
    auto filters = taxFiltersButDays();
    // Half past midnight on 1 July 2023 and half past nine at night on 30 June 2024 in Adelaide.
    filters.fromDate = QDateTime(QDate(2023, 6, 30), QTime(15, 0), Qt::UTC);
    // 12:00 plus 9:30 is 21:30, still 30 June, so this day must not move.
    filters.toDate = QDateTime(QDate(2024, 6, 30), QTime(12, 0), Qt::UTC);

    EXPECT_EQ(taxRoutesEncodedQuery(TaxRouter::claimableTransactions(filters, std::nullopt, 50, 0)),
              u"limit=50&offset=0&search=uniform&transaction_type=debit&category=Travel&tag=tag-3"
              "&from_date=2023-07-01&to_date=2024-06-30&min_amount=5&max_amount=99.9"_s);
}

} // namespace
