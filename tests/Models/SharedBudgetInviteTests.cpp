/*
 * Checks the decoding of an invitation to a shared budget and of the small preview that carries a
 * budget's name. Both tests feed rows of JSON text to DecodeCase::expectRows together with the
 * expected value or Failure. For the invitation, a full object is altered one aspect at a time,
 * which separates the two optional use counts from the keys that must be present.
 */
#include "Models/SharedBudgetInvite.h"
#include "Models/SharedBudgetInvitePreview.h"

#include "DecodeCase.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace nlohmann::literals;
using DecodeCase::Failure;
using DecodeCase::with;
using DecodeCase::without;
using Kind = DecodingError::Kind;

namespace {

// createdBy has no place in inviteValue, so the unaltered text also proves that an extra key does
// no harm.
const nlohmann::json invite = R"({"id": "invite-1", "code": "K7Q2XP",
    "url": "https://app.orvanta.example/shared-budgets/join/K7Q2XP",
    "expiresAt": "2026-03-22T09:00:00Z", "maxUses": 5, "usesRemaining": 4,
    "createdBy": "m-1"})"_json;

// Initialised by position, so the order here has to follow the declaration of SharedBudgetInvite.
// The first four are all strings and the last two both numbers; swapping neighbours would still
// compile and only show up as a failed comparison.
const SharedBudgetInvite inviteValue {u"invite-1"_s,
                                      u"K7Q2XP"_s,
                                      u"https://app.orvanta.example/shared-budgets/join/K7Q2XP"_s,
                                      u"2026-03-22T09:00:00Z"_s,
                                      5,
                                      4};

// Absent and null mean the same for maxUses and usesRemaining: both end as an empty optional. That
// leniency covers absence only, since the text "4" is still a typeMismatch. For code, a null is a
// valueNotFound error instead.
TEST(SharedBudgetInvite, DecodesTheCodeTheLinkAndTheUsesLeft)
{
    // Both counts are cleared, the value expected when the service states no number of uses. An
    // empty optional keeps that case apart from 0.
    SharedBudgetInvite unlimited = inviteValue;
    unlimited.maxUses.reset();
    unlimited.usesRemaining.reset();

    const DecodeCase::Row<SharedBudgetInvite> rows[] = {
            {"every member, and one it does not know", DecodeCase::text(invite), inviteValue},
            {"the uses null",
             DecodeCase::text(invite.patch(
                     R"([{"op": "replace", "path": "/maxUses", "value": null},
                         {"op": "replace", "path": "/usesRemaining", "value": null}])"_json)),
             unlimited},
            {"without the uses", without(invite, {"maxUses", "usesRemaining"}), unlimited},
            {"uses as text", with(invite, "usesRemaining", "4"),
             Failure {Kind::typeMismatch, u"usesRemaining"_s}},
            {"without a link", without(invite, {"url"}), Failure {Kind::keyNotFound, u"url"_s}},
            {"a null code", with(invite, "code", nullptr),
             Failure {Kind::valueNotFound, u"code"_s}},
            {"without an expiry", without(invite, {"expiresAt"}),
             Failure {Kind::keyNotFound, u"expiresAt"_s}},
    };
    DecodeCase::expectRows(rows);
}

// Only the name is taken from the answer; memberCount is present in the first row and ignored. An
// empty object fails on the missing name, so a preview cannot come out nameless by omission.
TEST(SharedBudgetInvitePreview, DecodesTheBudgetsName)
{
    const DecodeCase::Row<SharedBudgetInvitePreview> rows[] = {
            {"the name, and keys it does not know",
             R"({"name": "Household groceries", "memberCount": 2})",
             SharedBudgetInvitePreview {u"Household groceries"_s}},
            {"without a name", "{}", Failure {Kind::keyNotFound, u"name"_s}},
            {"a name that is not text", R"({"name": ["Household"]})",
             Failure {Kind::typeMismatch, u"name"_s}},
    };
    DecodeCase::expectRows(rows);
}

} // namespace
