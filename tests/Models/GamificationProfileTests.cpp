/*
 * Checks that game-related JSON decodes strictly into records, and that the figures derived from
 * those records hold at their limits. Decoding tests keep a table of rows, each pairing JSON text
 * with either a check or an expected error, and hand it to expectRows, which decodes every row in
 * turn. Most bad inputs are made by changing one thing in a complete document, so a failing row
 * points at a single rule. The remaining tests fill records by hand and call their methods with a
 * fixed time or fixed amounts, so no result depends on the clock.
 */
#include "Models/CurrentQuest.h"
#include "Models/GamificationProfile.h"
#include "Models/Mission.h"
#include "Models/StreakSaveResult.h"
#include "Models/XpBoostResult.h"

#include "DecodeCase.h"
#include "Shared/LanguageTest.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

using namespace Qt::StringLiterals;
using namespace nlohmann::literals;
using DecodeCase::Failure;
using DecodeCase::with;
using DecodeCase::without;
using Kind = DecodingError::Kind;

namespace {

// The complete document that the profile rows are cut from; patch, with and without work on it
// without changing it, so the rows stay independent. The second badge has no earnedAt, which
// covers an absent optional inside a list. The literal is parsed during static initialisation,
// where malformed text would throw before the first test starts.
const nlohmann::json profile = R"({"score": 1240, "coins": 85, "level": 4, "levelName": "Planner",
    "nextLevelName": "Strategist", "currentLevelMinScore": 1000, "nextLevelScore": 2000,
    "levelChanged": true, "streakDays": 6, "longestStreak": 21, "rank": 3,
    "badges": [{"id": "first-budget", "name": "First budget",
                "description": "Set up your first budget.", "category": "budgets",
                "iconName": "chart.pie.fill", "isEarned": true, "earnedAt": "2025-03-02"},
               {"id": "streak-30", "name": "Month of habits",
                "description": "Check in 30 days in a row.", "category": "streaks",
                "iconName": "flame.fill", "isEarned": false}],
    "xpBoostExpiresAt": "2030-05-01T12:00:00Z",
    "entitlements": ["cashflow_forecast_7d", "spending_insights_7d"]})"_json;

// The records have no equality of their own, so a row either fails where it says or passes a
// check of what it decoded.
template<typename T> struct Row
{
    // Shown through SCOPED_TRACE, so a failure in the shared loop can be matched to its row.
    const char *name;
    QByteArray json;
    // Alternative 0 is the check for input that must decode, alternative 1 the kind and path of
    // the error for input that must not. expectRows reads the check by index, so the order
    // matters.
    std::variant<std::function<void(const T &)>, Failure> expected;
};

// Taking the array by reference lets both the record type and the row count be deduced from the
// table. Failures are recorded without leaving the loop, so one run reports each bad row.
template<typename T, std::size_t Count> void expectRows(const Row<T> (&rows)[Count])
{
    for (const Row<T> &row : rows) {
        SCOPED_TRACE(row.name);
        // Parsing and decoding both sit inside the try, as does the row's check. Only a
        // DecodingError is handled here; another exception type would leave the loop and end the
        // test with the later rows unread.
        try {
            // The word template is needed because the type of row.json depends on T, so the
            // compiler can't know by itself that value names a template.
            const T value = Decoder::parse(row.json).template value<T>();
            // Reaching this point means the decode succeeded, which is itself the fault when the
            // row holds a Failure. Without this branch, a decoder that accepts too much would go
            // unnoticed.
            if (const auto *failure = std::get_if<Failure>(&row.expected))
                ADD_FAILURE() << "decoded, but should fail at " << failure->path.toStdString();
            else
                std::get<0>(row.expected)(value);
        } catch (const DecodingError &error) {
            // An error is right only if the row expected one, and then both its kind and its path
            // must match. A missing key and a null under the same path are thus told apart by
            // kind.
            if (const auto *failure = std::get_if<Failure>(&row.expected)) {
                EXPECT_EQ(error.kind(), failure->kind) << error.what();
                EXPECT_EQ(DecodeCase::faultPath(error), failure->path);
            } else {
                // A row that expected a value got an error, so the error's own text is reported to
                // show what was refused.
                ADD_FAILURE() << error.what();
            }
        }
    }
}

// Four top-level fields may be absent or null. Optional means that a value may be missing, not
// that a wrong type is forgiven: nextLevelScore as the text "2000" still fails.
TEST(GamificationProfile, DecodesEveryFieldAndOnlyTheOptionalOnesMayBeMissing)
{
    // Shared by the absent and the null rows, which must give the same record. The check on coins
    // shows that the rest of the profile was still read.
    const auto fourOptionalsAbsent = [](const GamificationProfile &decoded) {
        EXPECT_EQ(decoded.nextLevelName, std::nullopt);
        EXPECT_EQ(decoded.nextLevelScore, std::nullopt);
        EXPECT_EQ(decoded.xpBoostExpiresAt, std::nullopt);
        EXPECT_EQ(decoded.entitlements, std::nullopt);
        EXPECT_EQ(decoded.coins, 85);
    };
    // The failure rows also fix how errors are sorted. Text where a number belongs is a
    // typeMismatch, while 12.5 for the whole-number score is dataCorrupted, because it is a number
    // but does not fit the field. Paths join keys with dots and write list positions from zero in
    // brackets, so the second badge's flag is badges.[1].isEarned.
    const Row<GamificationProfile> rows[] = {
            {"every field, and a key it does not know", DecodeCase::text(profile),
             [](const GamificationProfile &decoded) {
                 EXPECT_EQ(decoded.score, 1240);
                 EXPECT_EQ(decoded.coins, 85);
                 EXPECT_EQ(decoded.level, 4);
                 EXPECT_EQ(decoded.levelName, u"Planner"_s);
                 EXPECT_EQ(decoded.nextLevelName, u"Strategist"_s);
                 EXPECT_EQ(decoded.currentLevelMinScore, 1000);
                 EXPECT_EQ(decoded.nextLevelScore, 2000);
                 EXPECT_TRUE(decoded.levelChanged);
                 EXPECT_EQ(decoded.streakDays, 6);
                 EXPECT_EQ(decoded.longestStreak, 21);
                 // ASSERT rather than EXPECT, because it returns from the lambda before the
                 // indexing below could run past a list that is too short.
                 ASSERT_EQ(decoded.badges.size(), 2);
                 const Badge &earned = decoded.badges[0];
                 EXPECT_EQ(earned.id, u"first-budget"_s);
                 EXPECT_EQ(earned.name, u"First budget"_s);
                 EXPECT_EQ(earned.description, u"Set up your first budget."_s);
                 EXPECT_EQ(earned.category, u"budgets"_s);
                 EXPECT_EQ(earned.iconName, u"chart.pie.fill"_s);
                 EXPECT_TRUE(earned.isEarned);
                 EXPECT_EQ(earned.earnedAt, u"2025-03-02"_s);
                 EXPECT_FALSE(decoded.badges[1].isEarned);
                 // The second badge carries no earnedAt key, and that must come out as no value
                 // rather than as an empty text.
                 EXPECT_EQ(decoded.badges[1].earnedAt, std::nullopt);
                 EXPECT_EQ(decoded.xpBoostExpiresAt, u"2030-05-01T12:00:00Z"_s);
                 // The parentheses keep the preprocessor from splitting the braced list at its
                 // comma and seeing too many macro arguments.
                 EXPECT_EQ(decoded.entitlements,
                           (QStringList {u"cashflow_forecast_7d"_s, u"spending_insights_7d"_s}));
             }},
            {"the optional fields absent",
             without(profile,
                     {"nextLevelName", "nextLevelScore", "xpBoostExpiresAt", "entitlements"}),
             fourOptionalsAbsent},
            {"the optional fields null", DecodeCase::text(profile.patch(R"([
                 {"op": "replace", "path": "/nextLevelName", "value": null},
                 {"op": "replace", "path": "/nextLevelScore", "value": null},
                 {"op": "replace", "path": "/xpBoostExpiresAt", "value": null},
                 {"op": "replace", "path": "/entitlements", "value": null}])"_json)),
             fourOptionalsAbsent},
            {"an empty perk list stays a list",
             with(profile, "entitlements", nlohmann::json::array()),
             [](const GamificationProfile &decoded) {
                 // An optional holding an empty list equals QStringList(), while an optional
                 // without a value does not, so this tells "no perks" from "perks not sent".
                 EXPECT_EQ(decoded.entitlements, QStringList());
             }},
            {"without badges", without(profile, {"badges"}),
             Failure {Kind::keyNotFound, u"badges"_s}},
            {"without the level-change signal", without(profile, {"levelChanged"}),
             Failure {Kind::keyNotFound, u"levelChanged"_s}},
            {"coins as text", with(profile, "coins", "85"),
             Failure {Kind::typeMismatch, u"coins"_s}},
            {"a fractional score", with(profile, "score", 12.5),
             Failure {Kind::dataCorrupted, u"score"_s}},
            {"a perk that is not text", with(profile, "entitlements", R"(["a", 7])"_json),
             Failure {Kind::typeMismatch, u"entitlements.[1]"_s}},
            {"the next level's score as text, although optional",
             with(profile, "nextLevelScore", "2000"),
             Failure {Kind::typeMismatch, u"nextLevelScore"_s}},
            {"a badge without its earned flag",
             DecodeCase::text(
                     profile.patch(R"([{"op": "remove", "path": "/badges/1/isEarned"}])"_json)),
             Failure {Kind::keyNotFound, u"badges.[1].isEarned"_s}},
    };
    expectRows(rows);
}

// The expiry is kept as text and read on demand. A text that doesn't read as a full date, T, time
// and zone gives no expiry, no active boost and no time remaining.
TEST(GamificationProfile, TheBoostRunsOnlyWithAnInternetDateTimeThatLiesAhead)
{
    // One hour before the noon expiry of the readable cases, so whether a boost is active here
    // depends on whether its text can be read.
    const QDateTime now(QDate(2030, 5, 1), QTime(11, 0), Qt::UTC);
    const struct
    {
        const char *name;
        std::optional<QString> expiresAt;
        // Holds the expected instant in UTC, and its presence also gives the expected answer of
        // the two calls that take the current time. The offset case works out as 21:30 minus 9:30,
        // which is 12:00 UTC.
        std::optional<QDateTime> expiry;
    } cases[] = {
            {"with fractional seconds", u"2030-05-01T12:00:00.250Z"_s,
             QDateTime(QDate(2030, 5, 1), QTime(12, 0, 0, 250), Qt::UTC)},
            {"without fractional seconds", u"2030-05-01T12:00:00Z"_s,
             QDateTime(QDate(2030, 5, 1), QTime(12, 0), Qt::UTC)},
            {"with an offset", u"2030-05-01T21:30:00+09:30"_s,
             QDateTime(QDate(2030, 5, 1), QTime(12, 0), Qt::UTC)},
            {"a bare date", u"2030-05-01"_s, std::nullopt},
            {"a space for the T", u"2030-05-01 12:00:00Z"_s, std::nullopt},
            {"no zone", u"2030-05-01T12:00:00"_s, std::nullopt},
            {"absent", std::nullopt, std::nullopt},
    };
    for (const auto &[name, expiresAt, expiry] : cases) {
        SCOPED_TRACE(name);
        GamificationProfile boosted;
        boosted.xpBoostExpiresAt = expiresAt;
        // QDateTime equality compares instants, so an expiry given with an offset may match one
        // built in UTC.
        EXPECT_EQ(boosted.boostExpiryDate(), expiry);
        EXPECT_EQ(boosted.boostActive(now), expiry.has_value());
        EXPECT_EQ(boosted.boostTimeRemaining(now).has_value(), expiry.has_value());
    }
}

// Based on LanguageTest because the remaining time is worded in the chosen language. The empty
// class gives these tests a suite name of their own.
class BoostTimeRemaining : public LanguageTest
{
};

// Minutes are cut, not rounded, and hours are not gathered into days. With 59 minutes 59.9 seconds
// left the text says 59m, and 25 hours 1 minute 1 second reads 25h 1m.
TEST_F(BoostTimeRemaining, CountsWholeHoursAndMinutesCutTowardZero)
{
    // The language has to be set before the first text is made, since the expected strings are
    // English.
    storeChoice(u"en"_s);
    const QDateTime expiry(QDate(2030, 5, 1), QTime(12, 0), Qt::UTC);
    GamificationProfile boosted;
    boosted.xpBoostExpiresAt = u"2030-05-01T12:00:00Z"_s;
    // The hour part appears from exactly 3600000 ms on, as "1h 0m left"; below that, only minutes
    // are shown. The end itself is exclusive: 1 ms left still gives "0m left", while 0 ms gives no
    // text.
    const struct
    {
        const char *name;
        qint64 millisecondsLeft;
        std::optional<QString> text;
    } cases[] = {
            {"59 minutes 59.9 seconds", (59 * 60 + 59) * 1000 + 900, u"59m left"_s},
            {"exactly one hour", 3600 * 1000, u"1h 0m left"_s},
            {"30 seconds", 30 * 1000, u"0m left"_s},
            {"a millisecond", 1, u"0m left"_s},
            {"25 hours 1 minute 1 second", (25 * 3600 + 61) * 1000, u"25h 1m left"_s},
            {"23 hours 5 minutes", (23 * 3600 + 5 * 60) * 1000, u"23h 5m left"_s},
            {"ending now", 0, std::nullopt},
            {"ended a minute ago", -60 * 1000, std::nullopt},
    };
    for (const auto &[name, millisecondsLeft, text] : cases) {
        SCOPED_TRACE(name);
        // The expiry stays fixed and the current time moves around it. A negative remainder puts
        // the time after the expiry: -60000 ms left means 12:01.
        const QDateTime now = expiry.addMSecs(-millisecondsLeft);
        EXPECT_EQ(boosted.boostTimeRemaining(now), text);
        // The text and the active flag must change at the same moment, otherwise a running boost
        // could lack its text or an ended one still show it.
        EXPECT_EQ(boosted.boostActive(now), text.has_value());
    }
}

// Quest progress and mission spending must follow one rule, so a single table drives both. The
// share is part divided by whole, capped at 1 but not raised to 0 when negative.
TEST(AmountShares, ReadTheWholeTextAsANumberAndCapAtOne)
{
    // 25.50 / 102 gives 0.25, and 250 / 100 = 2.5 is cut to 1. An unreadable amount or a whole
    // that is not above zero gives 0. Several rows would show a different share if the text were
    // read leniently: " 100" trimmed would give 0.1, "0x64" read as hexadecimal 0.1, and
    // "1,000.00" without its separator 0.01. The part 1e400 must give 0 and not the cap of 1.
    const struct
    {
        const char *name;
        QString part;
        QString whole;
        double share;
    } cases[] = {
            {"a quarter", u"25.50"_s, u"102"_s, 0.25},
            {"over the whole", u"250"_s, u"100"_s, 1},
            {"a negative part", u"-20"_s, u"100"_s, -0.2},
            {"an exponent", u"1e2"_s, u"200"_s, 0.5},
            {"an unreadable part", u"abc"_s, u"100"_s, 0},
            {"a whole of zero", u"10"_s, u"0"_s, 0},
            {"a negative whole", u"10"_s, u"-5"_s, 0},
            {"an empty whole", u"10"_s, u""_s, 0},
            {"a whole in words", u"10"_s, u"abc"_s, 0},
            {"a whole after a space", u"10"_s, u" 100"_s, 0},
            {"a whole with a grouping separator", u"10"_s, u"1,000.00"_s, 0},
            {"an infinite whole", u"10"_s, u"inf"_s, 0},
            {"a hexadecimal whole", u"10"_s, u"0x64"_s, 0},
            {"a part that is not a number", u"nan"_s, u"100"_s, 0},
            {"a part beyond a double", u"1e400"_s, u"100"_s, 0},
    };
    for (const auto &[name, part, whole, share] : cases) {
        SCOPED_TRACE(name);
        // Members are filled by position, so reordering the record could move part and whole into
        // other fields. The two empty braces leave the deadline and the days remaining unset.
        const CurrentQuest quest {u"q-1"_s, u"Save for a bike"_s, part, whole, {}, {}, 50};
        // Compares within a few units of rounding, because shares such as -0.2 have no exact
        // double.
        EXPECT_DOUBLE_EQ(quest.progress(), share);
        const Mission mission {u"dining"_s, part, whole, 5, {}};
        EXPECT_DOUBLE_EQ(mission.spentFraction(), share);
    }
}

// Runs through five result types with the same helper. Amounts of money must arrive as text, and a
// missing required field is refused instead of getting a default.
TEST(GameResults, MissionsQuestsAndCoinPurchasesDecodeStrictly)
{
    const nlohmann::json mission = R"({"category": "dining", "actualSpend": "42.10",
        "budgetAmount": "120.00", "daysRemaining": 3, "reward": {"xp": 40, "coins": 5}})"_json;
    // The spend as the number 42.1 is refused although its value would be usable. A fault inside
    // the nested reward is reported with the full path, reward.coins.
    const Row<Mission> missions[] = {
            {"every field", DecodeCase::text(mission),
             [](const Mission &decoded) {
                 EXPECT_EQ(decoded.category, u"dining"_s);
                 EXPECT_EQ(decoded.actualSpend, u"42.10"_s);
                 EXPECT_EQ(decoded.budgetAmount, u"120.00"_s);
                 EXPECT_EQ(decoded.daysRemaining, 3);
                 EXPECT_EQ(decoded.reward.xp, 40);
                 EXPECT_EQ(decoded.reward.coins, 5);
             }},
            {"the spend as a number", with(mission, "actualSpend", 42.1),
             Failure {Kind::typeMismatch, u"actualSpend"_s}},
            {"a reward without coins", with(mission, "reward", R"({"xp": 40})"_json),
             Failure {Kind::keyNotFound, u"reward.coins"_s}},
    };
    expectRows(missions);

    const nlohmann::json quest = R"({"id": "q-7", "name": "Bike fund", "currentAmount": "80",
        "targetAmount": "400", "deadline": "2025-09-01", "daysRemaining": 40,
        "xpReward": 150, "goalId": "goal-bike"})"_json;
    // The "no deadline" row mixes both forms of a missing value, a removed daysRemaining and a
    // null deadline, and each must end up without a value.
    const Row<CurrentQuest> quests[] = {
            {"every field", DecodeCase::text(quest),
             [](const CurrentQuest &decoded) {
                 EXPECT_EQ(decoded.id, u"q-7"_s);
                 EXPECT_EQ(decoded.name, u"Bike fund"_s);
                 EXPECT_EQ(decoded.currentAmount, u"80"_s);
                 EXPECT_EQ(decoded.targetAmount, u"400"_s);
                 EXPECT_EQ(decoded.deadline, u"2025-09-01"_s);
                 EXPECT_EQ(decoded.daysRemaining, 40);
                 EXPECT_EQ(decoded.xpReward, 150);
                 EXPECT_EQ(decoded.goalId, u"goal-bike"_s);
             }},
            {"towards no goal", without(quest, {"goalId"}),
             [](const CurrentQuest &decoded) {
                 EXPECT_EQ(decoded.goalId, std::nullopt);
             }},
            {"no deadline",
             DecodeCase::text(quest.patch(R"([{"op": "remove", "path": "/daysRemaining"},
                 {"op": "replace", "path": "/deadline", "value": null}])"_json)),
             [](const CurrentQuest &decoded) {
                 EXPECT_EQ(decoded.deadline, std::nullopt);
                 EXPECT_EQ(decoded.daysRemaining, std::nullopt);
             }},
            {"without the reward", without(quest, {"xpReward"}),
             Failure {Kind::keyNotFound, u"xpReward"_s}},
    };
    expectRows(quests);

    // Decoding into an optional at the top level accepts a bare null as "no quest".
    const Row<std::optional<CurrentQuest>> noQuest[] = {
            {"a null answer is no quest", "null",
             [](const std::optional<CurrentQuest> &decoded) {
                 EXPECT_FALSE(decoded);
             }},
    };
    expectRows(noQuest);

    // Here expiresAt is required even for an inactive boost. The key is present but null, so the
    // error is valueNotFound and not keyNotFound.
    const Row<XpBoostResult> boosts[] = {
            {"every field",
             R"({"active": true, "multiplier": 2, "expiresAt": "2030-05-01T12:00:00Z"})",
             [](const XpBoostResult &decoded) {
                 EXPECT_TRUE(decoded.active);
                 EXPECT_EQ(decoded.multiplier, 2);
                 EXPECT_EQ(decoded.expiresAt, u"2030-05-01T12:00:00Z"_s);
             }},
            {"no expiry", R"({"active": false, "multiplier": 2, "expiresAt": null})",
             Failure {Kind::valueNotFound, u"expiresAt"_s}},
    };
    expectRows(boosts);

    // The text "yes" is not turned into a boolean; saved must be a JSON true or false.
    const Row<StreakSaveResult> saves[] = {
            {"every field", R"({"streakDays": 12, "saved": true})",
             [](const StreakSaveResult &decoded) {
                 EXPECT_EQ(decoded.streakDays, 12);
                 EXPECT_TRUE(decoded.saved);
             }},
            {"the outcome as text", R"({"streakDays": 12, "saved": "yes"})",
             Failure {Kind::typeMismatch, u"saved"_s}},
    };
    expectRows(saves);
}

} // namespace
