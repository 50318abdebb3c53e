/*
 * Decodes FriendGroupConsentState from a table of JSON texts that all derive from one granted
 * answer. Rows that should decode are compared with a whole expected value, the others with the
 * kind and path of their failure. The disclosure is required even when consent is already granted,
 * and so are the members inside it that the rows take away.
 */
#include "Models/FriendGroupConsentState.h"

#include "DecodeCase.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace nlohmann::literals;
using DecodeCase::Failure;
using DecodeCase::with;
using DecodeCase::without;
using Kind = DecodingError::Kind;

namespace {

const nlohmann::json friendGroupConsentStateGranted
        = R"({"granted": true, "answered": true, "askedAt": null,
    "disclosure": {"version": "2026-01", "title": "Share spending",
        "body": "Members see the transactions you add.",
        "points": ["Only what you add is shared.", "You can leave at any time."],
        "checkbox": "I agree", "decline": "Not now"}})"_json;

// Repeats the texts of the JSON above member by member, because the first row compares the whole
// value; a change to one needs the same change in the other.
const FriendGroupConsentState grantedState {
        true, true,
        CDRDisclosure {u"2026-01"_s,
                       u"Share spending"_s,
                       u"Members see the transactions you add."_s,
                       {u"Only what you add is shared."_s, u"You can leave at any time."_s},
                       u"I agree"_s,
                       u"Not now"_s}};

TEST(FriendGroupConsentState, DecodesTheChoiceAndTheWholeDisclosure)
{
    // Only the two flags change, so the row that expects this value also requires the full
    // disclosure before the user has answered.
    FriendGroupConsentState notAsked = grantedState;
    notAsked.granted = false;
    notAsked.answered = false;

    // The with and without helpers reach top-level members only, so a patch is used to change two
    // members at once or one inside disclosure. It returns a changed copy and leaves the shared
    // constant as it was. Removing /disclosure/decline should fail at "disclosure.decline", which
    // faultPath joins from the coding path and the missing key.
    const DecodeCase::Row<FriendGroupConsentState> rows[] = {
            {"granted, and a key it does not know",
             DecodeCase::text(friendGroupConsentStateGranted), grantedState},
            {"not asked yet",
             DecodeCase::text(friendGroupConsentStateGranted.patch(
                     R"([{"op": "replace", "path": "/granted", "value": false},
                                                {"op": "replace", "path": "/answered", "value": false}])"_json)),
             notAsked},
            {"granted without a disclosure",
             without(friendGroupConsentStateGranted, {"disclosure"}),
             Failure {Kind::keyNotFound, u"disclosure"_s}},
            {"a disclosure without its decline button",
             DecodeCase::text(friendGroupConsentStateGranted.patch(
                     R"([{"op": "remove", "path": "/disclosure/decline"}])"_json)),
             Failure {Kind::keyNotFound, u"disclosure.decline"_s}},
            {"without the answered flag", without(friendGroupConsentStateGranted, {"answered"}),
             Failure {Kind::keyNotFound, u"answered"_s}},
            {"the choice as text", with(friendGroupConsentStateGranted, "granted", "yes"),
             Failure {Kind::typeMismatch, u"granted"_s}},
    };
    DecodeCase::expectRows(rows);
}

} // namespace
