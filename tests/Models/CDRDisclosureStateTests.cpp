/*
 * Checks the decoding of a disclosure state and of the result of an election. Both tables patch a
 * small JSON object and expect either certain values or a failure with its kind and path. The last
 * test sends the fake service's two answers through the same decoder, so those answers have to
 * keep the shape the models require.
 */
#include "Models/CDRDisclosureState.h"

#include "FakeService.h"
#include "Models/CDRDisclosureElectionResult.h"
#include "Models/PatchedDecodeCase.h"
#include "TestSupport/OrdinaryTime.h"
#include "TestSupport/QtPrinters.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

using namespace Qt::StringLiterals;
using DecodeCase::Failure;
using Kind = DecodingError::Kind;

namespace {

const nlohmann::json completeState = nlohmann::json::parse(R"({
    "applies": true,
    "granted": false,
    "answered": false,
    "disclosure": {
        "version": "2026-01",
        "title": "Email summaries with your bank data",
        "body": "Your weekly summary can include figures from your bank.",
        "points": ["Balances and spending", "Upcoming bills"],
        "checkbox": "I agree.",
        "decline": "Not now"
    }
})");

TEST(CDRDisclosureState, DecodeCases)
{
    using Row = PatchedDecodeCase::Row<CDRDisclosureState>;
    // The disclosure is required even where "applies" is false, so removing it fails. Flags must
    // be JSON booleans: the text "false" is refused, not converted. A patch path ending in "/-"
    // appends to an array. The base has two points, so the added 3 lands at position 2 and the
    // failure names disclosure.points.[2].
    const Row rows[] {
            {"every member, extra keys ignored",
             R"([{"op": "add", "path": "/disclosure/language", "value": "en"},
                 {"op": "add", "path": "/updatedAt", "value": "2026-12-01"}])",
             [](const CDRDisclosureState &state) {
                 EXPECT_TRUE(state.applies);
                 EXPECT_FALSE(state.granted);
                 EXPECT_FALSE(state.answered);
                 EXPECT_EQ(state.disclosure.version, u"2026-01"_s);
                 // Lists compare item by item, so this also checks that the points keep their
                 // order.
                 EXPECT_EQ(state.disclosure.points,
                           (QStringList {u"Balances and spending"_s, u"Upcoming bills"_s}));
                 EXPECT_EQ(state.disclosure.decline, u"Not now"_s);
             }},
            {"no points to list",
             R"([{"op": "replace", "path": "/disclosure/points", "value": []}])",
             [](const CDRDisclosureState &state) {
                 EXPECT_TRUE(state.disclosure.points.isEmpty());
             }},
            {"no disclosure where it does not apply",
             R"([{"op": "replace", "path": "/applies", "value": false},
                 {"op": "remove", "path": "/disclosure"}])",
             Failure {Kind::keyNotFound, u"disclosure"_s}},
            {"a null choice", R"([{"op": "replace", "path": "/granted", "value": null}])",
             Failure {Kind::valueNotFound, u"granted"_s}},
            {"a flag as text", R"([{"op": "replace", "path": "/answered", "value": "false"}])",
             Failure {Kind::typeMismatch, u"answered"_s}},
            {"a disclosure without its version",
             R"([{"op": "remove", "path": "/disclosure/version"}])",
             Failure {Kind::keyNotFound, u"disclosure.version"_s}},
            {"a point that is not text",
             R"([{"op": "add", "path": "/disclosure/points/-", "value": 3}])",
             Failure {Kind::typeMismatch, u"disclosure.points.[2]"_s}},
    };
    PatchedDecodeCase::expectRows(completeState, rows);
}

TEST(CDRDisclosureElectionResult, DecodeCases)
{
    using Row = PatchedDecodeCase::Row<CDRDisclosureElectionResult>;
    // A missing choice is an error and does not count as a refusal, and the number 1 is not taken
    // for true.
    const Row rows[] {
            {"the stored choice", "[]",
             [](const CDRDisclosureElectionResult &result) {
                 EXPECT_FALSE(result.granted);
             }},
            {"no choice", R"([{"op": "remove", "path": "/granted"}])",
             Failure {Kind::keyNotFound, u"granted"_s}},
            {"a choice as a number", R"([{"op": "replace", "path": "/granted", "value": 1}])",
             Failure {Kind::typeMismatch, u"granted"_s}},
    };
    // The JSON library reads a list of pairs that each start with a text as an object, so these
    // braces make {"granted": false} and not an array.
    PatchedDecodeCase::expectRows(nlohmann::json {{"granted", false}}, rows);
}

TEST(CDRDisclosureState, TheFakeServiceAnswersDecode)
{
    const FakeService fake {TestSupport::ordinaryServiceTime()};
    // The fake answer is written out as text and parsed again, because Decoder starts from bytes
    // and not from the JSON library's value.
    const auto state
            = Decoder::parse(QByteArray::fromStdString(
                                     fake.demo("notifications-cdr-disclosure.json").dump()))
                      .value<CDRDisclosureState>();
    EXPECT_TRUE(state.isToBeOffered()) << "the demo user is offered the disclosure";
    const auto result = Decoder::parse(QByteArray::fromStdString(
                                               fake.demo("notifications-cdr-election.json").dump()))
                                .value<CDRDisclosureElectionResult>();
    EXPECT_TRUE(result.granted);
}

} // namespace
