/*
 * Checks the decoding of leaderboards, friend groups, their boards, and invites with their
 * previews. Each test holds one complete document per type and a table of patches to it, and
 * PatchedDecodeCase::expectRows brings the two together. A patch makes one change, so the expected
 * path names the spot that was touched. Patches address list items as /entries/1 while errors
 * write entries.[1], and both count from zero.
 */
#include "Models/FriendGroupBoard.h"
#include "Models/FriendGroupInvite.h"
#include "Models/FriendGroupInvitePreview.h"
#include "Models/FriendGroupList.h"
#include "Models/LeaderboardResponse.h"

#include "PatchedDecodeCase.h"

#include <QString>

#include <gtest/gtest.h>

#include <optional>

using namespace Qt::StringLiterals;
using namespace nlohmann::literals;
using DecodeCase::Failure;
using Kind = DecodingError::Kind;

namespace {

// The list of rows may be empty but not missing, and the user's own rank is required here, unlike
// in a friend group.
TEST(LeaderboardResponseTest, DecodesTheRowsAndTheUsersPlace)
{
    // The first XP value is 2^53 + 1, the smallest positive whole number a double can't hold. Read
    // through a double it would become 9007199254740992.
    const nlohmann::json weekly = R"({"entries": [
        {"rank": 1, "displayName": "Ana P.", "xp": 9007199254740993, "isCurrentUser": false},
        {"rank": 2, "displayName": "You", "xp": 880, "isCurrentUser": true}],
        "myRank": 2, "myXp": 880, "period": "weekly"})"_json;
    const PatchedDecodeCase::Row<LeaderboardResponse> rows[] = {
            {"every member, and one it does not know", "[]",
             [](const LeaderboardResponse &board) {
                 // Stops the check before the indexing below if the list has the wrong length.
                 ASSERT_EQ(board.entries.size(), 2);
                 const LeaderboardEntry &first = board.entries[0];
                 EXPECT_EQ(first.rank, 1);
                 EXPECT_EQ(first.displayName, u"Ana P."_s);
                 EXPECT_EQ(first.xp, 9007199254740993) << "exact beyond a double";
                 EXPECT_FALSE(first.isCurrentUser);
                 EXPECT_TRUE(board.entries[1].isCurrentUser);
                 EXPECT_EQ(board.myRank, 2);
                 EXPECT_EQ(board.myXp, 880);
             }},
            {"no rows", R"([{"op": "replace", "path": "/entries", "value": []}])",
             [](const LeaderboardResponse &board) {
                 // An empty list is a valid answer, while the next row shows that a missing one is
                 // an error.
                 EXPECT_TRUE(board.entries.isEmpty());
             }},
            {"without rows", R"([{"op": "remove", "path": "/entries"}])",
             Failure {Kind::keyNotFound, u"entries"_s}},
            {"without the user's XP", R"([{"op": "remove", "path": "/myXp"}])",
             Failure {Kind::keyNotFound, u"myXp"_s}},
            {"the user's rank as text", R"([{"op": "replace", "path": "/myRank", "value": "2"}])",
             Failure {Kind::typeMismatch, u"myRank"_s}},
            {"a row without its flag", R"([{"op": "remove", "path": "/entries/1/isCurrentUser"}])",
             Failure {Kind::keyNotFound, u"entries.[1].isCurrentUser"_s}},
    };
    PatchedDecodeCase::expectRows(weekly, rows);
}

// The user's rank and a member's rank change may be missing, but XP may not. A group or board
// without the user's XP fails even where one without the rank decodes.
TEST(FriendGroupTest, ListsAndBoardsDecodeWithOnlyTheRanksOptional)
{
    // A single group is enough, as the failing rows look at one entry and its path, groups.[0].
    const nlohmann::json list = R"({"groups": [
        {"id": "fg-1", "name": "Flatmates", "memberCount": 4, "isOwner": true, "myRank": 2,
         "myXp": 410}], "maxGroups": 5})"_json;
    // The rank removed gives no value, but the rank as the text "2" is an error: being optional
    // excuses absence, not a wrong type. A fault in one group fails the entire list rather than
    // skipping that group.
    const PatchedDecodeCase::Row<FriendGroupList> lists[] = {
            {"every member", "[]",
             [](const FriendGroupList &decoded) {
                 // Guards the call to front() below, which needs a list that isn't empty.
                 ASSERT_EQ(decoded.groups.size(), 1);
                 const FriendGroupSummary &group = decoded.groups.front();
                 EXPECT_EQ(group.id, u"fg-1"_s);
                 EXPECT_EQ(group.name, u"Flatmates"_s);
                 EXPECT_EQ(group.memberCount, 4);
                 EXPECT_TRUE(group.isOwner);
                 EXPECT_EQ(group.myRank, 2);
                 EXPECT_EQ(group.myXp, 410);
                 EXPECT_EQ(decoded.maxGroups, 5);
             }},
            {"no groups yet", R"([{"op": "replace", "path": "/groups", "value": []}])",
             [](const FriendGroupList &decoded) {
                 EXPECT_TRUE(decoded.groups.isEmpty());
                 // The limit is still read when there are no groups, so it does not hang on any
                 // entry.
                 EXPECT_EQ(decoded.maxGroups, 5);
             }},
            {"a group without the user's rank", R"([{"op": "remove", "path": "/groups/0/myRank"}])",
             [](const FriendGroupList &decoded) {
                 // No value, not 0, so a group without a rank can't be mistaken for one with a
                 // rank.
                 EXPECT_EQ(decoded.groups.front().myRank, std::nullopt);
             }},
            {"a group without the user's XP", R"([{"op": "remove", "path": "/groups/0/myXp"}])",
             Failure {Kind::keyNotFound, u"groups.[0].myXp"_s}},
            {"a rank as text, although optional",
             R"([{"op": "replace", "path": "/groups/0/myRank", "value": "2"}])",
             Failure {Kind::typeMismatch, u"groups.[0].myRank"_s}},
            {"without the limit", R"([{"op": "remove", "path": "/maxGroups"}])",
             Failure {Kind::keyNotFound, u"maxGroups"_s}},
    };
    PatchedDecodeCase::expectRows(list, lists);

    // The three members carry the three cases of rankDelta: 2 for a change, 0 for no change, and
    // no key at all for the last one. Keep them distinct when editing, because the checks rely on
    // these positions.
    const nlohmann::json board = R"({"id": "fg-1", "name": "Flatmates", "memberCount": 3,
        "maxMembers": 8, "isOwner": true, "periodStart": "2026-03-09", "myRank": 1, "myXp": 410,
        "entries": [
            {"id": "m-1", "rank": 1, "displayName": "You", "xp": 410, "isCurrentUser": true,
             "rankDelta": 2, "canRemove": false},
            {"id": "m-2", "rank": 2, "displayName": "Sam", "xp": 300, "isCurrentUser": false,
             "rankDelta": 0, "canRemove": true},
            {"id": "m-3", "rank": 3, "displayName": "Lee", "xp": 20, "isCurrentUser": false,
             "canRemove": true}]})"_json;
    // The text "+2" is refused for the rank change, since a sign does not make text a number. The
    // removal flag is required on each row, so its absence from the third member fails the board.
    const PatchedDecodeCase::Row<FriendGroupBoard> boards[] = {
            {"every member; no change is not a new member", "[]",
             [](const FriendGroupBoard &decoded) {
                 EXPECT_EQ(decoded.id, u"fg-1"_s);
                 EXPECT_EQ(decoded.name, u"Flatmates"_s);
                 EXPECT_EQ(decoded.memberCount, 3);
                 EXPECT_EQ(decoded.maxMembers, 8);
                 EXPECT_TRUE(decoded.isOwner);
                 EXPECT_EQ(decoded.periodStart, u"2026-03-09"_s);
                 EXPECT_EQ(decoded.myRank, 1);
                 EXPECT_EQ(decoded.myXp, 410);
                 // Three entries are needed before the checks reach index 2.
                 ASSERT_EQ(decoded.entries.size(), 3);
                 const FriendGroupEntry &you = decoded.entries[0];
                 EXPECT_EQ(you.id, u"m-1"_s);
                 EXPECT_EQ(you.rank, 1);
                 EXPECT_EQ(you.displayName, u"You"_s);
                 EXPECT_EQ(you.xp, 410);
                 EXPECT_TRUE(you.isCurrentUser);
                 EXPECT_EQ(you.rankDelta, 2);
                 EXPECT_FALSE(you.canRemove);
                 // A change of 0 has to survive as a value, because no value has a meaning of its
                 // own here: a new member.
                 EXPECT_EQ(decoded.entries[1].rankDelta, 0);
                 EXPECT_EQ(decoded.entries[2].rankDelta, std::nullopt);
             }},
            {"a null change",
             R"([{"op": "replace", "path": "/entries/1/rankDelta", "value": null}])",
             [](const FriendGroupBoard &decoded) {
                 // A null over the existing 0 must give the same result as the missing key of the
                 // third member.
                 EXPECT_EQ(decoded.entries[1].rankDelta, std::nullopt);
             }},
            {"without the user's rank", R"([{"op": "remove", "path": "/myRank"}])",
             [](const FriendGroupBoard &decoded) {
                 // The board itself still decodes without the user's rank, as the group list does.
                 EXPECT_EQ(decoded.myRank, std::nullopt);
             }},
            {"without the user's XP", R"([{"op": "remove", "path": "/myXp"}])",
             Failure {Kind::keyNotFound, u"myXp"_s}},
            {"without the period", R"([{"op": "remove", "path": "/periodStart"}])",
             Failure {Kind::keyNotFound, u"periodStart"_s}},
            {"a change as text",
             R"([{"op": "replace", "path": "/entries/0/rankDelta", "value": "+2"}])",
             Failure {Kind::typeMismatch, u"entries.[0].rankDelta"_s}},
            {"a row without its removal flag",
             R"([{"op": "remove", "path": "/entries/2/canRemove"}])",
             Failure {Kind::keyNotFound, u"entries.[2].canRemove"_s}},
    };
    PatchedDecodeCase::expectRows(board, boards);
}

// Nothing in an invite or a preview is shown as optional: the missing and null members tried here
// each fail the decode.
TEST(FriendGroupTest, InvitesAndTheirPreviewsDecodeWhole)
{
    const nlohmann::json invite = R"({"id": "inv-1", "code": "K7Q2MX",
        "url": "https://pelfin.example/join/K7Q2MX", "expiresAt": "2026-03-17T00:00:00Z",
        "usesRemaining": 5})"_json;
    // Removing usesRemaining gives keyNotFound and a null url gives valueNotFound, so the two ways
    // of lacking a value stay apart. The expiry is compared as text, with no date read from it.
    const PatchedDecodeCase::Row<FriendGroupInvite> invites[] = {
            {"every member", "[]",
             [](const FriendGroupInvite &decoded) {
                 EXPECT_EQ(decoded.id, u"inv-1"_s);
                 EXPECT_EQ(decoded.code, u"K7Q2MX"_s);
                 EXPECT_EQ(decoded.url, u"https://pelfin.example/join/K7Q2MX"_s);
                 EXPECT_EQ(decoded.expiresAt, u"2026-03-17T00:00:00Z"_s);
                 EXPECT_EQ(decoded.usesRemaining, 5);
             }},
            {"without the uses left", R"([{"op": "remove", "path": "/usesRemaining"}])",
             Failure {Kind::keyNotFound, u"usesRemaining"_s}},
            {"a null link", R"([{"op": "replace", "path": "/url", "value": null}])",
             Failure {Kind::valueNotFound, u"url"_s}},
    };
    PatchedDecodeCase::expectRows(invite, invites);

    // A full group, with 8 of 8 places taken. isMember and isFull have opposite values, so
    // swapping them would be noticed.
    const nlohmann::json preview = R"({"groupName": "Flatmates", "memberCount": 8,
        "maxMembers": 8, "isMember": false, "isFull": true})"_json;
    // The full flag is read from its own key and not worked out from the counts: with it removed,
    // 8 of 8 would still imply a full group, yet the decode fails. Counts must be JSON numbers, so
    // "8" is a typeMismatch.
    const PatchedDecodeCase::Row<FriendGroupInvitePreview> previews[] = {
            {"every member", "[]",
             [](const FriendGroupInvitePreview &decoded) {
                 EXPECT_EQ(decoded.groupName, u"Flatmates"_s);
                 EXPECT_EQ(decoded.memberCount, 8);
                 EXPECT_EQ(decoded.maxMembers, 8);
                 EXPECT_FALSE(decoded.isMember);
                 EXPECT_TRUE(decoded.isFull);
             }},
            {"without the full flag", R"([{"op": "remove", "path": "/isFull"}])",
             Failure {Kind::keyNotFound, u"isFull"_s}},
            {"a count as text", R"([{"op": "replace", "path": "/memberCount", "value": "8"}])",
             Failure {Kind::typeMismatch, u"memberCount"_s}},
    };
    PatchedDecodeCase::expectRows(preview, previews);
}

} // namespace
