/*
 * Checks the rules that turn dashboard models into display values: labels, tones, bar fractions,
 * page layouts and the choice of which bill or missions to show. Small builders make a model from
 * the few fields a test varies, and the test passes it to a card's static function and compares
 * plain results, mostly by looping over a table whose row is named in the failure trace. No widget
 * or network call takes part. Two tests also depend on process-wide state, the listed category
 * names and the time zone, and each sets that state itself before its checks.
 */
#include "Models/CurrentQuest.h"
#include "Models/GamificationProfile.h"
#include "Models/Mission.h"
#include "Models/UserChallenge.h"
#include "Shared/CategoryName.h"
#include "TestSupport/ScopedTimeZone.h"
#include "ViewModels/Dashboard/HomeCards.h"
#include "ViewModels/Dashboard/HomeChallengeCard.h"
#include "ViewModels/Dashboard/HomeJoinableCard.h"
#include "ViewModels/Dashboard/HomeMissionCard.h"
#include "ViewModels/Dashboard/HomeQuestCard.h"
#include "ViewModels/Dashboard/NetWorthCardModel.h"
#include "ViewModels/Dashboard/ProgressStripModel.h"

#include <gtest/gtest.h>

#include <QUuid>

#include <limits>

using namespace Qt::StringLiterals;

namespace HomeCardsTests {

// Amounts go in as text, so a test can pass zero, huge or unreadable figures and exercise the
// parsing behind progress() as well as the card. Callers that don't care about the deadline get
// three days.
CurrentQuest quest(const char *current, const char *target, std::optional<qint64> days = 3)
{
    return {.id = u"q1"_s,
            .name = u"Holiday fund"_s,
            .currentAmount = QString::fromLatin1(current),
            .targetAmount = QString::fromLatin1(target),
            .daysRemaining = days,
            .xpReward = 150};
}

TEST(HomeQuestCardTest, StagesPercentagesAndRingFollowTheProgress)
{
    using Stage = HomeQuestCard::Stage;
    // The rows pin both sides of each rule. A share of 0.25 is already On Track while 0.2 is not,
    // and 0.5, 0.75 and 1 each open their own stage. 999 of 1000 gives 99% because the figure is
    // cut down, not rounded, so 100% never appears beside Almost There, while the ring keeps the
    // exact 0.999. A target of zero or one that is not a number counts as no progress.
    const struct
    {
        const char *current;
        const char *target;
        Stage stage;
        const char *label;
        HomeTone::Value tone;
        const char *percent;
        double ring;
    } cases[] = {
            {"25", "100", Stage::onTrack, "On Track", HomeTone::Amber, "25%", 0.25},
            {"50", "100", Stage::halfway, "Halfway", HomeTone::Cyan, "50%", 0.5},
            {"75", "100", Stage::almostThere, "Almost There", HomeTone::Blue, "75%", 0.75},
            {"100", "100", Stage::complete, "Complete", HomeTone::Blue, "100%", 1},
            {"999", "1000", Stage::almostThere, "Almost There", HomeTone::Blue, "99%", 0.999},
            {"20", "100", Stage::justStarted, "Just Started", HomeTone::Amber, "20%", 0.2},
            {"20", "0", Stage::justStarted, "Just Started", HomeTone::Amber, "0%", 0},
            {"20", "lots", Stage::justStarted, "Just Started", HomeTone::Amber, "0%", 0},
            // Amounts far below zero: the ring stays empty and the figure at 0%.
            {"-1e300", "1", Stage::justStarted, "Just Started", HomeTone::Amber, "0%", 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.current << " of " << c.target);
        const auto card = HomeQuestCard::from(quest(c.current, c.target));
        // The stage is worked out directly from the progress as well as through the card, so a
        // failure shows whether the threshold or the card's label and tone is at odds.
        EXPECT_EQ(HomeQuestCard::stageOf(quest(c.current, c.target).progress()), c.stage);
        EXPECT_EQ(card.stageLabel, QString::fromLatin1(c.label));
        EXPECT_EQ(card.stageTone, c.tone);
        EXPECT_EQ(card.percentText, QString::fromLatin1(c.percent));
        EXPECT_DOUBLE_EQ(card.ringFraction, c.ring);
    }
    // NaN compares false with everything, so an ordinary range check can let it through; it has to
    // end up as 0%.
    EXPECT_EQ(HomeQuestCard::percentOf(std::numeric_limits<double>::quiet_NaN()), u"0%"_s);
    // 1e30 as a percentage is beyond any 64-bit integer, and C++ leaves such a conversion
    // undefined, so the value must be bounded before it is converted.
    EXPECT_EQ(HomeQuestCard::percentOf(1e30), u"100%"_s);
}

TEST(HomeQuestCardTest, TheDeadlineSaysWhenTheQuestEnds)
{
    // No deadline and zero days are different answers: an empty optional means the quest is
    // open-ended, zero means it ends today.
    EXPECT_EQ(HomeQuestCard::deadlineText(std::nullopt), u"No deadline"_s);
    EXPECT_EQ(HomeQuestCard::deadlineText(0), u"Ends today"_s);
    EXPECT_EQ(HomeQuestCard::deadlineText(1), u"1 day left"_s);
    EXPECT_EQ(HomeQuestCard::deadlineText(12), u"12 days left"_s);
    // Only 0 and 1 have special wording. A passed deadline keeps its minus sign and takes the
    // plural.
    EXPECT_EQ(HomeQuestCard::deadlineText(-2), u"-2 days left"_s);
    EXPECT_EQ(HomeQuestCard::from(quest("1", "2")).rewardText, u"+150 XP"_s);
}

// The days left stay at 3, so every status label built from this mission ends in the same words
// and only the spend share changes it.
Mission mission(const char *spent, const char *budget, const char *category = "groceries")
{
    return {.category = QString::fromLatin1(category),
            .actualSpend = QString::fromLatin1(spent),
            .budgetAmount = QString::fromLatin1(budget),
            .daysRemaining = 3,
            .reward = {.xp = 40, .coins = 5}};
}

TEST(HomeMissionCardTest, TheSpendShareSetsStatusColourAndBarTogether)
{
    // Status, tone and bar come from spend divided by budget. 0.8 is Critical, 0.5 is Risk and
    // 0.49 is still On Track, so both limits belong to the more severe side. The bar is held
    // between 0 and 1: 150 of 100 is 1.5 and draws as 1, and -20 of 100 draws as 0. A zero or
    // unreadable budget gives an empty bar and On Track, not a division by zero.
    const struct
    {
        const char *spent;
        const char *budget;
        const char *label;
        HomeTone::Value tone;
        double bar;
    } cases[] = {
            {"80", "100", "Critical – 3 days left", HomeTone::SystemRed, 0.8},
            {"150", "100", "Critical – 3 days left", HomeTone::SystemRed, 1},
            {"50", "100", "Risk – 3 days left", HomeTone::SystemOrange, 0.5},
            {"49", "100", "On Track – 3 days left", HomeTone::Brand, 0.49},
            {"-20", "100", "On Track – 3 days left", HomeTone::Brand, 0},
            {"10", "0", "On Track – 3 days left", HomeTone::Brand, 0},
            {"10", "n/a", "On Track – 3 days left", HomeTone::Brand, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.spent << " of " << c.budget);
        const auto card = HomeMissionCard::from(mission(c.spent, c.budget));
        // The labels contain an en dash, which takes several bytes in UTF-8; fromLatin1 would turn
        // each byte into a character of its own and the comparison would fail.
        EXPECT_EQ(card.statusLabel, QString::fromUtf8(c.label));
        EXPECT_EQ(card.statusTone, c.tone);
        EXPECT_DOUBLE_EQ(card.barFraction, c.bar);
    }
    const auto card = HomeMissionCard::from(mission("1", "2"));
    EXPECT_EQ(card.xpText, u"+40 XP"_s);
    EXPECT_EQ(card.coinsText, u"+5"_s);
}

TEST(HomeMissionCardTest, TheTitleNamesTheListedCategoryElseItsRawValue)
{
    // The list of names is shared by the whole process, so the test fills it with the single entry
    // it needs. pet_care is left out on purpose to reach the raw-value fallback.
    CategoryName::ListedNames::shared()->replace({{u"groceries"_s, u"Groceries"_s}});
    EXPECT_EQ(HomeMissionCard::from(mission("1", "2")).title, u"Stay under Groceries budget"_s);
    EXPECT_EQ(HomeMissionCard::from(mission("1", "2", "pet_care")).title,
              u"Stay under pet_care budget"_s);
    // Puts back an empty list so that later tests don't see this entry. EXPECT failures don't end
    // the test, so this line runs even when a title above is wrong.
    CategoryName::ListedNames::shared()->replace({});
}

// The progress text stays at "0" while the fraction varies, so a bar that matches the fraction
// must have taken it from serverProgressFraction.
UserChallenge joined(const char *status, std::optional<QString> kind, double fraction)
{
    return {.id = u"c1"_s,
            .challengeName = u"Takeaway under $60"_s,
            .challengeType = u"spending"_s,
            .challengeSlug = u"takeaway_cap"_s,
            .progress = u"0"_s,
            .status = QString::fromLatin1(status),
            .expiresAt = u"2030-05-05T23:59:59Z"_s,
            .coinReward = 0,
            .progressKind = std::move(kind),
            .serverProgressFraction = fraction};
}

TEST(HomeChallengeCardTest, OnlyTheExactStatusCompletedFinishesACard)
{
    EXPECT_TRUE(HomeChallengeCard::from(joined("completed", std::nullopt, 1)).isCompleted);
    // The fraction is 1 in each of these, which shows that a full bar alone doesn't complete a
    // card; the match is also case-sensitive.
    for (const char *status : {"active", "Completed", "failed", "done"}) {
        SCOPED_TRACE(status);
        EXPECT_FALSE(HomeChallengeCard::from(joined(status, std::nullopt, 1)).isCompleted);
    }
    EXPECT_EQ(HomeChallengeCard::from(joined("active", std::nullopt, 0)).coinsText, u"+0"_s);
}

TEST(HomeChallengeCardTest, ACappedChallengeColoursBarAndCaptionByHowCloseItIs)
{
    // Only the kind "cap" reacts to closeness. At the same 0.85 a cap turns bar and caption red,
    // while another kind or none keeps the brand bar and a secondary caption, since there a high
    // fraction is not a warning.
    const struct
    {
        std::optional<QString> kind;
        double fraction;
        HomeTone::Value bar;
        HomeTone::Value caption;
    } cases[] = {
            {u"cap"_s, 0.85, HomeTone::SystemRed, HomeTone::SystemRed},
            {u"cap"_s, 0.6, HomeTone::SystemOrange, HomeTone::SystemOrange},
            {u"cap"_s, 0.2, HomeTone::Brand, HomeTone::Brand},
            {u"survival"_s, 0.85, HomeTone::Brand, HomeTone::Secondary},
            {std::nullopt, 0.85, HomeTone::Brand, HomeTone::Secondary},
    };
    for (const auto &c : cases) {
        // The trace is written to a standard stream, which has no output operator for QString,
        // hence the conversion.
        SCOPED_TRACE(testing::Message()
                     << c.kind.value_or(u"none"_s).toStdString() << ' ' << c.fraction);
        const auto card = HomeChallengeCard::from(joined("active", c.kind, c.fraction));
        EXPECT_EQ(card.barTone, c.bar);
        EXPECT_EQ(card.captionTone, c.caption);
        EXPECT_DOUBLE_EQ(card.barFraction, c.fraction);
    }
}

TEST(HomeJoinableCardTest, OnlyTheCardOfTheChallengeBeingJoinedIsBusy)
{
    const ChallengeDefinition definition {.id = u"no-spend-week"_s, .name = u"No-spend week"_s};
    EXPECT_TRUE(HomeJoinableCard::from(definition, u"no-spend-week"_s).isEnrolling);
    EXPECT_FALSE(HomeJoinableCard::from(definition, u"round-ups"_s).isEnrolling);
    // With no join under way the id to compare is absent, and no card may look busy.
    EXPECT_FALSE(HomeJoinableCard::from(definition, std::nullopt).isEnrolling);
}

TEST(HomeJoinableCardTest, OnlyTheExactKindsGetTheirOwnSymbolAndTint)
{
    // The type is matched whole and with its case: "Spending" and "budgets" differ from known
    // kinds by one letter and get the general symbol and tint.
    const struct
    {
        const char *type;
        const char *symbol;
        HomeTone::Value tint;
    } cases[] = {
            {"spending", "cart.fill", HomeTone::SystemOrange},
            {"streak", "flame.fill", HomeTone::Amber},
            {"sync", "arrow.triangle.2.circlepath", HomeTone::Cyan},
            {"budget", "chart.pie.fill", HomeTone::Brand},
            {"Spending", "bolt.circle.fill", HomeTone::Indigo},
            {"", "bolt.circle.fill", HomeTone::Indigo},
            {"budgets", "bolt.circle.fill", HomeTone::Indigo},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.type);
        const auto card = HomeJoinableCard::from(
                {.id = u"id"_s, .challengeType = QString::fromLatin1(c.type)}, std::nullopt);
        EXPECT_EQ(card.symbolName, QString::fromLatin1(c.symbol));
        EXPECT_EQ(card.tint, c.tint);
    }
}

GamificationProfile profile(qint64 score, qint64 minimum, std::optional<qint64> next)
{
    GamificationProfile profile;
    profile.score = score;
    profile.currentLevelMinScore = minimum;
    profile.nextLevelScore = next;
    return profile;
}

TEST(ProgressStripRulesTest, TheLevelShareIsCappedAtOneAndFullWithoutASpan)
{
    // The share is (score - minimum) / (next - minimum). 750 between 500 and 1000 gives 250 / 500
    // = 0.5, and 1200 gives 1.4, cut to 1. There is no lower limit: 250 gives -0.5, so code that
    // draws from this value must expect a negative. Without a next level there is no fraction at
    // all, which differs from a full one.
    const struct
    {
        const char *name;
        GamificationProfile profile;
        std::optional<double> fraction;
    } cases[] = {
            {"top level", profile(900, 500, std::nullopt), std::nullopt},
            {"halfway", profile(750, 500, 1000), 0.5},
            {"no span", profile(500, 500, 500), 1.0},
            {"negative span", profile(500, 500, 400), 1.0},
            {"beyond the next level", profile(1200, 500, 1000), 1.0},
            {"below the level", profile(250, 500, 1000), -0.5},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Compares the optionals exactly, with no tolerance for rounding; that works because 0.5,
        // 1 and -0.5 have exact binary forms.
        EXPECT_EQ(ProgressStripModel::levelFraction(c.profile), c.fraction);
    }
}

TEST(ProgressStripRulesTest, OnlyEarnedBadgesCountAndOneIsABadge)
{
    GamificationProfile none = profile(0, 0, 10);
    none.badges = {Badge {.isEarned = false}, Badge {.isEarned = false}};
    EXPECT_EQ(ProgressStripModel::earnedBadges(none), 0);
    // Starts from the two unearned badges, so the count of 1 proves that they are skipped and not
    // just that the list is short.
    GamificationProfile some = none;
    some.badges.append(Badge {.isEarned = true});
    EXPECT_EQ(ProgressStripModel::earnedBadges(some), 1);
    EXPECT_EQ(ProgressStripModel::badgesLabel(1), u"badge"_s);
    EXPECT_EQ(ProgressStripModel::badgesLabel(2), u"badges"_s);
    EXPECT_EQ(ProgressStripModel::badgesLabel(0), u"badges"_s);
}

NetWorthHistory history(std::optional<double> assets, std::optional<double> liabilities)
{
    return {.data = {}, .assets = assets, .liabilities = liabilities};
}

TEST(NetWorthCardRulesTest, PagesFollowTheAccountsAndWhatTheServiceReports)
{
    using Kind = NetWorthCardModel::Kind;
    using Pages = NetWorthCardModel::Pages;
    // Expected pages are the kind, the index of the assets page, the index of the liabilities page
    // and the page count, with -1 for a page that is absent. Index 0 is the first page and exists
    // in every row. Reported assets get a page even at 0, but liabilities of 0 don't, while -3
    // does. When only liabilities exist they move up to index 1. Accounts already held outweigh a
    // failed refresh, so the data stays; without accounts the answer state decides, whatever the
    // history says.
    const struct
    {
        const char *name;
        bool hasAccounts;
        AnswerState accounts;
        std::optional<NetWorthHistory> history;
        Pages pages;
    } cases[] = {
            {"first load", false, AnswerState::waiting, std::nullopt, {Kind::Loading, -1, -1, 1}},
            {"no answer", false, AnswerState::failed, history(10, 10), {Kind::Failed, -1, -1, 1}},
            {"no accounts",
             false,
             AnswerState::received,
             history(10, 10),
             {Kind::Invitation, -1, -1, 1}},
            {"no history", true, AnswerState::received, std::nullopt, {Kind::Data, -1, -1, 1}},
            {"zero assets, zero owing",
             true,
             AnswerState::received,
             history(0, 0),
             {Kind::Data, 1, -1, 2}},
            {"owing only",
             true,
             AnswerState::received,
             history(std::nullopt, 1200),
             {Kind::Data, -1, 1, 2}},
            {"both, refresh failed",
             true,
             AnswerState::failed,
             history(5, -3),
             {Kind::Data, 1, 2, 3}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(NetWorthCardModel::pages(c.hasAccounts, c.accounts, c.history), c.pages);
    }
    // The arguments are the page and the page count. A page past the end falls back to the last
    // one, so page 2 of 2 becomes 1, which matters when pages disappear while a later one is
    // showing.
    EXPECT_EQ(NetWorthCardModel::clampedPage(2, 2), 1);
    EXPECT_EQ(NetWorthCardModel::clampedPage(-1, 3), 0);
    EXPECT_EQ(NetWorthCardModel::clampedPage(1, 3), 1);
    EXPECT_EQ(NetWorthCardModel::clampedPage(4, 0), 0);
    EXPECT_EQ(NetWorthCardModel::clampedPage(3, 2), 1);
    EXPECT_EQ(NetWorthCardModel::clampedPage(-1, 4), 0);
    // A count of zero or less leaves no last page, and count - 1 would be negative, so the result
    // must still be 0.
    EXPECT_EQ(NetWorthCardModel::clampedPage(-3, -1), 0);
}

TEST(NetWorthCardRulesTest, TheUpdatedLineNamesTheDayInLowerCase)
{
    // A fixed afternoon time keeps the result independent of the real clock: an hour earlier is
    // still the same day, and five days before 12 March is 7 March.
    const QDateTime now(QDate(2026, 3, 12), QTime(15, 0));
    EXPECT_EQ(NetWorthCardModel::updatedLine(now.addSecs(-3600), now), u"Updated today"_s);
    EXPECT_EQ(NetWorthCardModel::updatedLine(now.addDays(-1), now), u"Updated yesterday"_s);
    EXPECT_EQ(NetWorthCardModel::updatedLine(now.addDays(-5), now), u"Updated mar 7"_s);
}

// The id is random on each call, so tests tell bills apart by merchant name. The date is text,
// which lets a row hold one that can't be read.
RecurringExpense bill(const char *name, std::optional<QString> next)
{
    return {.id = QUuid::createUuid(),
            .merchantName = QString::fromUtf8(name),
            .averageAmount = u"9.99"_s,
            .frequency = RecurringFrequency::monthly,
            .nextExpected = std::move(next)};
}

TEST(HomeCardsTest, TheNextBillIsTheEarliestReadableDateOverdueIncludedFirstOnTies)
{
    // A calendar day begins at midnight in the user's zone, where the tie is.
    const TestSupport::ScopedTimeZone utc("UTC");
    // In the tie row the second date is an instant in UTC and the first a bare day. Five hours
    // west of UTC, that day would begin at 05:00 UTC, after the second bill, and "second" would
    // win. The last row puts the earliest date in fifth place, so a search limited to the first
    // four would fail.
    const struct
    {
        const char *name;
        QList<RecurringExpense> bills;
        std::optional<QString> chosen;
    } cases[] = {
            {"none has a date", {bill("a", std::nullopt), bill("b", u"soon"_s)}, std::nullopt},
            {"overdue beats upcoming",
             {bill("tomorrow", u"2030-01-02"_s), bill("yesterday", u"2020-01-01"_s)},
             u"yesterday"_s},
            {"ties go to the first",
             {bill("first", u"2030-01-02"_s), bill("second", u"2030-01-02T00:00:00Z"_s)},
             u"first"_s},
            {"unreadable dates are skipped",
             {bill("bad", u"02/01/2020"_s), bill("good", u"2031-05-01"_s)},
             u"good"_s},
            {"beyond the four rows",
             {bill("1", u"2030-01-06"_s), bill("2", u"2030-01-05"_s), bill("3", u"2030-01-04"_s),
              bill("4", u"2030-01-03"_s), bill("5", u"2030-01-01"_s)},
             u"5"_s},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const auto next = HomeCards::nextRecurringExpense(c.bills);
        // An empty result has no name to read, so it maps to an empty optional, which is what the
        // row without readable dates expects.
        EXPECT_EQ(next ? std::optional(next->merchantName) : std::nullopt, c.chosen);
    }
}

Mission missionFor(const char *category)
{
    return {.category = QString::fromLatin1(category),
            .actualSpend = u"10.00"_s,
            .budgetAmount = u"100.00"_s,
            .daysRemaining = 3,
            .reward = {}};
}

// Two active missions at most; only where none is active does the current one stand alone.
TEST(HomeCardsTest, TheFirstTwoActiveMissionsShowElseTheCurrentOneAlone)
{
    // One active mission is shown by itself: the current one doesn't fill the second place. The
    // three-mission row also fixes the order, which follows the incoming list.
    const struct
    {
        const char *name;
        QList<Mission> active;
        std::optional<Mission> current;
        QStringList shown;
    } cases[] = {
            {"none at all", {}, std::nullopt, {}},
            {"the current alone", {}, missionFor("dining"), {u"dining"_s}},
            {"one active over the current",
             {missionFor("groceries")},
             missionFor("dining"),
             {u"groceries"_s}},
            {"the first two of three",
             {missionFor("groceries"), missionFor("fuel"), missionFor("travel")},
             std::nullopt,
             {u"groceries"_s, u"fuel"_s}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        QStringList shown;
        for (const Mission &mission : HomeCards::shownMissions(c.active, c.current))
            shown << mission.category;
        EXPECT_EQ(shown, c.shown);
    }
}

} // namespace HomeCardsTests
