/*
 * Checks how a page of shared budget transactions is decoded from JSON, for full, sparse and
 * broken input. One sample purchase is kept twice, as JSON and as the value it must decode to, and
 * two helpers wrap such purchases in the page around them, one for each side. A table pairs each
 * JSON text with either the expected page or the expected failure, and expectRows takes the whole
 * table in one call. Each failing row spoils one place in an otherwise good page, so the reported
 * path can be checked exactly.
 */
#include "Models/SharedBudgetTransactionPage.h"

#include "DecodeCase.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace nlohmann::literals;
using DecodeCase::Failure;
using DecodeCase::with;
using DecodeCase::without;
using Kind = DecodingError::Kind;

namespace {

// The avatar and note keys have no counterpart in deliValue, so the rows that decode this sample
// also show that unknown keys are passed over.
const nlohmann::json deliPurchase = R"({"id": "sb-txn-2", "isMine": true,
    "member": {"id": "m-1", "displayName": "Maya", "avatar": null}, "merchant": "Corner Deli",
    "date": "2026-03-05", "amount": "36.74", "originalAmount": "24.12",
    "originalCurrency": "USD", "category": "Groceries", "isRefund": true,
    "refundOf": "sb-txn-1", "note": "kept"})"_json;

// What deliPurchase must decode to; a change to one has to be matched in the other.
const SharedBudgetTransaction deliValue {.id = u"sb-txn-2"_s,
                                         .isMine = true,
                                         .member = {u"m-1"_s, u"Maya"_s},
                                         .merchant = u"Corner Deli"_s,
                                         .date = u"2026-03-05"_s,
                                         .amount = u"36.74"_s,
                                         .originalAmount = u"24.12"_s,
                                         .originalCurrency = u"USD"_s,
                                         .category = u"Groceries"_s,
                                         .isRefund = true,
                                         .refundOf = u"sb-txn-1"_s};

// Sets just the id, member and date and leaves the rest at the defaults of the type. The row with
// the other keys missing and the row with them null both expect this value, so absent and null
// must end up the same.
const SharedBudgetTransaction bareValue {
        .id = u"sb-txn-2"_s, .member = {u"m-1"_s, u"Maya"_s}, .date = u"2026-03-05"_s};

// The count is 7 while the tests pass two transactions at most, so a count read from the JSON
// can't be mistaken for the length of the list.
nlohmann::json page(const nlohmann::json &transactions)
{
    return {{"currency", "AUD"},         {"periodStart", "2026-03-01"},
            {"periodEnd", "2026-03-31"}, {"count", 7},
            {"nextOffset", 2},           {"transactions", transactions}};
}

SharedBudgetTransactionPage pageValue(QList<SharedBudgetTransaction> transactions, int count,
                                      std::optional<int> nextOffset)
{
    // Filled by position, so the order must follow the fields of SharedBudgetTransactionPage. The
    // currency and dates repeat the literals in page() and must change with them.
    return {u"AUD"_s, u"2026-03-01"_s, u"2026-03-31"_s, count, nextOffset, std::move(transactions)};
}

TEST(SharedBudgetTransactionPage, DecodesThePurchasesOfThePeriod)
{
    // array() is spelled out here and below because braces round a single json value may copy that
    // value instead of wrapping it, and empty braces give null, not an empty list.
    const auto two = nlohmann::json::array({deliPurchase, deliPurchase});
    const auto onlyRequired = R"({"id": "sb-txn-2",
        "member": {"id": "m-1", "displayName": "Maya"}, "date": "2026-03-05"})"_json;
    const auto allNull = R"({"id": "sb-txn-2", "isMine": null,
        "member": {"id": "m-1", "displayName": "Maya"}, "merchant": null,
        "date": "2026-03-05", "amount": null, "originalAmount": null,
        "originalCurrency": null, "category": null, "isRefund": null,
        "refundOf": null})"_json;

    // patch() returns a changed copy, so deliPurchase stays intact between rows. Failure paths
    // count transactions from zero: removing the member of the second purchase must report
    // transactions.[1].member. With the count absent or null the expected count is 2, the length
    // of the list, whereas a missing or null nextOffset gives nullopt and leaves the count at 7.
    const DecodeCase::Row<SharedBudgetTransactionPage> rows[] = {
            {"every member, and keys it does not know", DecodeCase::text(page(two)),
             pageValue({deliValue, deliValue}, 7, 2)},
            {"a transaction with only what is required",
             DecodeCase::text(page(nlohmann::json::array({onlyRequired}))),
             pageValue({bareValue}, 7, 2)},
            {"a transaction whose optional members are null",
             DecodeCase::text(page(nlohmann::json::array({allNull}))),
             pageValue({bareValue}, 7, 2)},
            {"without a count, the transactions it carries", without(page(two), {"count"}),
             pageValue({deliValue, deliValue}, 2, 2)},
            {"a null count, the transactions it carries", with(page(two), "count", nullptr),
             pageValue({deliValue, deliValue}, 2, 2)},
            {"the last page, without a next offset", without(page(two), {"nextOffset"}),
             pageValue({deliValue, deliValue}, 7, std::nullopt)},
            {"the last page, with a null next offset", with(page(two), "nextOffset", nullptr),
             pageValue({deliValue, deliValue}, 7, std::nullopt)},
            {"an empty page", DecodeCase::text(page(nlohmann::json::array())), pageValue({}, 7, 2)},
            {"a transaction without its member",
             DecodeCase::text(page(nlohmann::json::array(
                     {deliPurchase,
                      deliPurchase.patch(R"([{"op": "remove", "path": "/member"}])"_json)}))),
             Failure {Kind::keyNotFound, u"transactions.[1].member"_s}},
            {"a member without a name",
             DecodeCase::text(page(nlohmann::json::array({deliPurchase.patch(
                     R"([{"op": "remove", "path": "/member/displayName"}])"_json)}))),
             Failure {Kind::keyNotFound, u"transactions.[0].member.displayName"_s}},
            {"an amount as a JSON number",
             DecodeCase::text(page(nlohmann::json::array({deliPurchase.patch(
                     R"([{"op": "replace", "path": "/amount", "value": 36.74}])"_json)}))),
             Failure {Kind::typeMismatch, u"transactions.[0].amount"_s}},
            {"a refund flag as text",
             DecodeCase::text(page(nlohmann::json::array({deliPurchase.patch(
                     R"([{"op": "replace", "path": "/isRefund", "value": "true"}])"_json)}))),
             Failure {Kind::typeMismatch, u"transactions.[0].isRefund"_s}},
            {"without a currency", without(page(two), {"currency"}),
             Failure {Kind::keyNotFound, u"currency"_s}},
            {"without transactions", without(page(two), {"transactions"}),
             Failure {Kind::keyNotFound, u"transactions"_s}},
    };
    DecodeCase::expectRows(rows);
}

} // namespace
