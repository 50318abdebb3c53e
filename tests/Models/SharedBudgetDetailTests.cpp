/*
 * Pins down how the JSON of one shared budget becomes a SharedBudgetDetail, and how that value
 * filters its members and compares with others. One complete JSON object and one hand-written
 * value describe the same budget. A decoding row alters a copy of the JSON and names either the
 * value expected from it or the Failure, with its kind and the path to the offending key. The rows
 * reach the decoder through DecodeCase::expectRows, while the last two tests work on the value
 * directly and need no JSON.
 */
#include "Models/SharedBudgetDetail.h"

#include "DecodeCase.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace nlohmann::literals;
using DecodeCase::Failure;
using DecodeCase::with;
using DecodeCase::without;
using Kind = DecodingError::Kind;

namespace {

// The figures agree with each other, so keep them in step when editing: 800.00 less 912.40 is
// -112.40, the contributions 600.00 and 312.40 add up to the 912.40 spent, and 70 and 30 percent
// of the limit are 560.00 and 240.00. Overspending is deliberate input here, since it brings in a
// negative amount and a percentage above 100. The key addedLater has no counterpart in
// groceriesDetail, which makes the unpatched text also a check that unknown keys are skipped.
const nlohmann::json sharedBudgetDetailGroceries = R"({"id": "sb-1", "name": "Household groceries",
    "category": "Groceries", "currency": "AUD", "limit": "800.00", "period": "monthly",
    "periodStart": "2026-03-01", "periodEnd": "2026-03-31", "daysLeft": 17, "spent": "912.40",
    "remaining": "-112.40", "percentUsed": 114, "unconvertedCount": 1, "isOwner": true,
    "access": "full", "myLinkedCount": 3, "maxMembers": 6, "addedLater": {"any": "thing"},
    "split": {"mode": "custom", "shares": [{"memberId": "m-1", "percent": 70},
                                           {"memberId": "m-2", "percent": 30}]},
    "members": [
        {"id": "m-1", "displayName": "Maya", "role": "owner", "isCurrentUser": true,
         "isActive": true, "contribution": "600.00", "spentSharePercent": 66, "splitPercent": 70,
         "shareOfLimit": "560.00", "canRemove": false},
        {"id": "m-2", "displayName": "Sam", "role": "member", "isCurrentUser": false,
         "isActive": false, "contribution": "312.40", "spentSharePercent": 34, "splitPercent": 30,
         "shareOfLimit": "240.00", "canRemove": true}]})"_json;

const SharedBudgetMember maya {.id = u"m-1"_s,
                               .displayName = u"Maya"_s,
                               .role = SharedBudgetRole::owner,
                               .isCurrentUser = true,
                               .isActive = true,
                               .contribution = u"600.00"_s,
                               .spentSharePercent = 66,
                               .splitPercent = 70,
                               .shareOfLimit = u"560.00"_s,
                               .canRemove = false};
// Differs from maya in both flags that describe the person as well as in role and canRemove, so a
// decoder that mixed up members or used a constant for one of these would be noticed. Being
// inactive also makes sam the one who is filtered out of activeMembers().
const SharedBudgetMember sam {.id = u"m-2"_s,
                              .displayName = u"Sam"_s,
                              .role = SharedBudgetRole::member,
                              .isCurrentUser = false,
                              .isActive = false,
                              .contribution = u"312.40"_s,
                              .spentSharePercent = 34,
                              .splitPercent = 30,
                              .shareOfLimit = u"240.00"_s,
                              .canRemove = true};

// Must mirror sharedBudgetDetailGroceries field by field, because most rows expect either this
// value or a copy with one part changed. Money and dates stay as text exactly as received, whereas
// days, percents and counts are whole numbers.
const SharedBudgetDetail groceriesDetail {
        .id = u"sb-1"_s,
        .name = u"Household groceries"_s,
        .category = u"Groceries"_s,
        .currency = u"AUD"_s,
        .limit = u"800.00"_s,
        .period = u"monthly"_s,
        .periodStart = u"2026-03-01"_s,
        .periodEnd = u"2026-03-31"_s,
        .daysLeft = 17,
        .spent = u"912.40"_s,
        .remaining = u"-112.40"_s,
        .percentUsed = 114,
        .unconvertedCount = 1,
        .isOwner = true,
        .access = SharedBudgetAccess::full,
        .myLinkedCount = 3,
        .maxMembers = 6,
        .split = {SharedBudgetSplitMode::custom, {{u"m-1"_s, 70}, {u"m-2"_s, 30}}},
        .members = {maya, sam}};

// The detail with its split replaced.
SharedBudgetDetail withSplit(SharedBudgetSplitMode mode, QList<SharedBudgetSplit::Share> shares)
{
    SharedBudgetDetail detail = groceriesDetail;
    // The shares arrive by value, so they can be moved into the copy; groceriesDetail itself is
    // const and stays the common baseline.
    detail.split = {mode, std::move(shares)};
    return detail;
}

// Applies a JSON Patch to reach nested places such as /split/shares/1/percent, where the with and
// without helpers are used here for top-level keys. The patch works on a copy and leaves the
// fixture alone. Removing or replacing a path that does not exist throws, so a mistyped path
// breaks the test instead of quietly testing unchanged JSON.
QByteArray patched(const char *patch)
{
    return DecodeCase::text(sharedBudgetDetailGroceries.patch(nlohmann::json::parse(patch)));
}

// Shows which deviations are tolerated and which are errors. Shares may be missing or null and
// then read as an empty list, and an unknown split mode or access falls back to custom or full. An
// unknown role has no fallback and is dataCorrupted, even when only its capitals differ. A missing
// key, a null, a wrong JSON type and a fractional count each give a different kind of error.
TEST(SharedBudgetDetail, DecodesTheBudgetItsSplitAndItsMembers)
{
    SharedBudgetDetail noMembers = groceriesDetail;
    noMembers.members.clear();
    // Taken from the baseline so that the equal row proves the shares are still decoded in that
    // mode: only the mode changes, and 70 and 30 stay.
    const auto customShares = groceriesDetail.split.shares;

    // Failure paths join keys with dots and write list positions as [n], counted from 0. The patch
    // path /members/1/role therefore shows up in the error as members.[1].role. The 114.5 row is
    // dataCorrupted and not typeMismatch, because the JSON type is a number but the value does not
    // fit a whole one.
    const DecodeCase::Row<SharedBudgetDetail> rows[] = {
            {"every member, and keys it does not know",
             DecodeCase::text(sharedBudgetDetailGroceries), groceriesDetail},
            {"no members at all",
             with(sharedBudgetDetailGroceries, "members", nlohmann::json::array()), noMembers},
            {"a split without shares", patched(R"([{"op": "remove", "path": "/split/shares"}])"),
             withSplit(SharedBudgetSplitMode::custom, {})},
            {"a split whose shares are null",
             patched(R"([{"op": "replace", "path": "/split/shares", "value": null}])"),
             withSplit(SharedBudgetSplitMode::custom, {})},
            {"an equal split with its shares",
             patched(R"([{"op": "replace", "path": "/split/mode", "value": "equal"}])"),
             withSplit(SharedBudgetSplitMode::equal, customShares)},
            {"a split mode it does not know reads as custom",
             patched(R"([{"op": "replace", "path": "/split/mode", "value": "weighted"}])"),
             groceriesDetail},
            {"a split mode in capitals reads as custom",
             patched(R"([{"op": "replace", "path": "/split/mode", "value": "Equal"}])"),
             groceriesDetail},
            {"an access it does not know reads as full",
             with(sharedBudgetDetailGroceries, "access", "viewer"), groceriesDetail},
            {"a split without a mode", patched(R"([{"op": "remove", "path": "/split/mode"}])"),
             Failure {Kind::keyNotFound, u"split.mode"_s}},
            {"a share whose percent is text",
             patched(R"([{"op": "replace", "path": "/split/shares/1/percent", "value": "30"}])"),
             Failure {Kind::typeMismatch, u"split.shares.[1].percent"_s}},
            {"without the period", without(sharedBudgetDetailGroceries, {"period"}),
             Failure {Kind::keyNotFound, u"period"_s}},
            {"a null period", with(sharedBudgetDetailGroceries, "period", nullptr),
             Failure {Kind::valueNotFound, u"period"_s}},
            {"without an access", without(sharedBudgetDetailGroceries, {"access"}),
             Failure {Kind::keyNotFound, u"access"_s}},
            {"an access that is not text", with(sharedBudgetDetailGroceries, "access", true),
             Failure {Kind::typeMismatch, u"access"_s}},
            {"a member whose role it does not know",
             patched(R"([{"op": "replace", "path": "/members/1/role", "value": "admin"}])"),
             Failure {Kind::dataCorrupted, u"members.[1].role"_s}},
            {"a member whose role is in capitals",
             patched(R"([{"op": "replace", "path": "/members/0/role", "value": "Owner"}])"),
             Failure {Kind::dataCorrupted, u"members.[0].role"_s}},
            {"a member without canRemove",
             patched(R"([{"op": "remove", "path": "/members/1/canRemove"}])"),
             Failure {Kind::keyNotFound, u"members.[1].canRemove"_s}},
            {"a contribution as a JSON number",
             patched(R"([{"op": "replace", "path": "/members/0/contribution", "value": 600}])"),
             Failure {Kind::typeMismatch, u"members.[0].contribution"_s}},
            {"a remaining amount as a JSON number",
             with(sharedBudgetDetailGroceries, "remaining", -112.4),
             Failure {Kind::typeMismatch, u"remaining"_s}},
            {"without members", without(sharedBudgetDetailGroceries, {"members"}),
             Failure {Kind::keyNotFound, u"members"_s}},
            {"without a split", without(sharedBudgetDetailGroceries, {"split"}),
             Failure {Kind::keyNotFound, u"split"_s}},
            {"a percent with a fraction", with(sharedBudgetDetailGroceries, "percentUsed", 114.5),
             Failure {Kind::dataCorrupted, u"percentUsed"_s}},
    };
    DecodeCase::expectRows(rows);
}

// Filtering must keep the relative order of those who remain. The list starts with m-3 and puts
// m-1 after it, so sorting by id, or moving the owner or current user to the front, would give a
// different result.
TEST(SharedBudgetDetail, ActiveMembersKeepTheServicesOrder)
{
    // Lena is a copy of sam with another id and the active flag set, and nora a copy of lena, so
    // role, amounts and display name cannot be what decides who is kept.
    SharedBudgetMember lena = sam;
    lena.id = u"m-3"_s;
    lena.isActive = true;
    SharedBudgetMember nora = lena;
    nora.id = u"m-4"_s;

    SharedBudgetDetail detail = groceriesDetail;
    detail.members = {lena, sam, maya, nora};
    EXPECT_EQ(detail.activeMembers(), (QList<SharedBudgetMember> {lena, maya, nora}));

    // With nobody active the result is an empty list, not the full one.
    detail.members = {sam};
    EXPECT_TRUE(detail.activeMembers().isEmpty());
}

TEST(SharedBudgetDetail, EqualityComparesEveryMemberAndTheOrderOfShares)
{
    // The change sits one level down, in the second member, and moves a single percent from 30 to
    // 31; equality has to descend into the list to see it.
    SharedBudgetDetail otherPercent = groceriesDetail;
    otherPercent.members[1].splitPercent = 31;
    EXPECT_NE(otherPercent, groceriesDetail);

    // Same mode and same two shares, only swapped. Order counts as part of the value, so code that
    // compares splits must not expect set-like behaviour.
    const SharedBudgetDetail reordered
            = withSplit(SharedBudgetSplitMode::custom, {{u"m-2"_s, 30}, {u"m-1"_s, 70}});
    EXPECT_NE(reordered, groceriesDetail);
}

} // namespace
