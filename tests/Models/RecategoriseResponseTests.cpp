/*
 * Checks how the answer to a recategorisation is decoded: first whole, then with one JSON Patch
 * operation per row applied to the same full answer. A row expects either a check on the decoded
 * value or a Failure with the error kind and the path to the faulty member.
 */
#include "Models/RecategoriseResponse.h"
#include "TestSupport/QtPrinters.h"

#include "Models/PatchedDecodeCase.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <optional>

using namespace Qt::StringLiterals;
using namespace nlohmann::literals;
using DecodeCase::Failure;
using Kind = DecodingError::Kind;

namespace {

// Holds every member the rows below remove or replace, since both JSON Patch operations need a
// target that exists.
nlohmann::json answer()
{
    return R"({
        "transaction": {"id": "tx-1", "transactionDate": "2026-03-01T09:30:00Z",
                        "amount": "-4.50", "transactionType": "debit", "isIncome": false,
                        "category": "Dining", "originalCategory": "Groceries",
                        "isRecategorised": true},
        "ruleSaved": true,
        "otherTransactionsUpdated": 3,
        "leftSharedBudget": {"id": "sb-7", "name": "Flat groceries"}
    })"_json;
}

TEST(RecategoriseResponse, DecodeCases)
{
    // leftSharedBudget may be missing as a whole, but once present it must have a name. A count of
    // 2.5 is still a number and fails as dataCorrupted, while an amount sent as -4.5 instead of
    // the text "-4.50" has the wrong JSON type and fails as typeMismatch.
    const PatchedDecodeCase::Row<RecategoriseResponse> rows[] {
            {"every member", "[]",
             [](const RecategoriseResponse &response) {
                 EXPECT_EQ(response.transaction.category, u"Dining"_s);
                 EXPECT_EQ(response.transaction.isRecategorised, true);
                 EXPECT_TRUE(response.ruleSaved);
                 EXPECT_EQ(response.otherTransactionsUpdated, 3);
                 EXPECT_EQ(response.leftSharedBudget,
                           (LeftSharedBudget {u"sb-7"_s, u"Flat groceries"_s}));
             }},
            {"no shared budget left", R"([{"op": "remove", "path": "/leftSharedBudget"}])",
             [](const RecategoriseResponse &response) {
                 EXPECT_EQ(response.leftSharedBudget, std::nullopt);
             }},
            {"no otherTransactionsUpdated",
             R"([{"op": "remove", "path": "/otherTransactionsUpdated"}])",
             Failure {Kind::keyNotFound, u"otherTransactionsUpdated"_s}},
            {"a fraction of transactions updated",
             R"([{"op": "replace", "path": "/otherTransactionsUpdated", "value": 2.5}])",
             Failure {Kind::dataCorrupted, u"otherTransactionsUpdated"_s}},
            {"a transaction amount as a number",
             R"([{"op": "replace", "path": "/transaction/amount", "value": -4.5}])",
             Failure {Kind::typeMismatch, u"transaction.amount"_s}},
            {"a shared budget without a name",
             R"([{"op": "remove", "path": "/leftSharedBudget/name"}])",
             Failure {Kind::keyNotFound, u"leftSharedBudget.name"_s}},
    };
    PatchedDecodeCase::expectRows(answer(), rows);
}

} // namespace
