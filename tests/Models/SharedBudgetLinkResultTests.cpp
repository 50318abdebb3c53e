/*
 * Covers the answers to linking one transaction to a shared budget and to linking many at once. In
 * both tests a small JSON object is decoded through rows that expect either a value or a Failure.
 * All keys tested are required, and the flags must be real JSON booleans, so a partial answer
 * becomes an error and not a result filled with zeros.
 */
#include "Models/SharedBudgetBulkLinkResult.h"
#include "Models/SharedBudgetLinkResult.h"

#include "DecodeCase.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace nlohmann::literals;
using DecodeCase::Failure;
using DecodeCase::with;
using DecodeCase::without;
using Kind = DecodingError::Kind;

namespace {

// The result is written as {linked, refundsLinked}, so {true, 2} stands for a linked transaction
// with two refunds. The extra budgetId is ignored. In the unlinked row the count is still sent, as
// 0; leaving it out is keyNotFound.
TEST(SharedBudgetLinkResult, DecodesWhetherTheTransactionIsLinkedAndTheRefundsThatMoved)
{
    const auto linked = R"({"linked": true, "refundsLinked": 2, "budgetId": "sb-1"})"_json;
    const DecodeCase::Row<SharedBudgetLinkResult> rows[] = {
            {"linked, and a key it does not know", DecodeCase::text(linked),
             SharedBudgetLinkResult {true, 2}},
            {"unlinked", R"({"linked": false, "refundsLinked": 0})",
             SharedBudgetLinkResult {false, 0}},
            {"the flag as text", with(linked, "linked", "true"),
             Failure {Kind::typeMismatch, u"linked"_s}},
            {"without the refunds", without(linked, {"refundsLinked"}),
             Failure {Kind::keyNotFound, u"refundsLinked"_s}},
    };
    DecodeCase::expectRows(rows);
}

TEST(SharedBudgetBulkLinkResult, DecodesTheCountsOfADryOrRealRun)
{
    // The counts are consistent: 5 added, 2 already linked, 1 skipped by category and 1 skipped
    // elsewhere make up the 9 matched.
    const auto dryRun = R"({"dryRun": true, "matched": 9, "added": 5, "alreadyLinked": 2,
        "skippedCategory": 1, "skippedElsewhere": 1})"_json;
    // Field names are spelled out because five whole numbers in a row would be easy to confuse.
    // The two skipped counts are both 1, so those two could not be told apart by the successful
    // rows; the failure rows name each of their keys.
    const SharedBudgetBulkLinkResult counted {.dryRun = true,
                                              .matched = 9,
                                              .added = 5,
                                              .alreadyLinked = 2,
                                              .skippedCategory = 1,
                                              .skippedElsewhere = 1};
    // A real run has the same shape and counts as a dry one, so dryRun alone tells them apart and
    // has to be decoded faithfully.
    SharedBudgetBulkLinkResult applied = counted;
    applied.dryRun = false;

    const DecodeCase::Row<SharedBudgetBulkLinkResult> rows[] = {
            {"a dry run", DecodeCase::text(dryRun), counted},
            {"the real run", with(dryRun, "dryRun", false), applied},
            {"the flag as text", with(dryRun, "dryRun", "true"),
             Failure {Kind::typeMismatch, u"dryRun"_s}},
            {"a null count", with(dryRun, "skippedElsewhere", nullptr),
             Failure {Kind::valueNotFound, u"skippedElsewhere"_s}},
            {"without one count", without(dryRun, {"skippedCategory"}),
             Failure {Kind::keyNotFound, u"skippedCategory"_s}},
    };
    DecodeCase::expectRows(rows);
}

} // namespace
