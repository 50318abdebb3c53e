/*
 * Checks the small rules behind the challenge screens as plain functions of their input: the
 * action a daily mission leads to, the tints of status and progress, and the coins that can be
 * donated. Each test runs a table of inputs with expected values and streams part of the input
 * into the failure text, so that the failing row can be found. The one piece of shared state
 * touched is the default locale, which the last test changes and puts back.
 */
#include "ViewModels/Challenges/ChallengeCardTint.h"
#include "ViewModels/Challenges/DailyMissionAction.h"
#include "ViewModels/Challenges/DonationAmount.h"

#include "TestSupport/QtPrinters.h"

#include <gtest/gtest.h>

#include <QLocale>

#include <optional>

using namespace Qt::StringLiterals;

namespace {

// Keeps null apart from empty text: a null pointer becomes an unset optional, so a table row can
// leave a field out altogether.
std::optional<QString> challengeRulesText(const char *text)
{
    return text ? std::optional(QString::fromLatin1(text)) : std::nullopt;
}

UserChallenge challengeRulesMission(const char *slug, const char *type, const char *interaction,
                                    const char *destination = nullptr)
{
    UserChallenge mission;
    mission.id = u"mission"_s;
    mission.challengeSlug = QString::fromLatin1(slug);
    mission.challengeType = QString::fromLatin1(type);
    mission.interaction = challengeRulesText(interaction);
    mission.destination = challengeRulesText(destination);
    return mission;
}

TEST(DailyMissionActionTest, EachSheetKindLeadsToItsAction)
{
    using Action = DailyMissionAction;
    // A listed slug decides before the type does: "rate_a_purchase" has the type "action" and
    // still opens the rating sheet. When neither slug nor interaction is known the type decides,
    // so "action" completes at once while "trivia" and "spending" open the daily sheet.
    const struct
    {
        UserChallenge mission;
        Action expected;
    } cases[] = {
            {challengeRulesMission("daily_checkin", "action", nullptr), {.kind = Action::complete}},
            {challengeRulesMission("spending_check", "spending", nullptr),
             {.kind = Action::complete}},
            {challengeRulesMission("rate_a_purchase", "action", nullptr),
             {.kind = Action::openRateSheet}},
            {challengeRulesMission("review_transactions", "action", nullptr),
             {.kind = Action::openReviewSheet}},
            {challengeRulesMission("daily_trivia", "trivia", nullptr),
             {.kind = Action::openDailySheet}},
            {challengeRulesMission("unlisted", "trivia", "no_such_interaction"),
             {.kind = Action::openDailySheet}},
            {challengeRulesMission("unlisted", "action", "no_such_interaction"),
             {.kind = Action::complete}},
            {challengeRulesMission("unlisted", "spending", "no_such_interaction"),
             {.kind = Action::openDailySheet}},
    };
    for (const auto &[mission, expected] : cases)
        EXPECT_EQ(Action::of(mission), expected) << mission.challengeSlug.toStdString();
}

TEST(DailyMissionActionTest, AMissionAboutAScreenLeadsThereCompletingWhatItClaims)
{
    using Action = DailyMissionAction;
    // "view_goals" brings its own screen when no destination is sent. A destination that is sent
    // takes precedence even if it is unknown: "elsewhere" does not fall back to the goals screen
    // but to completing. "view_insight" opens its screen with completes false, so going there does
    // not finish the mission.
    const struct
    {
        UserChallenge mission;
        Action expected;
    } cases[] = {
            {challengeRulesMission("unlisted", "action", "view_goals"),
             {.kind = Action::openDestination,
              .destination = ChallengeDestination::goals,
              .completes = true}},
            {challengeRulesMission("unlisted", "action", "view_spending", "transactions"),
             {.kind = Action::openDestination,
              .destination = ChallengeDestination::transactions,
              .completes = true}},
            {challengeRulesMission("unlisted", "action", "view_insight"),
             {.kind = Action::openDestination,
              .destination = ChallengeDestination::moneyMoment,
              .completes = false}},
            // A destination this application does not know leaves the sheet's own action.
            {challengeRulesMission("unlisted", "action", "view_goals", "elsewhere"),
             {.kind = Action::complete}},
    };
    for (const auto &[mission, expected] : cases)
        EXPECT_EQ(Action::of(mission), expected)
                << mission.interaction.value_or(QString()).toStdString();
}

TEST(ChallengeCardTintTest, StatusAndProgressTakeTheirColours)
{
    using Tint = ChallengeCardTint::Value;
    // The two tints part ways in the "expired" row: the status turns red, while the bar, with no
    // progress kind, keeps the soft accent at 0.3. An unlisted status such as "paused" takes the
    // soft accent too.
    const struct
    {
        const char *status;
        const char *kind;
        double fraction;
        Tint statusTint;
        Tint progressTint;
    } cases[] = {
            {"active", "cap", 0.49, Tint::SoftAccent, Tint::Green},
            {"active", "cap", 0.5, Tint::SoftAccent, Tint::Orange},
            {"active", "cap", 0.79, Tint::SoftAccent, Tint::Orange},
            {"failed", "cap", 0.8, Tint::Red, Tint::Red},
            {"completed", "survival", 1.0, Tint::Accent, Tint::Accent},
            {"expired", nullptr, 0.3, Tint::Red, Tint::SoftAccent},
            {"paused", "achievement", 0.3, Tint::SoftAccent, Tint::SoftAccent},
    };
    // The names bind by position, so they must stay in the order of the struct's fields. The two
    // tints share a type, and swapping them would still compile.
    for (const auto &[status, kind, fraction, statusTint, progressTint] : cases) {
        UserChallenge challenge;
        challenge.status = QString::fromLatin1(status);
        challenge.progressKind = challengeRulesText(kind);
        challenge.serverProgressFraction = fraction;
        EXPECT_EQ(challengeStatusTint(challenge.status), statusTint) << status;
        EXPECT_EQ(challengeProgressTint(challenge), progressTint) << status << " " << fraction;
    }
}

TEST(DonationAmountTest, TheCapFollowsTheBalanceInWholeSteps)
{
    // The cap is the balance rounded down to a multiple of 50 and held between 0 and 5000: 49
    // gives 0, 99 gives 50, 149 gives 100 and 12345 stops at 5000. A choice is offered from a cap
    // of 100 on, since a cap of 50 leaves a single step.
    const struct
    {
        qint64 balance;
        qint64 cap;
        bool offersChoice;
    } cases[] = {{-20, 0, false},  {0, 0, false},    {49, 0, false},     {99, 50, false},
                 {100, 100, true}, {149, 100, true}, {9999, 5000, true}, {12345, 5000, true}};
    for (const auto &[balance, cap, offersChoice] : cases) {
        EXPECT_EQ(DonationAmount::cap(balance), cap) << balance;
        EXPECT_EQ(DonationAmount::offersChoice(balance), offersChoice) << balance;
    }
}

TEST(DonationAmountTest, TheChosenAmountStaysWithinTheBalance)
{
    // The wish is cut to the cap and then raised to at least 50: 300 coins with a balance of 120
    // become 100, and 0 coins with 500 become 50. Where the two bounds disagree the lower one
    // wins: a balance of 10 has a cap of 0 and the result is still 50.
    const struct
    {
        qint64 coins;
        qint64 balance;
        qint64 expected;
    } cases[] = {{300, 120, 100}, {300, 60, 50},   {300, 10, 50},
                 {0, 500, 50},    {450, 500, 450}, {6000, 9000, 5000}};
    for (const auto &[coins, balance, expected] : cases)
        EXPECT_EQ(DonationAmount::clamped(coins, balance), expected) << coins << " " << balance;
}

TEST(DonationAmountTest, DollarsUseAPointWhateverTheLanguage)
{
    // A default-constructed QLocale copies the current default, kept here to be put back. Spanish
    // writes a decimal comma, so a text formatted through the default locale would read "1,50" and
    // fail.
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));
    // 5000 / 3 is rounded to two places and written without a thousands separator. A rate of zero
    // or below gives "0.00" instead of a division.
    const struct
    {
        qint64 coins;
        qint64 coinsPerDollar;
        QString expected;
    } cases[] = {{150, 100, u"1.50"_s},
                 {5000, 3, u"1666.67"_s},
                 {150, 0, u"0.00"_s},
                 {150, -4, u"0.00"_s}};
    for (const auto &[coins, coinsPerDollar, expected] : cases)
        EXPECT_EQ(DonationAmount::dollarText(coins, coinsPerDollar), expected) << coinsPerDollar;
    // The checks above are EXPECTs, which do not leave the test when they fail, so the locale is
    // put back for later tests in either case.
    QLocale::setDefault(before);
}

} // namespace
