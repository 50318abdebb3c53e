/*
 * Checks what a challenge shows and does: first the icons, label, sheet and tap resolved from its
 * slug, its type and the service's optional hints, then the wording of the time it has left. Both
 * parts run tables of cases through the model and compare the results with literal texts. Those
 * texts depend on the stored language, so a test stores its choice before it resolves a card or
 * asks for a label. The countdown cases also share one fixed moment, which keeps their day counts
 * the same whenever they run.
 */
#include "Models/ChallengeCardPresentation.h"
#include "Models/ChallengeCountdown.h"

#include "Shared/LanguageTest.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>

#include <gtest/gtest.h>

#include <optional>

using namespace Qt::StringLiterals;

namespace {

using Destination = ChallengeDestination;
using Interaction = ChallengeInteraction;
using Sheet = ChallengeSheetKind;

// Starts its tests in English, so expected labels such as "Check In" can be written out literally.
class ChallengeCardPresentationTest : public LanguageTest
{
protected:
    void SetUp() override
    {
        // An override replaces the base version, so the language set-up runs only because it is
        // called here.
        LanguageTest::SetUp();
        storeChoice(u"en"_s);
    }
};

// The challenge's slug and type, then the hints the service may send.
struct Hints
{
    QString slug;
    // The default lets a row such as the check-in give its slug alone; rows about trivia or
    // spending have to name their type.
    QString type = u"action"_s;
    // An absent hint and an empty one are different inputs with the same result. Rows skip a hint
    // with {}, which leaves the optional without a value, and one row sends empty strings to show
    // that the slug's defaults still apply.
    std::optional<QString> icon;
    std::optional<QString> actionLabel;
    std::optional<QString> interaction;
    std::optional<QString> destination;
};

// Passes the hints on in the order the model takes them. Several are of the same type, so swapping
// two would still compile and only show up as wrong results.
ChallengeCardPresentation resolve(const Hints &hints)
{
    return ChallengeCardPresentation::resolve(hints.slug, hints.type, hints.icon, hints.actionLabel,
                                              hints.interaction, hints.destination);
}

// The tap is settled last, from the interaction, the type and the destination. The viewing
// interactions open a known destination, and so does an unknown interaction, while claim and
// automatic keep to their sheet even when a destination was sent. The flag given to open says
// whether opening completes the challenge: true for view_spending and view_goals, false for
// view_insight wherever it leads. For an unknown interaction it is true on an action and false on
// trivia.
TEST_F(ChallengeCardPresentationTest, ResolvesTheSlugsDefaultsAndTheServicesHints)
{
    // The interaction comes from the hint if there is one, otherwise from the slug. A hint that is
    // not recognised does not fall back to the slug: "shake_device" on daily_checkin gives
    // unknown, where an empty hint gives claim. With an unknown interaction the type picks the
    // sheet, so an action claims, trivia asks its question and a spending challenge is not
    // tappable.
    const struct
    {
        const char *name;
        // The icon hint is looked up in a table of known symbols. "trophy" is found and replaces
        // both icons, whereas an unlisted name, or a path ending in trophy, leaves the slug's pair
        // in place. A slug without defaults of its own gets the bolt icons and the label "Go".
        Hints hints;
        // The expected destination may be one the service did not send: view_goals fills in goals
        // and view_insight fills in moneyMoment. The spending check has no such default and stays
        // with its sheet. A destination that was sent but not recognised, such as "Transactions"
        // with a capital, becomes unknown rather than absent, and it opens the sheet too.
        ChallengeCardPresentation expected;
    } cases[] = {
            {"the daily trivia without hints",
             {u"daily_trivia"_s, u"trivia"_s},
             {u"questionmark.bubble"_s, u"questionmark.bubble.fill"_s, u"Answer"_s,
              Interaction::trivia, Sheet::trivia, std::nullopt,
              ChallengeTap::sheet(Sheet::trivia)}},
            {"the check-in",
             {u"daily_checkin"_s},
             {u"checkmark.circle"_s, u"checkmark.seal.fill"_s, u"Check In"_s, Interaction::claim,
              Sheet::claim, std::nullopt, ChallengeTap::sheet(Sheet::claim)}},
            {"the review",
             {u"review_transactions"_s},
             {u"arrow.left.arrow.right"_s, u"list.bullet"_s, u"Review"_s,
              Interaction::reviewTransactions, Sheet::reviewTransactions, std::nullopt,
              ChallengeTap::sheet(Sheet::reviewTransactions)}},
            {"the rating",
             {u"rate_a_purchase"_s},
             {u"hand.thumbsup"_s, u"hand.thumbsup"_s, u"Rate It"_s, Interaction::ratePurchase,
              Sheet::ratePurchase, std::nullopt, ChallengeTap::sheet(Sheet::ratePurchase)}},
            {"the spending check without a destination",
             {u"spending_check"_s, u"spending"_s},
             {u"chart.bar"_s, u"chart.bar"_s, u"Check"_s, Interaction::viewSpending,
              Sheet::spendingCheck, std::nullopt, ChallengeTap::sheet(Sheet::spendingCheck)}},
            {"view_spending leading to the transactions",
             {u"spending_check"_s, u"spending"_s, {}, {}, u"view_spending"_s, u"transactions"_s},
             {u"chart.bar"_s, u"chart.bar"_s, u"Check"_s, Interaction::viewSpending,
              Sheet::spendingCheck, Destination::transactions,
              ChallengeTap::open(Destination::transactions, true)}},
            {"another slug",
             {u"no_spend_weekend"_s, u"spending"_s},
             {u"bolt.circle"_s, u"bolt.circle.fill"_s, u"Go"_s, Interaction::unknown,
              Sheet::notTappable, std::nullopt, ChallengeTap::sheet(Sheet::notTappable)}},
            {"a known symbol replaces both icons, whatever the slug",
             {u"daily_checkin"_s, u"action"_s, u"trophy"_s},
             {u"trophy"_s, u"trophy"_s, u"Check In"_s, Interaction::claim, Sheet::claim,
              std::nullopt, ChallengeTap::sheet(Sheet::claim)}},
            {"a symbol the table lacks keeps the slug's icons",
             {u"daily_checkin"_s, u"action"_s, u"sparkles.rectangle.stack"_s},
             {u"checkmark.circle"_s, u"checkmark.seal.fill"_s, u"Check In"_s, Interaction::claim,
              Sheet::claim, std::nullopt, ChallengeTap::sheet(Sheet::claim)}},
            {"a path for an icon is only a name the table lacks",
             {u"daily_checkin"_s, u"action"_s, u"../../icons/trophy"_s},
             {u"checkmark.circle"_s, u"checkmark.seal.fill"_s, u"Check In"_s, Interaction::claim,
              Sheet::claim, std::nullopt, ChallengeTap::sheet(Sheet::claim)}},
            {"empty hints are no hints",
             {u"daily_checkin"_s, u"action"_s, u""_s, u""_s, u""_s, u""_s},
             {u"checkmark.circle"_s, u"checkmark.seal.fill"_s, u"Check In"_s, Interaction::claim,
              Sheet::claim, std::nullopt, ChallengeTap::sheet(Sheet::claim)}},
            {"a sent action label, as sent",
             {u"daily_trivia"_s, u"trivia"_s, {}, u"Play now"_s},
             {u"questionmark.bubble"_s, u"questionmark.bubble.fill"_s, u"Play now"_s,
              Interaction::trivia, Sheet::trivia, std::nullopt,
              ChallengeTap::sheet(Sheet::trivia)}},
            {"view_goals without a destination opens the goals and completes",
             {u"goal_glance"_s, u"action"_s, {}, {}, u"view_goals"_s},
             {u"bolt.circle"_s, u"bolt.circle.fill"_s, u"Go"_s, Interaction::viewGoals,
              Sheet::claim, Destination::goals, ChallengeTap::open(Destination::goals, true)}},
            {"view_insight opens the money moment without completing",
             {u"insight_glance"_s, u"action"_s, {}, {}, u"view_insight"_s},
             {u"bolt.circle"_s, u"bolt.circle.fill"_s, u"Go"_s, Interaction::viewInsight,
              Sheet::notTappable, Destination::moneyMoment,
              ChallengeTap::open(Destination::moneyMoment, false)}},
            {"view_insight leading elsewhere still does not complete",
             {u"insight_glance"_s, u"action"_s, {}, {}, u"view_insight"_s, u"budgets"_s},
             {u"bolt.circle"_s, u"bolt.circle.fill"_s, u"Go"_s, Interaction::viewInsight,
              Sheet::notTappable, Destination::budgets,
              ChallengeTap::open(Destination::budgets, false)}},
            {"a claim with a destination still opens its sheet",
             {u"daily_checkin"_s, u"action"_s, {}, {}, u"claim"_s, u"goals"_s},
             {u"checkmark.circle"_s, u"checkmark.seal.fill"_s, u"Check In"_s, Interaction::claim,
              Sheet::claim, Destination::goals, ChallengeTap::sheet(Sheet::claim)}},
            {"automatic opens nothing",
             {u"daily_checkin"_s, u"action"_s, {}, {}, u"automatic"_s, u"home"_s},
             {u"checkmark.circle"_s, u"checkmark.seal.fill"_s, u"Check In"_s,
              Interaction::automatic, Sheet::notTappable, Destination::home,
              ChallengeTap::sheet(Sheet::notTappable)}},
            {"a destination that is no wire value is unknown and opens the sheet",
             {u"spending_check"_s, u"spending"_s, {}, {}, u"view_spending"_s, u"Transactions"_s},
             {u"chart.bar"_s, u"chart.bar"_s, u"Check"_s, Interaction::viewSpending,
              Sheet::spendingCheck, Destination::unknown,
              ChallengeTap::sheet(Sheet::spendingCheck)}},
            {"an unknown interaction on an action claims",
             {u"daily_checkin"_s, u"action"_s, {}, {}, u"shake_device"_s},
             {u"checkmark.circle"_s, u"checkmark.seal.fill"_s, u"Check In"_s, Interaction::unknown,
              Sheet::claim, std::nullopt, ChallengeTap::sheet(Sheet::claim)}},
            {"an unknown interaction on an action with a destination opens it and completes",
             {u"daily_checkin"_s, u"action"_s, {}, {}, u"shake_device"_s, u"home"_s},
             {u"checkmark.circle"_s, u"checkmark.seal.fill"_s, u"Check In"_s, Interaction::unknown,
              Sheet::claim, Destination::home, ChallengeTap::open(Destination::home, true)}},
            {"an unknown interaction on trivia asks the question",
             {u"daily_trivia"_s, u"trivia"_s, {}, {}, u"unknown"_s},
             {u"questionmark.bubble"_s, u"questionmark.bubble.fill"_s, u"Answer"_s,
              Interaction::unknown, Sheet::trivia, std::nullopt,
              ChallengeTap::sheet(Sheet::trivia)}},
            {"an unknown interaction on trivia with a destination opens it without completing",
             {u"daily_trivia"_s, u"trivia"_s, {}, {}, u"unknown"_s, u"spending"_s},
             {u"questionmark.bubble"_s, u"questionmark.bubble.fill"_s, u"Answer"_s,
              Interaction::unknown, Sheet::trivia, Destination::spending,
              ChallengeTap::open(Destination::spending, false)}},
            {"an unknown interaction on another type opens nothing",
             {u"no_spend_weekend"_s, u"spending"_s, {}, {}, u"tap"_s},
             {u"bolt.circle"_s, u"bolt.circle.fill"_s, u"Go"_s, Interaction::unknown,
              Sheet::notTappable, std::nullopt, ChallengeTap::sheet(Sheet::notTappable)}},
    };
    for (const auto &[name, hints, expected] : cases) {
        SCOPED_TRACE(name);
        const ChallengeCardPresentation resolved = resolve(hints);
        // Comparing field by field names the one that differs, and EXPECT lets the remaining
        // fields report as well. The final comparison of whole values covers whatever else
        // equality takes in.
        EXPECT_EQ(resolved.listIcon, expected.listIcon);
        EXPECT_EQ(resolved.cardIcon, expected.cardIcon);
        EXPECT_EQ(resolved.actionLabel, expected.actionLabel);
        EXPECT_EQ(resolved.interaction, expected.interaction);
        EXPECT_EQ(resolved.sheet, expected.sheet);
        EXPECT_EQ(resolved.destination, expected.destination);
        EXPECT_EQ(resolved.tap, expected.tap);
        EXPECT_EQ(resolved, expected) << "and nothing else differs";
    }
}

TEST_F(ChallengeCardPresentationTest, DefaultLabelsAreTranslatedAndSentOnesAreNot)
{
    // Replaces the English choice from SetUp, and has to come before the calls to resolve that
    // follow.
    storeChoice(u"es"_s);
    EXPECT_EQ(resolve({u"daily_trivia"_s, u"trivia"_s}).actionLabel, u"Responder"_s);
    EXPECT_EQ(resolve({u"no_spend_weekend"_s}).actionLabel, u"Ir"_s);
    // A sent label wins over the slug's default and is shown untouched, so it stays English while
    // the app is in Spanish.
    EXPECT_EQ(resolve({u"daily_trivia"_s, u"trivia"_s, {}, u"Play now"_s}).actionLabel,
              u"Play now"_s);
}

// Stores no language of its own, because the test switches between both for each row.
class ChallengeCountdownTest : public LanguageTest
{
protected:
    // Noon of a day, in the system's zone, and an expiry text for a moment `days` later: both
    // local, so the days between them are the same in every zone.
    static QDateTime now() { return QDateTime(QDate(2026, 3, 10), QTime(12, 0)); }
    // The expiry lies one hour after noon, so a count of elapsed time would be wrong for past
    // days. With -1 it is 13:00 on 9 March, only 23 hours before now, yet one calendar day back.
    // The text is written in UTC and has to be turned back into local time before its date is
    // used: in a zone twelve hours behind UTC, 13:00 is already 01:00 of the next day.
    static QString expiryInDays(int days)
    {
        return now().addDays(days).addSecs(3600).toUTC().toString(Qt::ISODate);
    }
};

// Completed and failed have fixed wordings whatever the expiry. Expired shows the date even when
// it lies ahead: four days after 10 March gives Mar 14. Other statuses, including unknown ones and
// "Completed" with a capital, go by the days: below zero reads as expired, 0 is today, 1 is
// tomorrow, and the larger counts here are given as a number.
TEST_F(ChallengeCountdownTest, TheStatusComesFirstThenTheDaysToTheExpiry)
{
    const struct
    {
        const char *name;
        ChallengeCountdown countdown;
        // Counted from the expiry alone, without regard to the status, so a completed challenge
        // still reports -3. An expiry that cannot be read gives no value, and the label of an
        // active challenge then repeats the raw text: "Ends next Tuesday".
        std::optional<qint64> daysLeft;
        QString english;
        QString spanish;
    } cases[] = {
            {"completed after its expiry",
             {u"completed"_s, expiryInDays(-3)},
             -3,
             u"Finished"_s,
             u"Terminado"_s},
            {"failed", {u"failed"_s, expiryInDays(2)}, 2, u"Not completed"_s, u"No completado"_s},
            {"expired, whatever the days",
             {u"expired"_s, expiryInDays(4)},
             4,
             u"Expired Mar 14"_s,
             u"Venció el 14 mar"_s},
            {"active, ending today",
             {u"active"_s, expiryInDays(0)},
             0,
             u"Ends today"_s,
             u"Termina hoy"_s},
            {"active, ending tomorrow",
             {u"active"_s, expiryInDays(1)},
             1,
             u"Ends tomorrow"_s,
             u"Termina mañana"_s},
            {"active, five days ahead",
             {u"active"_s, expiryInDays(5)},
             5,
             u"5 days left"_s,
             u"Quedan 5 días"_s},
            {"active, ended yesterday",
             {u"active"_s, expiryInDays(-1)},
             -1,
             u"Expired Mar 9"_s,
             u"Venció el 9 mar"_s},
            {"a status it does not know",
             {u"paused"_s, expiryInDays(2)},
             2,
             u"2 days left"_s,
             u"Quedan 2 días"_s},
            {"statuses compare exactly",
             {u"Completed"_s, expiryInDays(0)},
             0,
             u"Ends today"_s,
             u"Termina hoy"_s},
            {"an expiry that does not read",
             {u"active"_s, u"next Tuesday"_s},
             std::nullopt,
             u"Ends next Tuesday"_s,
             u"Termina el next Tuesday"_s},
            {"a completed one whose expiry does not read",
             {u"completed"_s, u""_s},
             std::nullopt,
             u"Finished"_s,
             u"Terminado"_s},
    };
    for (const auto &[name, countdown, daysLeft, english, spanish] : cases) {
        SCOPED_TRACE(name);
        EXPECT_EQ(countdown.daysLeft(now()), daysLeft);
        // English has to be stored again for each row, since the row before ended in Spanish. The
        // same countdown is then asked for its label in both languages, so the label must be
        // worded on each call and not kept from an earlier one.
        storeChoice(u"en"_s);
        EXPECT_EQ(countdown.label(now()), english);
        storeChoice(u"es"_s);
        EXPECT_EQ(countdown.label(now()), spanish);
    }
}

} // namespace
