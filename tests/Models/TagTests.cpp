/*
 * Checks the decoding of three replies about tags: a single tag, the tag list of a transaction,
 * and the counts of a bulk tagging run. Each test builds the values it expects, then gives
 * expectRows a table that pairs JSON text with a value or a failure. The tests share no data, so
 * each can be changed alone.
 */
#include "Models/BulkTagResult.h"
#include "Models/Tag.h"
#include "Models/TransactionTagsResponse.h"

#include "DecodeCase.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace nlohmann::literals;
using DecodeCase::Failure;
using DecodeCase::with;
using DecodeCase::without;
using Kind = DecodingError::Kind;

namespace {

TEST(Tag, DecodesTheTagAsTheListShowsIt)
{
    const auto trips = R"({"id": "tag-1", "name": "Trips", "transactionCount": 14,
        "lastOpenedAt": "2026-02-27T18:42:10Z", "createdAt": "2025-11-03T09:15:00Z",
        "colour": "teal"})"_json;
    // Filled by position, so the order must follow the fields of Tag. The colour key is left out
    // because the decoder is expected to ignore it.
    const Tag tripsTag {u"tag-1"_s, u"Trips"_s, 14, u"2026-02-27T18:42:10Z"_s,
                        u"2025-11-03T09:15:00Z"_s};
    Tag neverOpened = tripsTag;
    neverOpened.lastOpenedAt.reset();

    // Three failures are kept apart: a missing key gives keyNotFound, null in a required member
    // gives valueNotFound, and another JSON type gives typeMismatch, so the text 14 is not turned
    // into a number. lastOpenedAt may be absent or null.
    const DecodeCase::Row<Tag> rows[] = {
            {"every member, and one it does not know", DecodeCase::text(trips), tripsTag},
            {"never opened", without(trips, {"lastOpenedAt"}), neverOpened},
            {"a null last opening", with(trips, "lastOpenedAt", nullptr), neverOpened},
            {"without its creation", without(trips, {"createdAt"}),
             Failure {Kind::keyNotFound, u"createdAt"_s}},
            {"a count as text", with(trips, "transactionCount", "14"),
             Failure {Kind::typeMismatch, u"transactionCount"_s}},
            {"a null name", with(trips, "name", nullptr), Failure {Kind::valueNotFound, u"name"_s}},
    };
    DecodeCase::expectRows(rows);
}

TEST(TransactionTagsResponse, DecodesTheTransactionsWholeTagList)
{
    // An empty list is a valid answer and equals a default-built response, while a missing list is
    // an error.
    const DecodeCase::Row<TransactionTagsResponse> rows[] = {
            {"two tags", R"({"tags": [{"id": "tag-1", "name": "Trips"},
                                      {"id": "tag-2", "name": "Work lunches"}]})",
             TransactionTagsResponse {{{u"tag-1"_s, u"Trips"_s}, {u"tag-2"_s, u"Work lunches"_s}}}},
            {"the last tag taken off", R"({"tags": [], "transactionId": "t-1"})",
             TransactionTagsResponse {}},
            {"without tags", "{}", Failure {Kind::keyNotFound, u"tags"_s}},
            {"a tag without a name", R"({"tags": [{"id": "tag-1"}]})",
             Failure {Kind::keyNotFound, u"tags.[0].name"_s}},
    };
    DecodeCase::expectRows(rows);

    const TransactionTagRef trips {u"tag-1"_s, u"Trips"_s};
    // The ids match, so equality must look at the name too. The parentheses keep the comma inside
    // the braces from splitting the macro's arguments.
    EXPECT_NE(trips, (TransactionTagRef {u"tag-1"_s, u"Holidays"_s}));
}

TEST(BulkTagResult, DecodesTheCountsOfADryOrRealRun)
{
    // The sample adds up: 17 added, 5 already tagged and 1 skipped make the 23 matched. The limit
    // key is the one the decoder doesn't know.
    const auto dryRun = R"({"dryRun": true, "matched": 23, "added": 17, "alreadyTagged": 5,
        "skippedAtLimit": 1, "limit": 500})"_json;
    const BulkTagResult counted {
            .dryRun = true, .matched = 23, .added = 17, .alreadyTagged = 5, .skippedAtLimit = 1};
    BulkTagResult applied = counted;
    applied.dryRun = false;

    // The flag must be a JSON boolean. Neither the text true nor the number 1 is converted; both
    // end in typeMismatch.
    const DecodeCase::Row<BulkTagResult> rows[] = {
            {"a dry run, and a key it does not know", DecodeCase::text(dryRun), counted},
            {"the real run", with(dryRun, "dryRun", false), applied},
            {"the flag as the text true", with(dryRun, "dryRun", "true"),
             Failure {Kind::typeMismatch, u"dryRun"_s}},
            {"the flag as a number", with(dryRun, "dryRun", 1),
             Failure {Kind::typeMismatch, u"dryRun"_s}},
            {"without the skipped count", without(dryRun, {"skippedAtLimit"}),
             Failure {Kind::keyNotFound, u"skippedAtLimit"_s}},
    };
    DecodeCase::expectRows(rows);
}

} // namespace
