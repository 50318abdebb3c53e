/*
 * Checks which members of the income insights may be missing and that their values are taken over
 * as sent. Each row is a JSON Patch applied to one complete document, so it states just its
 * difference from valid input. The decoded record then goes to a check, or the error is compared
 * with the expected one.
 */
#include "Models/IncomeInsights.h"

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

// The net pay is text and the confidence a number; the last rows swap these forms to show that
// neither is converted.
const nlohmann::json completeIncome = R"({"sourceLabel": "Harbour Logistics",
    "inferredNetPay": "3400.50", "payCycle": "fortnightly", "nextPayDate": "2024-06-14",
    "confidenceScore": 0.92})"_json;

// Used for both removed and null members, which must leave the same record: the source alone.
void expectOnlyTheSource(const IncomeInsights &income)
{
    EXPECT_EQ(income.sourceLabel, u"Harbour Logistics"_s);
    EXPECT_EQ(income.inferredNetPay, std::nullopt);
    EXPECT_EQ(income.payCycle, std::nullopt);
    EXPECT_EQ(income.nextPayDate, std::nullopt);
    EXPECT_EQ(income.confidenceScore, std::nullopt);
}

TEST(IncomeInsights, DecodesAsTheRulesOfEachMemberSay)
{
    // An empty patch, "[]", leaves the document unchanged. Only sourceLabel is required.
    const PatchedDecodeCase::Row<IncomeInsights> rows[] {
            {"every member as sent", "[]",
             [](const IncomeInsights &income) {
                 EXPECT_EQ(income.sourceLabel, u"Harbour Logistics"_s);
                 EXPECT_EQ(income.inferredNetPay, u"3400.50"_s);
                 EXPECT_EQ(income.payCycle, u"fortnightly"_s);
                 EXPECT_EQ(income.nextPayDate, u"2024-06-14"_s);
                 // Exact comparison works, as the JSON text and the literal both become the double
                 // nearest to 0.92.
                 EXPECT_EQ(income.confidenceScore, 0.92);
             }},
            {"only the source",
             R"([{"op": "remove", "path": "/inferredNetPay"},
                 {"op": "remove", "path": "/payCycle"},
                 {"op": "remove", "path": "/nextPayDate"},
                 {"op": "remove", "path": "/confidenceScore"}])",
             expectOnlyTheSource},
            {"the source and four nulls",
             R"([{"op": "replace", "path": "/inferredNetPay", "value": null},
                 {"op": "replace", "path": "/payCycle", "value": null},
                 {"op": "replace", "path": "/nextPayDate", "value": null},
                 {"op": "replace", "path": "/confidenceScore", "value": null}])",
             expectOnlyTheSource},
            {"a net pay that does not read as a number stays the text it was",
             R"([{"op": "replace", "path": "/inferredNetPay", "value": "3.400,50"}])",
             [](const IncomeInsights &income) {
                 // The decoder does not judge the amount, so "3.400,50" passes through unchanged,
                 // and code that calculates with it must cope with unreadable text.
                 EXPECT_EQ(income.inferredNetPay, u"3.400,50"_s);
             }},
            {"a net pay written as a JSON number",
             R"([{"op": "replace", "path": "/inferredNetPay", "value": 3400.5}])",
             Failure {Kind::typeMismatch, u"inferredNetPay"_s}},
            {"a confidence written as text",
             R"([{"op": "replace", "path": "/confidenceScore", "value": "0.92"}])",
             Failure {Kind::typeMismatch, u"confidenceScore"_s}},
            {"no source", R"([{"op": "remove", "path": "/sourceLabel"}])",
             Failure {Kind::keyNotFound, u"sourceLabel"_s}},
    };
    PatchedDecodeCase::expectRows(completeIncome, rows);
}

} // namespace
