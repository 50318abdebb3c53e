#include "Services/TaxService.h"

#include "FakeService.h"
#include "Networking/Requests/TaxCountrySelection.h"
#include "ServiceOverFake.h"
#include "TestSupport/RunTask.h"
#include "TestSupport/StoppedClock.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <functional>

using namespace Qt::StringLiterals;
using TestSupport::runTask;

namespace {

const nlohmann::json ledger = {{"fyStart", "2023-07-01"},
                               {"fyEnd", "2024-06-30"},
                               {"years", nlohmann::json::array()},
                               {"currency", "AUD"},
                               {"total", "0"},
                               {"pays", nlohmann::json::array()},
                               {"reasons", nlohmann::json::array()}};

class TaxServiceTest : public ::testing::Test
{
protected:
    TaxServiceTest()
    {
        TaxCountrySelection::shared()->setChosen(std::nullopt);
        const auto answer
                = [this](const char *method, std::string_view path, const nlohmann::json &body) {
                      m_fake.fake.route(method, path, [body](const Fake::RecordedRequest &) {
                          return Fake::Answer::json(body);
                      });
                  };
        answer("GET", "tax/status/", {{"available", true}});
        answer("GET", "tax/occupations/", {{"occupations", nlohmann::json::array()}});
        answer("GET", "tax/profile/", {{"occupation", nullptr}});
        answer("PUT", "tax/profile/", {{"occupation", "nurse"}});
        answer("GET", "tax/refund-estimate/",
               {{"occupation", "nurse"},
                {"fyStart", "2024-07-01"},
                {"fyEnd", "2025-06-30"},
                {"groups", nlohmann::json::array()},
                {"totalCandidates", "0"},
                {"monthsCovered", 3},
                {"disclaimer", ""}});
        nlohmann::json worldwide;
        for (const char *key :
             {"fyStart", "fyEnd", "homeIncome", "usIncome", "worldwideIncome", "exclusion", "usTax",
              "homeTaxPaid", "homeTaxSource", "foreignTaxCredit", "usTaxAfterCredit", "disclaimer"})
            worldwide[key] = "1";
        answer("GET", "tax/worldwide-estimate/", worldwide);
        answer("GET", "tax/expense-kinds/", {{"kinds", nlohmann::json::array()}});
        answer("GET", "tax/transactions/", {{"count", 0}, {"results", nlohmann::json::array()}});
        answer("PUT", "tax/picks/", {{"count", 2}});
        answer("GET", "tax/pays/", ledger);
        answer("POST", "tax/pays/", ledger);
        answer("PATCH", "tax/pays/{id}/", ledger);
        m_fake.fake.route("DELETE", "tax/pays/{id}/", [](const Fake::RecordedRequest &) {
            return Fake::Answer {.status = 204, .body = {}, .contentType = std::nullopt};
        });
    }
    ~TaxServiceTest() override { TaxCountrySelection::shared()->setChosen(std::nullopt); }

    ServiceOverFake<TaxService> m_fake;
    TaxEstimating &m_service = m_fake.service();
};

using taxRoute = ServiceOverFake<TaxService>::Route<TaxEstimating>;

TEST_F(TaxServiceTest, EveryRequestButTheStatusEndsWithTheChosenJurisdiction)
{
    TaxCountrySelection::shared()->setChosen(u"XX"_s);
    TransactionFilters filters;
    filters.search = u"a+b"_s;
    const taxRoute routes[] = {
            {"status", [](auto &s) { return completion(s.fetchStatus({})); }, "GET",
             "/tax/status/"},
            {"occupations", [](auto &s) { return completion(s.fetchOccupations({})); }, "GET",
             "/tax/occupations/?jurisdiction=XX"},
            {"profile", [](auto &s) { return completion(s.fetchTaxProfile({})); }, "GET",
             "/tax/profile/?jurisdiction=XX"},
            {"set occupation", [](auto &s) { return completion(s.setOccupation(u"nurse"_s, {})); },
             "PUT", "/tax/profile/?jurisdiction=XX"},
            {"refund estimate", [](auto &s) { return completion(s.fetchRefundEstimate({})); },
             "GET", "/tax/refund-estimate/?jurisdiction=XX"},
            {"worldwide estimate",
             [](auto &s) { return completion(s.fetchWorldwideEstimate(u"12.50"_s, true, {})); },
             "GET", "/tax/worldwide-estimate/?exclusion=true&homeTaxPaid=12.50&jurisdiction=XX"},
            {"expense kinds", [](auto &s) { return completion(s.fetchExpenseKinds({})); }, "GET",
             "/tax/expense-kinds/?jurisdiction=XX"},
            {"claimable transactions",
             [filters](auto &s) {
                 return completion(s.fetchClaimableTransactions(filters, false, 50, 0, {}));
             },
             "GET",
             "/tax/transactions/?limit=50&offset=0&search=a%2Bb&picked=false&jurisdiction=XX"},
            {"picks", [](auto &s) { return completion(s.setPicks({u"t-2"_s}, std::nullopt, {})); },
             "PUT", "/tax/picks/?jurisdiction=XX"},
            {"ledger", [](auto &s) { return completion(s.fetchPayLedger(u"2023-07-01"_s, {})); },
             "GET", "/tax/pays/?fyStart=2023-07-01&jurisdiction=XX"},
            {"enter pay",
             [](auto &s) {
                 return completion(s.enterPay(u"2024-05-15"_s, u"3400.00"_s, u"Harbour"_s, {}));
             },
             "POST", "/tax/pays/?jurisdiction=XX"},
            {"update pay", [](auto &s) { return completion(s.updatePay(u"pay-1"_s, {}, {})); },
             "PATCH", "/tax/pays/pay-1/?jurisdiction=XX"},
            {"delete pay", [](auto &s) { return s.deletePay(u"pay-1"_s, {}); }, "DELETE",
             "/tax/pays/pay-1/?jurisdiction=XX"},
    };
    m_fake.expectRoutes(routes);
}

TEST_F(TaxServiceTest, WithNothingChosenARequestWithoutItemsHasNoQuery)
{
    const taxRoute routes[] = {
            {"refund estimate", [](auto &s) { return completion(s.fetchRefundEstimate({})); },
             "GET", "/tax/refund-estimate/"},
            {"ledger of the service's year",
             [](auto &s) { return completion(s.fetchPayLedger(std::nullopt, {})); }, "GET",
             "/tax/pays/"},
            {"worldwide estimate without a home tax",
             [](auto &s) { return completion(s.fetchWorldwideEstimate(std::nullopt, false, {})); },
             "GET", "/tax/worldwide-estimate/?exclusion=false"},
    };
    m_fake.expectRoutes(routes);
}

TEST_F(TaxServiceTest, PicksWithoutAKindSendAnExplicitNull)
{
    runTask(m_service.setPicks({u"t-2"_s, u"t-10"_s}, std::nullopt, {}));
    EXPECT_EQ(m_fake.lastRequest("PUT", "tax/picks/").jsonBody(),
              (nlohmann::json {{"transactionIds", {"t-2", "t-10"}}, {"kind", nullptr}}));
}

TEST_F(TaxServiceTest, RemovingAPayAlreadyGoneSucceedsButNoOther404Does)
{
    const struct
    {
        const char *name;
        Fake::Answer answer;
        std::optional<int> serverErrorStatus;
    } cases[] = {
            {"no content", {.status = 204}, std::nullopt},
            {"already gone", Fake::Answer::json({{"error", "pay_not_found"}}, 404), std::nullopt},
            {"another code", Fake::Answer::json({{"error", "ledger_not_found"}}, 404), 404},
            {"not JSON", {.status = 404, .body = "gone", .contentType = "text/plain"}, 404},
            {"a conflict", Fake::Answer::json({{"error", "pay_locked"}}, 409), 409},
    };
    for (const auto &testCase : cases) {
        SCOPED_TRACE(testCase.name);
        m_fake.fake.script("DELETE", "tax/pays/{id}/", testCase.answer);
        try {
            runTask(m_service.deletePay(u"pay-1"_s, {}));
            EXPECT_FALSE(testCase.serverErrorStatus) << "succeeded";
        } catch (const APIError &error) {
            ASSERT_EQ(error.kind(), APIError::Kind::serverError) << error.what();
            EXPECT_EQ(error.statusCode(), testCase.serverErrorStatus);
        }
    }
}

TEST_F(TaxServiceTest, WritesReadA404AsNotFoundAndAnUnreadableAnswerAsNoResponse)
{
    const struct
    {
        const char *name;
        Fake::Answer answer;
        APIError::Kind kind;
    } cases[] = {
            {"not found", Fake::Answer::json({{"error", "pay_not_found"}}, 404),
             APIError::Kind::notFound},
            {"an amount as a number", Fake::Answer::json([] {
                 auto numeric = ledger;
                 numeric["total"] = 0;
                 return numeric;
             }()),
             APIError::Kind::noResponse},
    };
    for (const auto &testCase : cases) {
        SCOPED_TRACE(testCase.name);
        m_fake.fake.script("PATCH", "tax/pays/{id}/", testCase.answer);
        try {
            runTask(m_service.updatePay(u"pay-1"_s, {}, {}));
            ADD_FAILURE() << "succeeded";
        } catch (const APIError &error) {
            EXPECT_EQ(error.kind(), testCase.kind) << error.what();
        }
    }
}

// The demo user's answers, as the screens get them.
class TaxServiceOverDemoTest : public ::testing::Test
{
protected:
    TaxServiceOverDemoTest() { TaxCountrySelection::shared()->setChosen(std::nullopt); }
    ~TaxServiceOverDemoTest() override { TaxCountrySelection::shared()->setChosen(std::nullopt); }

    // The service's message of the refusal the call ends in; none when it succeeds.
    template<typename T> std::optional<QString> refusal(QCoro::Task<T> call)
    {
        try {
            runTask(completion(std::move(call)));
        } catch (const APIError &error) {
            return error.kind() == APIError::Kind::notFound ? u"not found"_s
                                                            : error.message().value_or(u"?"_s);
        }
        return std::nullopt;
    }

    // The running tax year already holds the demo's income.
    const TestSupport::StoppedClock m_clock {TestSupport::ordinaryAfternoon};
    ServiceOverFake<TaxService> m_fake {m_clock.serviceTime()};
    TaxEstimating &m_service = m_fake.service();
};

TEST_F(TaxServiceOverDemoTest, TheDemoUserHasTwoJurisdictionsAndEverythingTheScreensShow)
{
    const TaxStatus status = runTask(m_service.fetchStatus({}));
    ASSERT_EQ(status.jurisdictions.size(), 2);
    EXPECT_NE(status.selected, status.market);
    EXPECT_EQ(std::ranges::count(status.jurisdictions, std::optional(true),
                                 &TaxJurisdictionOption::worldwide),
              1);
    EXPECT_TRUE(runTask(m_service.fetchTaxProfile({})).occupation);
    EXPECT_FALSE(runTask(m_service.fetchOccupations({})).occupations.isEmpty());
    EXPECT_FALSE(runTask(m_service.fetchRefundEstimate({})).groups.isEmpty());
    EXPECT_FALSE(runTask(m_service.fetchExpenseKinds({})).kinds.isEmpty());

    int rows = 0;
    int picked = 0;
    for (int offset = 0;; offset += 50) {
        const auto page
                = runTask(m_service.fetchClaimableTransactions({}, std::nullopt, 50, offset, {}));
        rows += int(page.results.size());
        picked += int(std::ranges::count_if(page.results,
                                            [](const auto &row) { return row.kind.has_value(); }));
        if (!page.next)
            break;
    }
    EXPECT_GT(rows, picked) << "the ledger's purchases, of which some are picked";
    EXPECT_GT(picked, 0);
    EXPECT_EQ(runTask(m_service.fetchClaimableTransactions({}, true, 200, 0, {})).count, picked);
    EXPECT_EQ(runTask(m_service.fetchClaimableTransactions({}, false, 200, 0, {})).count,
              rows - picked);
}

TEST_F(TaxServiceOverDemoTest, TheLedgerSpansTwoYearsAndRefusesAsTheServiceDoes)
{
    const TaxPayLedger current = runTask(m_service.fetchPayLedger(std::nullopt, {}));
    ASSERT_EQ(current.years.size(), 2);
    const auto statuses = [](const TaxPayLedger &shown) {
        QList<TaxPayStatus> found;
        for (const auto &pay : shown.pays)
            found << pay.status;
        return found;
    };
    // The year before is over, so its shifts are all there; the bank's year of history reaches
    // into both, so the two hold its salary deposits, however they split.
    const TaxPayLedger earlier
            = runTask(m_service.fetchPayLedger(current.years.last().fyStart, {}));
    EXPECT_EQ(earlier.fyStart, current.years.last().fyStart);
    EXPECT_TRUE(statuses(earlier).contains(TaxPayStatus::notSeen));
    EXPECT_TRUE(std::ranges::any_of(
            earlier.pays, [](const TaxPay &pay) { return pay.question && pay.notSeenAnswer; }));
    const auto notSeen = std::ranges::find(earlier.pays, TaxPayStatus::notSeen, &TaxPay::status);
    ASSERT_NE(notSeen, earlier.pays.end());
    const QList<TaxPay> both = current.pays + earlier.pays;
    const auto found = std::ranges::find(both, TaxPayStatus::matched, &TaxPay::status);
    ASSERT_NE(found, both.end());
    const TaxPay &matched = *found;
    const struct
    {
        const char *name;
        std::function<QCoro::Task<TaxPayLedger>()> call;
        std::optional<QString> refusal;
    } cases[] = {
            {"an unknown year", [&] { return m_service.fetchPayLedger(u"1999-07-01"_s, {}); },
             u"invalid_financial_year"_s},
            {"a day in no year",
             [&] {
                 return m_service.enterPay(m_clock.today().addYears(2).toString(Qt::ISODate),
                                           u"10.00"_s, u""_s, {});
             },
             u"outside_financial_year"_s},
            {"the same pay again",
             [&] {
                 return m_service.enterPay(matched.payDate, matched.earned, matched.employer, {});
             },
             u"duplicate_pay"_s},
            {"a new pay",
             [&] { return m_service.enterPay(current.fyStart, u"10.00"_s, u""_s, {}); },
             std::nullopt},
            {"an unknown reason",
             [&] { return m_service.updatePay(matched.id, {.reasons = QStringList {u"x"_s}}, {}); },
             u"unknown_reason"_s},
            {"an unknown answer",
             [&] {
                 return m_service.updatePay(notSeen->id, {.notSeenAnswer = std::optional(u"x"_s)},
                                            {});
             },
             u"unknown_answer"_s},
            {"a pay that is not there", [&] { return m_service.updatePay(u"pay-9"_s, {}, {}); },
             u"not found"_s},
    };
    for (const auto &testCase : cases) {
        SCOPED_TRACE(testCase.name);
        EXPECT_EQ(refusal(testCase.call()), testCase.refusal);
    }
    EXPECT_NO_THROW(runTask(m_service.deletePay(matched.id, {})));
    EXPECT_NO_THROW(runTask(m_service.deletePay(u"pay-9"_s, {}))) << "already gone";
}

TEST_F(TaxServiceOverDemoTest, TheWorldwideEstimateHasNoIncomeToAddUpInTheMarket)
{
    TaxCountrySelection::shared()->setChosen(u"AU"_s);
    try {
        runTask(m_service.fetchWorldwideEstimate(std::nullopt, false, {}));
        ADD_FAILURE() << "answered for the market";
    } catch (const APIError &error) {
        EXPECT_EQ(error.kind(), APIError::Kind::serverError);
        EXPECT_EQ(error.statusCode(), 409);
    }
    TaxCountrySelection::shared()->setChosen(u"US"_s);
    const auto estimate = runTask(m_service.fetchWorldwideEstimate(u"12.50"_s, true, {}));
    EXPECT_EQ(estimate.homeTaxPaid, u"12.50"_s);
    EXPECT_EQ(estimate.homeTaxSource, u"entered"_s);
}

} // namespace
