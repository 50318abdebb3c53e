/*
 * Checks how challenges and trivia are read from JSON, and how a challenge's progress and status
 * become a fraction, a caption and a label. The decoding tests keep one complete JSON sample and
 * describe each case as a JSON Patch against it, followed by a check on the decoded value or the
 * expected error. The progress tests skip JSON and build their challenges directly. The text tests
 * store a language choice before they ask for a text, since the same challenge must be worded in
 * English and Spanish.
 */
#include "Models/ChallengeDefinition.h"
#include "Models/ChallengeDestination.h"
#include "Models/ChallengeInteraction.h"
#include "Models/TriviaQuestion.h"
#include "Models/TriviaResult.h"
#include "Models/UserChallenge.h"

#include "PatchedDecodeCase.h"
#include "Shared/LanguageTest.h"

#include <QString>

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>
#include <string_view>

using namespace Qt::StringLiterals;
using namespace nlohmann::literals;
using DecodeCase::Failure;
using Kind = DecodingError::Kind;

namespace {

// The active challenges as the service lists them: one with every hint, one with none.
const nlohmann::json activeChallenges = R"([
    {"id": "uc-1", "challengeName": "Daily trivia", "challengeDescription": "Answer one question.",
     "challengeType": "trivia", "challengeSlug": "daily_trivia", "progress": "0",
     "targetValue": "1", "status": "active", "enrolledAt": "2026-03-01T08:00:00Z",
     "expiresAt": "2026-03-01T23:59:59Z", "xpReward": 9007199254740993, "coinReward": 5,
     "progressKind": "achievement", "progressFraction": 0.5, "progressLabel": "Half way",
     "icon": "questionmark.bubble", "actionLabel": "Play", "interaction": "trivia",
     "destination": "home", "isDaily": true, "addedLater": {"any": "thing"}},
    {"id": "uc-2", "challengeName": "Spend less on takeaway",
     "challengeDescription": "Stay under $50 this week.", "challengeType": "spending",
     "challengeSlug": "takeaway_cap", "progress": "12.50", "status": "completed",
     "enrolledAt": "2026-02-24", "expiresAt": "2026-03-02", "xpReward": 40, "coinReward": 0}
])"_json;

// These are wire keys, not member names: progressFraction is decoded into serverProgressFraction.
// The first active challenge holds all nine, which the patches built from this list depend on.
const char *const challengeOptionals[]
        = {"targetValue", "progressKind", "progressFraction", "progressLabel", "icon",
           "actionLabel", "interaction",  "destination",      "isDaily"};

// Writes a JSON Patch that applies op to each optional key of the first challenge, starting with
// the path /0/targetValue. Index 0 matters: remove and replace need a path that exists, and the
// second challenge has none of these keys.
std::string patchEveryOptional(const char *op)
{
    nlohmann::json patch = nlohmann::json::array();
    for (const char *key : challengeOptionals) {
        nlohmann::json step = {{"op", op}, {"path", std::string("/0/") + key}};
        // The string_view makes this a comparison of characters; two plain char pointers would be
        // compared by address. Replace needs a value, here null, while remove takes none.
        if (std::string_view(op) == "replace")
            step["value"] = nullptr;
        patch.push_back(step);
    }
    return patch.dump();
}

// Serves both the removed and the null keys, since the two must look the same after decoding. It
// reads the first challenge alone, the one the patches change, so the list must not be empty.
void expectNoOptionals(const QList<UserChallenge> &challenges)
{
    const UserChallenge &bare = challenges.front();
    EXPECT_EQ(bare.targetValue, std::nullopt);
    EXPECT_EQ(bare.progressKind, std::nullopt);
    EXPECT_EQ(bare.serverProgressFraction, std::nullopt);
    EXPECT_EQ(bare.progressLabel, std::nullopt);
    EXPECT_EQ(bare.icon, std::nullopt);
    EXPECT_EQ(bare.actionLabel, std::nullopt);
    EXPECT_EQ(bare.interaction, std::nullopt);
    EXPECT_EQ(bare.destination, std::nullopt);
    EXPECT_EQ(bare.isDaily, std::nullopt);
}

TEST(UserChallengeTest, DecodesByItsKeysAndAWrongTypeFailsTheWholeList)
{
    // A row holds a patch for activeChallenges and then a check on the decoded list or the
    // expected failure; the patch [] leaves the sample as it is. Failure paths start with the
    // position in the list, so a bad progress in the second challenge gives [1].progress. A
    // coinReward of 2.5 is dataCorrupted rather than typeMismatch: it is a JSON number, but not a
    // whole one.
    const PatchedDecodeCase::Row<QList<UserChallenge>> rows[] = {
            {"every member, and one it does not know", "[]",
             [](const QList<UserChallenge> &challenges) {
                 ASSERT_EQ(challenges.size(), 2);
                 const UserChallenge &trivia = challenges[0];
                 EXPECT_EQ(trivia.id, u"uc-1"_s);
                 EXPECT_EQ(trivia.challengeName, u"Daily trivia"_s);
                 EXPECT_EQ(trivia.challengeDescription, u"Answer one question."_s);
                 EXPECT_EQ(trivia.challengeType, u"trivia"_s);
                 EXPECT_EQ(trivia.challengeSlug, u"daily_trivia"_s);
                 EXPECT_EQ(trivia.progress, u"0"_s);
                 EXPECT_EQ(trivia.targetValue, u"1"_s);
                 EXPECT_EQ(trivia.status, u"active"_s);
                 EXPECT_EQ(trivia.enrolledAt, u"2026-03-01T08:00:00Z"_s);
                 EXPECT_EQ(trivia.expiresAt, u"2026-03-01T23:59:59Z"_s);
                 // This is 2^53 + 1, the first positive whole number a double cannot hold; reading
                 // it through a double would give 9007199254740992.
                 EXPECT_EQ(trivia.xpReward, 9007199254740993) << "exact beyond a double";
                 EXPECT_EQ(trivia.coinReward, 5);
                 EXPECT_EQ(trivia.progressKind, u"achievement"_s);
                 EXPECT_EQ(trivia.serverProgressFraction, 0.5);
                 EXPECT_EQ(trivia.progressLabel, u"Half way"_s);
                 EXPECT_EQ(trivia.icon, u"questionmark.bubble"_s);
                 EXPECT_EQ(trivia.actionLabel, u"Play"_s);
                 EXPECT_EQ(trivia.interaction, u"trivia"_s);
                 EXPECT_EQ(trivia.destination, u"home"_s);
                 EXPECT_EQ(trivia.isDaily, true);
                 EXPECT_EQ(challenges[1].progress, u"12.50"_s);
                 EXPECT_EQ(challenges[1].targetValue, std::nullopt);
             }},
            {"the optional members absent", patchEveryOptional("remove"), expectNoOptionals},
            {"the optional members null", patchEveryOptional("replace"), expectNoOptionals},
            {"the fraction only under its wire key",
             R"([{"op": "move", "from": "/0/progressFraction",
                  "path": "/0/serverProgressFraction"}])",
             [](const QList<UserChallenge> &challenges) {
                 // The value now sits under the member's C++ name, which is not a wire key, so it
                 // is ignored just as addedLater is.
                 EXPECT_EQ(challenges.front().serverProgressFraction, std::nullopt);
             }},
            {"a whole-number fraction", R"([{"op": "replace", "path": "/0/progressFraction",
                                             "value": 1}])",
             [](const QList<UserChallenge> &challenges) {
                 EXPECT_EQ(challenges.front().serverProgressFraction, 1.0);
             }},
            {"the progress as a JSON number",
             R"([{"op": "replace", "path": "/1/progress", "value": 5}])",
             Failure {Kind::typeMismatch, u"[1].progress"_s}},
            {"the target as a JSON number, although optional",
             R"([{"op": "replace", "path": "/0/targetValue", "value": 1}])",
             Failure {Kind::typeMismatch, u"[0].targetValue"_s}},
            {"the fraction as text", R"([{"op": "replace", "path": "/0/progressFraction",
                                          "value": "0.5"}])",
             Failure {Kind::typeMismatch, u"[0].progressFraction"_s}},
            {"the daily flag as text",
             R"([{"op": "replace", "path": "/0/isDaily", "value": "true"}])",
             Failure {Kind::typeMismatch, u"[0].isDaily"_s}},
            {"without a status", R"([{"op": "remove", "path": "/1/status"}])",
             Failure {Kind::keyNotFound, u"[1].status"_s}},
            {"a null expiry", R"([{"op": "replace", "path": "/1/expiresAt", "value": null}])",
             Failure {Kind::valueNotFound, u"[1].expiresAt"_s}},
            {"a fractional reward", R"([{"op": "replace", "path": "/1/coinReward", "value": 2.5}])",
             Failure {Kind::dataCorrupted, u"[1].coinReward"_s}},
    };
    PatchedDecodeCase::expectRows(activeChallenges, rows);
}

TEST(ChallengeDefinitionTest, DecodesByItsKeys)
{
    // The sample is a single object rather than a list, so patch paths start at the member name
    // and failure paths carry no index.
    const nlohmann::json available = R"({"id": "ch-9", "name": "Review your week",
        "description": "Look over last week's purchases.", "challengeType": "action",
        "targetValue": "7", "xpReward": 30, "coinReward": 3, "durationDays": 7,
        "isEnrolled": false, "isDaily": false, "icon": "list.bullet", "actionLabel": "Review",
        "interaction": "review_transactions", "destination": "transactions"})"_json;
    const PatchedDecodeCase::Row<ChallengeDefinition> rows[] = {
            {"every member", "[]",
             [](const ChallengeDefinition &definition) {
                 EXPECT_EQ(definition.id, u"ch-9"_s);
                 EXPECT_EQ(definition.name, u"Review your week"_s);
                 EXPECT_EQ(definition.description, u"Look over last week's purchases."_s);
                 EXPECT_EQ(definition.challengeType, u"action"_s);
                 EXPECT_EQ(definition.targetValue, u"7"_s);
                 EXPECT_EQ(definition.xpReward, 30);
                 EXPECT_EQ(definition.coinReward, 3);
                 EXPECT_EQ(definition.durationDays, 7);
                 EXPECT_FALSE(definition.isEnrolled);
                 // Compared with false rather than just tested, because isDaily is optional and an
                 // absent flag must not pass for a decoded false.
                 EXPECT_EQ(definition.isDaily, false);
                 EXPECT_EQ(definition.icon, u"list.bullet"_s);
                 EXPECT_EQ(definition.actionLabel, u"Review"_s);
                 EXPECT_EQ(definition.interaction, u"review_transactions"_s);
                 EXPECT_EQ(definition.destination, u"transactions"_s);
             }},
            {"the optional members absent",
             R"([{"op": "remove", "path": "/targetValue"}, {"op": "remove", "path": "/isDaily"},
                 {"op": "remove", "path": "/icon"}, {"op": "remove", "path": "/actionLabel"},
                 {"op": "replace", "path": "/interaction", "value": null},
                 {"op": "replace", "path": "/destination", "value": null}])",
             [](const ChallengeDefinition &definition) {
                 // The patch removes four keys and sets the other two to null, so one check covers
                 // both ways of leaving a member out.
                 EXPECT_EQ(definition.targetValue, std::nullopt);
                 EXPECT_EQ(definition.isDaily, std::nullopt);
                 EXPECT_EQ(definition.icon, std::nullopt);
                 EXPECT_EQ(definition.actionLabel, std::nullopt);
                 EXPECT_EQ(definition.interaction, std::nullopt);
                 EXPECT_EQ(definition.destination, std::nullopt);
             }},
            {"the target as a JSON number",
             R"([{"op": "replace", "path": "/targetValue", "value": 7}])",
             Failure {Kind::typeMismatch, u"targetValue"_s}},
            {"without the enrolment flag", R"([{"op": "remove", "path": "/isEnrolled"}])",
             Failure {Kind::keyNotFound, u"isEnrolled"_s}},
            {"the duration as text",
             R"([{"op": "replace", "path": "/durationDays", "value": "7"}])",
             Failure {Kind::typeMismatch, u"durationDays"_s}},
    };
    PatchedDecodeCase::expectRows(available, rows);
}

TEST(TriviaTest, TheQuestionAndItsResultDecodeByTheirKeys)
{
    const nlohmann::json question = R"({"id": "tq-3", "question": "What is a sinking fund?",
        "options": ["Money set aside for a known cost", "A falling share price"],
        "category": "saving"})"_json;
    // The path /options/- appends to the array, so the number 3 lands at index 2 behind the two
    // texts and the failure path is options.[2]. One answer of the wrong type fails the whole
    // question.
    const PatchedDecodeCase::Row<TriviaQuestion> questions[] = {
            {"every member", "[]",
             [](const TriviaQuestion &decoded) {
                 EXPECT_EQ(decoded.id, u"tq-3"_s);
                 EXPECT_EQ(decoded.question, u"What is a sinking fund?"_s);
                 EXPECT_EQ(decoded.options,
                           (QStringList {u"Money set aside for a known cost"_s,
                                         u"A falling share price"_s}));
                 EXPECT_EQ(decoded.category, u"saving"_s);
             }},
            {"an answer that is not text", R"([{"op": "add", "path": "/options/-", "value": 3}])",
             Failure {Kind::typeMismatch, u"options.[2]"_s}},
            {"without a category", R"([{"op": "remove", "path": "/category"}])",
             Failure {Kind::keyNotFound, u"category"_s}},
    };
    PatchedDecodeCase::expectRows(question, questions);

    // The nested challenge is the complete first sample from activeChallenges. Removing its status
    // gives a failure at challenge.status: a challenge that is present but faulty fails the result
    // instead of counting as absent.
    nlohmann::json result
            = {{"correct", true}, {"coinsEarned", 5}, {"challenge", activeChallenges[0]}};
    const PatchedDecodeCase::Row<TriviaResult> results[] = {
            {"with the coins and the challenge", "[]",
             [](const TriviaResult &decoded) {
                 EXPECT_TRUE(decoded.correct);
                 EXPECT_EQ(decoded.coinsEarned, 5);
                 ASSERT_TRUE(decoded.challenge);
                 EXPECT_EQ(decoded.challenge->id, u"uc-1"_s);
             }},
            {"without either",
             R"([{"op": "remove", "path": "/coinsEarned"}, {"op": "remove", "path": "/challenge"},
                 {"op": "replace", "path": "/correct", "value": false}])",
             [](const TriviaResult &decoded) {
                 EXPECT_FALSE(decoded.correct);
                 EXPECT_EQ(decoded.coinsEarned, std::nullopt);
                 EXPECT_FALSE(decoded.challenge);
             }},
            {"a challenge without a status", R"([{"op": "remove", "path": "/challenge/status"}])",
             Failure {Kind::keyNotFound, u"challenge.status"_s}},
            {"without the verdict", R"([{"op": "remove", "path": "/correct"}])",
             Failure {Kind::keyNotFound, u"correct"_s}},
    };
    PatchedDecodeCase::expectRows(result, results);
}

TEST(ChallengeWireValuesTest, ReadOnlyTheExactTexts)
{
    // Each listed value must survive the way to its text and back, unknown included, so unknown
    // has a raw text that reads back as itself. The list is written by hand, and a new enumerator
    // is covered only once it is added here.
    for (const ChallengeInteraction::Value value :
         {ChallengeInteraction::automatic, ChallengeInteraction::claim,
          ChallengeInteraction::trivia, ChallengeInteraction::reviewTransactions,
          ChallengeInteraction::ratePurchase, ChallengeInteraction::viewSpending,
          ChallengeInteraction::viewInsight, ChallengeInteraction::viewGoals,
          ChallengeInteraction::unknown}) {
        const ChallengeInteraction interaction(value);
        EXPECT_EQ(ChallengeInteraction::fromRawValue(interaction.rawValue()), interaction);
    }
    for (const ChallengeDestination::Value value :
         {ChallengeDestination::home, ChallengeDestination::transactions,
          ChallengeDestination::spending, ChallengeDestination::goals,
          ChallengeDestination::moneyMoment, ChallengeDestination::budgets,
          ChallengeDestination::unknown}) {
        const ChallengeDestination destination(value);
        EXPECT_EQ(ChallengeDestination::fromRawValue(destination.rawValue()), destination);
    }
    // The round trips above would also pass with a misspelt text, as both directions could agree
    // on it. These checks pin two wire spellings that differ from their enumerators.
    EXPECT_EQ(ChallengeInteraction(ChallengeInteraction::reviewTransactions).rawValue(),
              u"review_transactions"_s);
    EXPECT_EQ(ChallengeDestination(ChallengeDestination::moneyMoment).rawValue(),
              u"money_moment"_s);
    // Near misses in case, separator or surrounding space give no value, and neither does the
    // empty text. They do not turn into unknown, so a caller has to handle the empty optional
    // itself.
    for (const QString &text : {u"View_goals"_s, u"view-goals"_s, u" claim"_s, u""_s}) {
        SCOPED_TRACE(text.toStdString());
        EXPECT_EQ(ChallengeInteraction::fromRawValue(text), std::nullopt);
    }
    for (const QString &text : {u"moneyMoment"_s, u"Home"_s, u"goals "_s, u""_s}) {
        SCOPED_TRACE(text.toStdString());
        EXPECT_EQ(ChallengeDestination::fromRawValue(text), std::nullopt);
    }
}

// Sets just what the progress tests start from. The type is action because a spending challenge
// gets no caption, and the service's own fraction, label and kind are left for a test to add.
UserChallenge challengeAt(QString progress, std::optional<QString> target)
{
    UserChallenge challenge;
    challenge.challengeType = u"action"_s;
    challenge.progress = std::move(progress);
    challenge.targetValue = std::move(target);
    return challenge;
}

TEST(UserChallengeTest, TheFractionIsTheServicesClampedOrProgressOverTarget)
{
    // Progress over target is capped at 1 but not raised to 0: 30 / 120 is 0.25, 150 / 100 is 1.5
    // and becomes 1, while -20 / 100 stays -0.2. An absent or zero target gives 0, and so does a
    // text on either side that is not a finite number. A leading space is enough to make a target
    // unreadable.
    const struct
    {
        const char *name;
        UserChallenge challenge;
        double fraction;
    } cases[] = {
            {"a quarter", challengeAt(u"30"_s, u"120"_s), 0.25},
            {"beyond the target", challengeAt(u"150"_s, u"100"_s), 1},
            {"a negative progress", challengeAt(u"-20"_s, u"100"_s), -0.2},
            {"a target of zero", challengeAt(u"5"_s, u"0"_s), 0},
            {"no target", challengeAt(u"5"_s, std::nullopt), 0},
            {"a target in words", challengeAt(u"5"_s, u"ten"_s), 0},
            {"a target after a space", challengeAt(u"5"_s, u" 10"_s), 0},
            {"a progress that is not a number", challengeAt(u"nan"_s, u"10"_s), 0},
            {"an infinite progress", challengeAt(u"inf"_s, u"10"_s), 0},
            {"an infinite target", challengeAt(u"5"_s, u"inf"_s), 0},
            {"an empty progress", challengeAt(u""_s, u"10"_s), 0},
    };
    for (const auto &[name, challenge, fraction] : cases) {
        SCOPED_TRACE(name);
        EXPECT_DOUBLE_EQ(challenge.progressFraction(), fraction);
    }

    // A fraction sent by the service is limited at both ends, so -0.2 becomes 0 here, although the
    // same value worked out from progress and target is kept. NaN has its own row because it
    // compares false with both limits, so a plain clamp would let it through.
    const struct
    {
        double sent;
        double fraction;
    } served[] = {{1.4, 1}, {-0.2, 0}, {0.35, 0.35}, {std::numeric_limits<double>::quiet_NaN(), 0}};
    for (const auto &[sent, fraction] : served) {
        SCOPED_TRACE(sent);
        // On its own this progress without a target would give 0, so the results 1 and 0.35 can
        // only come from the fraction that was sent.
        UserChallenge challenge = challengeAt(u"nan"_s, std::nullopt);
        challenge.serverProgressFraction = sent;
        EXPECT_DOUBLE_EQ(challenge.progressFraction(), fraction);
    }
}

// Gives the caption and status tests a suite of their own on top of LanguageTest, because they
// switch the language.
class ChallengeTexts : public LanguageTest
{
};

TEST_F(ChallengeTexts, TheCaptionCountsWholeProgressOfTargetUnlessTheServiceSaysOtherwise)
{
    // Takes the challenge by value, so a row gets a changed copy and twelveOfTwenty stays as it is
    // for the next row.
    const auto with = [](UserChallenge challenge, auto change) {
        change(challenge);
        return challenge;
    };
    // With 12.9, cutting and rounding give different captions: it must say 12, not 13.
    const UserChallenge twelveOfTwenty = challengeAt(u"12.9"_s, u"20"_s);
    // An empty optional means no caption. Both numbers must fit in 64 bits once cut: 1e19 is above
    // 9223372036854775807 and -1e19 is below -9223372036854775808. The last row sits just inside
    // the range, as 9223372036854774784 is 2^63 - 1024, the largest double under 2^63, and is
    // printed exactly. Its progress of -0.5 is cut to 0 and shows no minus sign.
    const struct
    {
        const char *name;
        UserChallenge challenge;
        std::optional<QString> english;
        std::optional<QString> spanish;
    } cases[] = {
            {"progress of target cut toward zero", twelveOfTwenty, u"12 of 20"_s, u"12 de 20"_s},
            {"a label as sent, in every language",
             with(twelveOfTwenty, [](UserChallenge &c) { c.progressLabel = u"3 days to go"_s; }),
             u"3 days to go"_s, u"3 days to go"_s},
            {"an empty label is none",
             with(twelveOfTwenty, [](UserChallenge &c) { c.progressLabel = u""_s; }), u"12 of 20"_s,
             u"12 de 20"_s},
            {"a progress kind, even empty",
             with(twelveOfTwenty, [](UserChallenge &c) { c.progressKind = u""_s; }), std::nullopt,
             std::nullopt},
            {"a spending challenge",
             with(twelveOfTwenty, [](UserChallenge &c) { c.challengeType = u"spending"_s; }),
             std::nullopt, std::nullopt},
            {"no target", challengeAt(u"12"_s, std::nullopt), std::nullopt, std::nullopt},
            {"a target of zero", challengeAt(u"12"_s, u"0"_s), std::nullopt, std::nullopt},
            {"a progress that is not a number", challengeAt(u"nan"_s, u"20"_s), std::nullopt,
             std::nullopt},
            {"an infinite target", challengeAt(u"12"_s, u"inf"_s), std::nullopt, std::nullopt},
            {"a target beyond 64 bits", challengeAt(u"12"_s, u"1e19"_s), std::nullopt,
             std::nullopt},
            {"a progress below the 64-bit range", challengeAt(u"-1e19"_s, u"20"_s), std::nullopt,
             std::nullopt},
            {"the largest whole target", challengeAt(u"-0.5"_s, u"9223372036854774784"_s),
             u"0 of 9223372036854774784"_s, u"0 de 9223372036854774784"_s},
    };
    for (const auto &[name, challenge, english, spanish] : cases) {
        SCOPED_TRACE(name);
        // The choice is stored before the caption is asked for, and one challenge is asked in both
        // languages, so the wording has to follow the choice at the time of the call.
        storeChoice(u"en"_s);
        EXPECT_EQ(challenge.progressText(), english);
        storeChoice(u"es"_s);
        EXPECT_EQ(challenge.progressText(), spanish);
    }
}

TEST_F(ChallengeTexts, KnownStatusesAreWordedAndOthersSayTheStatusIsUnknown)
{
    // Statuses are matched exactly: EXPIRED in capitals is as unknown as pending. Both get a
    // translated text that says so, and the raw status is not shown.
    const struct
    {
        QString status;
        QString english;
        QString spanish;
    } cases[] = {
            {u"active"_s, u"Active"_s, u"Activo"_s},
            {u"completed"_s, u"Completed"_s, u"Completado"_s},
            {u"failed"_s, u"Failed"_s, u"Fallido"_s},
            {u"expired"_s, u"Expired"_s, u"Vencido"_s},
            {u"pending"_s, u"Unknown status"_s, u"Estado desconocido"_s},
            {u"EXPIRED"_s, u"Unknown status"_s, u"Estado desconocido"_s},
    };
    for (const auto &[status, english, spanish] : cases) {
        SCOPED_TRACE(status.toStdString());
        storeChoice(u"en"_s);
        EXPECT_EQ(challengeStatusLabel(status), english);
        storeChoice(u"es"_s);
        EXPECT_EQ(challengeStatusLabel(status), spanish);
    }
}

} // namespace
