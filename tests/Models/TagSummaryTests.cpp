/*
 * Checks how a tag summary is decoded, and the arithmetic and equality of the totals it holds. One
 * tag is kept both as JSON and as the value it must decode to, and summaryOf puts tags into a
 * complete summary. The decoding table derives its good and broken variants from these. The later
 * tests copy the sample total and change just the fields they are about, so they need no JSON.
 */
#include "Models/TagSummary.h"

#include "DecodeCase.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace nlohmann::literals;
using DecodeCase::Failure;
using DecodeCase::with;
using DecodeCase::without;
using Kind = DecodingError::Kind;

namespace {

const nlohmann::json tripsSummary = R"({"id": "tag-1", "name": "Trips", "transactionCount": 9,
    "totalOut": "842.60", "totalIn": "120.00", "unconvertedCount": 1,
    "lastOpenedAt": "2026-02-27T18:42:10Z"})"_json;

const TagTotal tripsTotal {.id = u"tag-1"_s,
                           .name = u"Trips"_s,
                           .transactionCount = 9,
                           .totalOut = u"842.60"_s,
                           .totalIn = u"120.00"_s,
                           .unconvertedCount = 1,
                           .lastOpenedAt = u"2026-02-27T18:42:10Z"_s};

// generatedAt has no counterpart in the expected values, so the rows that succeed also show that
// an unknown key is ignored.
nlohmann::json summaryOf(const nlohmann::json &tags)
{
    return {{"currency", "AUD"},
            {"fromDate", "2026-02-01"},
            {"toDate", "2026-02-28"},
            {"tags", tags},
            {"generatedAt", "2026-03-01T00:00:00Z"}};
}

TEST(TagSummary, DecodesTheTotalsOfEveryTag)
{
    const auto one = nlohmann::json::array({tripsSummary});
    const TagSummary february {u"AUD"_s, u"2026-02-01"_s, u"2026-02-28"_s, {tripsTotal}};
    // Both bounds are optional. Null and absent must each leave them empty, so two rows share this
    // value.
    TagSummary unbounded = february;
    unbounded.fromDate.reset();
    unbounded.toDate.reset();
    TagTotal neverOpened = tripsTotal;
    neverOpened.lastOpenedAt.reset();

    // The replace and remove operations need a path that exists, or patch() throws, so the samples
    // must keep the keys named here. In the row with a total as a number a good tag comes first,
    // so the path has to carry the index of the second: tags.[1].totalIn. unconvertedCount is
    // required, unlike lastOpenedAt, which may be left out.
    const DecodeCase::Row<TagSummary> rows[] = {
            {"every member, and one it does not know", DecodeCase::text(summaryOf(one)), february},
            {"null bounds",
             DecodeCase::text(summaryOf(one).patch(
                     R"([{"op": "replace", "path": "/fromDate", "value": null},
                         {"op": "replace", "path": "/toDate", "value": null}])"_json)),
             unbounded},
            {"without bounds", without(summaryOf(one), {"fromDate", "toDate"}), unbounded},
            {"no tags", DecodeCase::text(summaryOf(nlohmann::json::array())),
             TagSummary {u"AUD"_s, u"2026-02-01"_s, u"2026-02-28"_s, {}}},
            {"a tag never opened",
             DecodeCase::text(summaryOf(nlohmann::json::array(
                     {tripsSummary.patch(R"([{"op": "remove", "path": "/lastOpenedAt"}])"_json)}))),
             TagSummary {u"AUD"_s, u"2026-02-01"_s, u"2026-02-28"_s, {neverOpened}}},
            {"without a currency", without(summaryOf(one), {"currency"}),
             Failure {Kind::keyNotFound, u"currency"_s}},
            {"without tags", without(summaryOf(one), {"tags"}),
             Failure {Kind::keyNotFound, u"tags"_s}},
            {"a total as a JSON number",
             DecodeCase::text(summaryOf(nlohmann::json::array(
                     {tripsSummary,
                      tripsSummary.patch(
                              R"([{"op": "replace", "path": "/totalIn", "value": 120}])"_json)}))),
             Failure {Kind::typeMismatch, u"tags.[1].totalIn"_s}},
            {"a tag without its unconverted count",
             DecodeCase::text(summaryOf(nlohmann::json::array({tripsSummary.patch(
                     R"([{"op": "remove", "path": "/unconvertedCount"}])"_json)}))),
             Failure {Kind::keyNotFound, u"tags.[0].unconvertedCount"_s}},
    };
    DecodeCase::expectRows(rows);
}

TEST(TagTotal, NetIsWhatCameInLessWhatWentOutAndATotalThatDoesNotReadCountsAsZero)
{
    // Net is totalIn minus totalOut, so 250.00 less 19.99 is 230.01. A text that doesn't read
    // counts as zero on its own side only: 1,50 in and 0.25 out give -0.25. The comma is neither
    // taken as a decimal point, which would give 1.25, nor as the end of the number, which would
    // give 0.75.
    const struct
    {
        const char *totalIn;
        const char *totalOut;
        const char *net;
    } cases[] = {
            {"12.50", "40", "-27.50"},
            {"0", "40.10", "-40.10"},
            {"not a number", "40.10", "-40.10"},
            {"nan", "nan", "0"},
            {"100", "", "100"},
            {"1,50", "0.25", "-0.25"},
            {"250.00", "19.99", "230.01"},
    };
    for (const auto &testCase : cases) {
        // Starting from a std::string makes each + join text; two plain character pointers can't
        // be added.
        SCOPED_TRACE(std::string(testCase.totalIn) + " in, " + testCase.totalOut + " out");
        TagTotal total = tripsTotal;
        total.totalIn = QString::fromUtf8(testCase.totalIn);
        total.totalOut = QString::fromUtf8(testCase.totalOut);
        EXPECT_EQ(total.net(), Decimal::fromString(testCase.net));
    }
}

TEST(TagTotal, EqualityComparesTheLastOpening)
{
    // Nothing but lastOpenedAt differs, so the inequality can come from no other field.
    TagTotal openedLater = tripsTotal;
    openedLater.lastOpenedAt = u"2026-02-28T08:00:00Z"_s;
    EXPECT_NE(openedLater, tripsTotal);
}

} // namespace
