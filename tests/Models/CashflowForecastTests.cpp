/*
 * Checks how one JSON answer with balances, expected cash movements, alerts, borrowing figures and
 * a health score turns into a CashflowForecast. A single complete answer is the base, and a table
 * of rows edits it with JSON Patch operations. A row then carries either a function that inspects
 * the decoded object or the kind and path of the failure it expects. Read together, the rows pin
 * down which members may be missing or null, which must be present, and which wrong types stop the
 * whole decode.
 */
#include "Models/CashflowForecast.h"

#include "Models/PatchedDecodeCase.h"
#include "TestSupport/QtPrinters.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <optional>

using namespace Qt::StringLiterals;
using namespace nlohmann::literals;
using DecodeCase::Failure;
using Kind = DecodingError::Kind;

namespace {

// The patches further down address this answer by key and array index, so reordering or removing
// an entry here changes what they hit. The second cashGoing line has no date, and a check relies
// on that. The figures agree with each other, for example 1210.55 + 3000 = 4210.55 and 4210.55 -
// 45.2 = 4165.35, but no check computes such sums.
const nlohmann::json completeForecast = R"({
    "cashNow": {"total": 4210.55, "breakdown": [
        {"accountName": "Everyday", "institution": "Harbour Bank", "balance": 1210.55,
         "accountType": "transaction"},
        {"accountName": "Rainy Day", "institution": "Harbour Bank", "balance": 3000,
         "accountType": "savings"}]},
    "cashComing": {"total": 3400, "breakdown": [
        {"label": "Salary", "amount": 3400, "type": "income", "date": "2024-06-14"}]},
    "cashGoing": {"total": 1890.4, "breakdown": [
        {"label": "Rent", "amount": 1600, "type": "bill", "date": "2024-06-03"},
        {"label": "Groceries", "amount": 290.4, "type": "spending"}]},
    "forecast": [
        {"date": "2024-06-01", "balance": 4210.55, "cashIn": 0, "cashOut": 45.2},
        {"date": "2024-06-02", "balance": 4165.35, "cashIn": 12.5, "cashOut": 0}],
    "alerts": [
        {"type": "shortfall", "message": "Your balance may dip below zero on 12 June.",
         "date": "2024-06-12", "shortfall": 120.75}],
    "borrowingCapacity": {"available": true, "reason": "Based on six months of income",
        "maxAmount": 2500, "monthlyBasis": 6800, "basisLabel": "Average monthly income",
        "factorRate": 1.12, "feeAmount": 300, "repaymentDesc": "Repaid from daily sales",
        "dailyRepayment": 46.67, "confidence": "high", "isMerchant": false},
    "expenseBreakdown": {"total": 2310.8, "periodDays": 30, "categories": [
        {"label": "Groceries", "amount": 640.2, "count": 14, "percentage": 27.7}]},
    "financialHealth": {"available": true, "score": 72, "label": "Good", "savingsRate": 0.18,
        "bufferMonths": 2.5, "monthlyIncome": 6800, "monthlySpending": 5576, "components": [
            {"label": "Savings", "detail": "You save 18% of your income.", "score": 80}]}
})"_json;

// Two rows share this function, the untouched answer and the one with extra keys, so a value
// changed in the base must be changed here as well. It has to return void because a failed ASSERT
// leaves through a bare return, which also skips the checks after it.
void expectEveryMemberAsSent(const CashflowForecast &forecast)
{
    // Exact comparison suits these fractions: the JSON text and the C++ literal round to the same
    // double, and the test expects decoding to pass it on unchanged.
    EXPECT_EQ(forecast.cashNow.total, 4210.55);
    // The size is asserted, not just expected, before an element is read, because indexing past
    // the end of a short list would be undefined behaviour.
    ASSERT_EQ(forecast.cashNow.breakdown.size(), 2);
    const AccountBalance &savings = forecast.cashNow.breakdown[1];
    EXPECT_EQ(savings.accountName, u"Rainy Day"_s);
    EXPECT_EQ(savings.institution, u"Harbour Bank"_s);
    // The JSON holds the integer 3000 here, so a whole number must be accepted where another
    // account sends 1210.55.
    EXPECT_EQ(savings.balance, 3000.0);
    EXPECT_EQ(savings.accountType, u"savings"_s);

    EXPECT_EQ(forecast.cashComing.total, 3400.0);
    ASSERT_EQ(forecast.cashComing.breakdown.size(), 1);
    const CashEvent &salary = forecast.cashComing.breakdown[0];
    EXPECT_EQ(salary.label, u"Salary"_s);
    EXPECT_EQ(salary.amount, 3400.0);
    EXPECT_EQ(salary.type, u"income"_s);
    // The date is optional, and an empty optional never equals a string, so this one comparison
    // checks both presence and content.
    EXPECT_EQ(salary.date, u"2024-06-14"_s);
    EXPECT_EQ(forecast.cashGoing.total, 1890.4);
    ASSERT_EQ(forecast.cashGoing.breakdown.size(), 2);
    // This line has no date key in the base, and its absence must come through as nullopt, not as
    // an empty string.
    EXPECT_EQ(forecast.cashGoing.breakdown[1].date, std::nullopt);

    ASSERT_EQ(forecast.forecast.size(), 2);
    // On this day cashIn is 12.5 and cashOut is 0, so swapping the two while decoding would fail
    // the checks below.
    const ForecastPoint &secondDay = forecast.forecast[1];
    EXPECT_EQ(secondDay.date, u"2024-06-02"_s);
    EXPECT_EQ(secondDay.balance, 4165.35);
    EXPECT_EQ(secondDay.cashIn, 12.5);
    EXPECT_EQ(secondDay.cashOut, 0.0);

    ASSERT_EQ(forecast.alerts.size(), 1);
    const ForecastAlert &alert = forecast.alerts[0];
    EXPECT_EQ(alert.type, u"shortfall"_s);
    EXPECT_EQ(alert.message, u"Your balance may dip below zero on 12 June."_s);
    // Unlike the date of a cash event, this one is required: the row that removes it expects
    // keyNotFound.
    EXPECT_EQ(alert.date, u"2024-06-12"_s);
    EXPECT_EQ(alert.shortfall, 120.75);

    const BorrowingCapacity &capacity = forecast.borrowingCapacity;
    EXPECT_TRUE(capacity.available);
    EXPECT_EQ(capacity.reason, u"Based on six months of income"_s);
    EXPECT_EQ(capacity.maxAmount, 2500.0);
    EXPECT_EQ(capacity.monthlyBasis, 6800.0);
    EXPECT_EQ(capacity.basisLabel, u"Average monthly income"_s);
    EXPECT_EQ(capacity.factorRate, 1.12);
    EXPECT_EQ(capacity.feeAmount, 300.0);
    EXPECT_EQ(capacity.repaymentDesc, u"Repaid from daily sales"_s);
    EXPECT_EQ(capacity.dailyRepayment, 46.67);
    EXPECT_EQ(capacity.confidence, u"high"_s);
    EXPECT_FALSE(capacity.isMerchant);

    EXPECT_EQ(forecast.expenseBreakdown.total, 2310.8);
    EXPECT_EQ(forecast.expenseBreakdown.periodDays, 30);
    ASSERT_EQ(forecast.expenseBreakdown.categories.size(), 1);
    const ExpenseCategory &groceries = forecast.expenseBreakdown.categories[0];
    EXPECT_EQ(groceries.label, u"Groceries"_s);
    EXPECT_EQ(groceries.amount, 640.2);
    EXPECT_EQ(groceries.count, 14);
    EXPECT_EQ(groceries.percentage, 27.7);

    // The health score may be absent altogether, so its presence is asserted before the
    // dereference below, which would be undefined on an empty optional.
    ASSERT_TRUE(forecast.financialHealth);
    const FinancialHealth &health = *forecast.financialHealth;
    EXPECT_TRUE(health.available);
    EXPECT_EQ(health.score, 72.0);
    EXPECT_EQ(health.label, u"Good"_s);
    EXPECT_EQ(health.savingsRate, 0.18);
    EXPECT_EQ(health.bufferMonths, 2.5);
    EXPECT_EQ(health.monthlyIncome, 6800.0);
    EXPECT_EQ(health.monthlySpending, 5576.0);
    ASSERT_EQ(health.components.size(), 1);
    EXPECT_EQ(health.components[0].label, u"Savings"_s);
    EXPECT_EQ(health.components[0].detail, u"You save 18% of your income."_s);
    EXPECT_EQ(health.components[0].score, 80.0);
}

TEST(CashflowForecast, DecodesAsTheRulesOfEachMemberSay)
{
    // Patches use JSON Pointer while failures use dotted paths with the index as its own step:
    // /forecast/1/balance is reported as forecast.[1].balance. For a required member, a missing
    // key gives keyNotFound and a null gives valueNotFound. Text in place of a number gives
    // typeMismatch, and a count of 14.5 gives dataCorrupted because it is a number but not a whole
    // one.
    const PatchedDecodeCase::Row<CashflowForecast> rows[] {
            {"every member as sent", "[]", expectEveryMemberAsSent},
            {"unknown keys at any depth are ignored",
             R"([{"op": "add", "path": "/runAt", "value": "2024-06-01T06:00:00Z"},
                 {"op": "add", "path": "/forecast/0/confidence", "value": 0.8}])",
             expectEveryMemberAsSent},
            {"no financial health", R"([{"op": "remove", "path": "/financialHealth"}])",
             [](const CashflowForecast &forecast) {
                 // A missing key and an explicit null, tried in the next row, must end in the same
                 // empty optional.
                 EXPECT_FALSE(forecast.financialHealth.has_value());
             }},
            {"null financial health",
             R"([{"op": "replace", "path": "/financialHealth", "value": null}])",
             [](const CashflowForecast &forecast) {
                 EXPECT_FALSE(forecast.financialHealth.has_value());
             }},
            {"a health score with only its required members",
             R"([{"op": "replace", "path": "/financialHealth", "value":
                  {"available": false, "score": 0, "label": "Not enough data",
                   "components": []}}])",
             [](const CashflowForecast &forecast) {
                 // Being optional applies to the health object as a whole: once it is present, its
                 // own required members count, and a null score fails the decode instead of
                 // emptying the object.
                 ASSERT_TRUE(forecast.financialHealth);
                 const FinancialHealth &health = *forecast.financialHealth;
                 EXPECT_FALSE(health.available);
                 EXPECT_EQ(health.label, u"Not enough data"_s);
                 // These four figures may be missing one by one without making the health answer
                 // invalid.
                 EXPECT_EQ(health.savingsRate, std::nullopt);
                 EXPECT_EQ(health.bufferMonths, std::nullopt);
                 EXPECT_EQ(health.monthlyIncome, std::nullopt);
                 EXPECT_EQ(health.monthlySpending, std::nullopt);
                 // An empty component array is a valid value and becomes an empty list; it is not
                 // treated as missing.
                 EXPECT_TRUE(health.components.isEmpty());
             }},
            {"a health score that is null inside a health answer",
             R"([{"op": "replace", "path": "/financialHealth/score", "value": null}])",
             Failure {Kind::valueNotFound, u"financialHealth.score"_s}},
            {"a health component without its detail",
             R"([{"op": "remove", "path": "/financialHealth/components/0/detail"}])",
             Failure {Kind::keyNotFound, u"financialHealth.components.[0].detail"_s}},
            {"no borrowing capacity", R"([{"op": "remove", "path": "/borrowingCapacity"}])",
             Failure {Kind::keyNotFound, u"borrowingCapacity"_s}},
            {"a borrowing capacity with only its required members",
             R"([{"op": "replace", "path": "/borrowingCapacity", "value":
                  {"available": false, "isMerchant": true}}])",
             [](const CashflowForecast &forecast) {
                 const BorrowingCapacity &capacity = forecast.borrowingCapacity;
                 EXPECT_FALSE(capacity.available);
                 // The base sends available as true and isMerchant as false; this row reverses
                 // both, so neither flag can pass by being stuck at one value.
                 EXPECT_TRUE(capacity.isMerchant);
                 // Only the two flags are required, so the other nine members must be empty here.
                 // Optional does not mean lenient, though: a maxAmount sent as the text "2500"
                 // still fails with typeMismatch.
                 EXPECT_EQ(capacity.reason, std::nullopt);
                 EXPECT_EQ(capacity.maxAmount, std::nullopt);
                 EXPECT_EQ(capacity.monthlyBasis, std::nullopt);
                 EXPECT_EQ(capacity.basisLabel, std::nullopt);
                 EXPECT_EQ(capacity.factorRate, std::nullopt);
                 EXPECT_EQ(capacity.feeAmount, std::nullopt);
                 EXPECT_EQ(capacity.repaymentDesc, std::nullopt);
                 EXPECT_EQ(capacity.dailyRepayment, std::nullopt);
                 EXPECT_EQ(capacity.confidence, std::nullopt);
             }},
            {"a borrowing capacity without its merchant flag",
             R"([{"op": "remove", "path": "/borrowingCapacity/isMerchant"}])",
             Failure {Kind::keyNotFound, u"borrowingCapacity.isMerchant"_s}},
            {"an optional borrowing figure written as text",
             R"([{"op": "replace", "path": "/borrowingCapacity/maxAmount", "value": "2500"}])",
             Failure {Kind::typeMismatch, u"borrowingCapacity.maxAmount"_s}},
            {"a forecast balance written as text",
             R"([{"op": "replace", "path": "/forecast/1/balance", "value": "4165.35"}])",
             Failure {Kind::typeMismatch, u"forecast.[1].balance"_s}},
            {"a cash event without a date",
             R"([{"op": "remove", "path": "/cashComing/breakdown/0/date"}])",
             [](const CashflowForecast &forecast) {
                 // The event must stay in the list when its date is missing. A date of the wrong
                 // type, such as the number 20240603, fails the whole decode instead.
                 ASSERT_EQ(forecast.cashComing.breakdown.size(), 1);
                 EXPECT_EQ(forecast.cashComing.breakdown[0].date, std::nullopt);
             }},
            {"a cash event date that is not text",
             R"([{"op": "replace", "path": "/cashGoing/breakdown/0/date", "value": 20240603}])",
             Failure {Kind::typeMismatch, u"cashGoing.breakdown.[0].date"_s}},
            {"a forecast alert without a date", R"([{"op": "remove", "path": "/alerts/0/date"}])",
             Failure {Kind::keyNotFound, u"alerts.[0].date"_s}},
            {"a null total of cash coming in",
             R"([{"op": "replace", "path": "/cashComing/total", "value": null}])",
             Failure {Kind::valueNotFound, u"cashComing.total"_s}},
            {"an account line without a usable balance",
             R"([{"op": "remove", "path": "/cashNow/breakdown/0/balance"}])",
             [](const CashflowForecast &forecast) {
                 // Both accounts must still be there: a line without a balance is kept with an
                 // empty one, neither dropped nor set to zero.
                 ASSERT_EQ(forecast.cashNow.breakdown.size(), 2);
                 EXPECT_EQ(forecast.cashNow.breakdown[0].balance, std::nullopt);
             }},
            {"an account balance written as text",
             R"([{"op": "replace", "path": "/cashNow/breakdown/1/balance", "value": "3000"}])",
             Failure {Kind::typeMismatch, u"cashNow.breakdown.[1].balance"_s}},
            {"a transaction count with a fraction",
             R"([{"op": "replace", "path": "/expenseBreakdown/categories/0/count", "value": 14.5}])",
             Failure {Kind::dataCorrupted, u"expenseBreakdown.categories.[0].count"_s}},
            {"a period written as text",
             R"([{"op": "replace", "path": "/expenseBreakdown/periodDays", "value": "30"}])",
             Failure {Kind::typeMismatch, u"expenseBreakdown.periodDays"_s}},
            {"null alerts", R"([{"op": "replace", "path": "/alerts", "value": null}])",
             Failure {Kind::valueNotFound, u"alerts"_s}},
    };
    // Every patch is written against the unmodified base. One row removes /financialHealth and a
    // later one replaces it, which JSON Patch allows only where the target exists, so edits must
    // not carry over between rows.
    PatchedDecodeCase::expectRows(completeForecast, rows);
}

} // namespace
