#include "ViewModels/Dashboard/HomeSheets.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

// Every sheet and pushed screen stands over the sections but the transactions' list, which
// takes the whole screen; each says once that it changed, on a real change only.
TEST(HomeSheetsTest, EachSheetStandsOverTheSectionsAndSaysSoOnceOnARealChange)
{
    const struct
    {
        const char *name;
        std::function<void(HomeSheets &, bool)> show;
        bool standsOver;
    } cases[] = {
            {"rewards", &HomeSheets::setShowRewards, true},
            {"challenges", &HomeSheets::setShowChallenges, true},
            {"transactions", &HomeSheets::setShowTransactions, false},
            {"store", &HomeSheets::setShowStore, true},
            {"leaderboard", &HomeSheets::setShowLeaderboard, true},
            {"notifications", &HomeSheets::setShowNotifications, true},
            {"budget setup", &HomeSheets::setShowBudgetSetup, true},
            {"goal suggestions", &HomeSheets::setShowGoalSuggestions, true},
            {"goal form", &HomeSheets::setShowGoalForm, true},
            {"goal detail",
             [](HomeSheets &sheets, bool show) { sheets.setShownGoal(show ? u"g1"_s : QString()); },
             true},
            {"connect bank", &HomeSheets::setShowConnectBank, true},
            {"daily prompt", &HomeSheets::setShowDailyPrompt, true},
            {"disclosure", &HomeSheets::setShowCDRDisclosure, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        HomeSheets sheets;
        QSignalSpy shown(&sheets, &HomeSheets::shownChanged);
        c.show(sheets, true);
        c.show(sheets, true);
        EXPECT_EQ(sheets.anyShown(), c.standsOver);
        EXPECT_EQ(shown.size(), 1);
        c.show(sheets, false);
        EXPECT_FALSE(sheets.anyShown());
        EXPECT_EQ(shown.size(), 2);
    }
}

// The values a sheet opens with go when it closes, so that the next opening starts clean.
TEST(HomeSheetsTest, TheRewardsBadgeAndTheGoalsSuggestionGoWithTheirSheets)
{
    HomeSheets sheets;
    QSignalSpy badges(&sheets, &HomeSheets::rewardsBadgeIDChanged);
    sheets.openRewards(u"first-budget"_s);
    EXPECT_TRUE(sheets.showRewards());
    EXPECT_EQ(sheets.rewardsBadgeID(), u"first-budget"_s);
    sheets.rewardsClosed();
    EXPECT_FALSE(sheets.showRewards());
    EXPECT_TRUE(sheets.rewardsBadgeID().isEmpty());
    EXPECT_EQ(badges.size(), 2);

    sheets.openGoalForm(u"Holiday"_s);
    EXPECT_TRUE(sheets.showGoalForm());
    EXPECT_EQ(sheets.goalFormSuggestion(), u"Holiday"_s);
    sheets.goalFormClosed();
    EXPECT_FALSE(sheets.showGoalForm());
    EXPECT_TRUE(sheets.goalFormSuggestion().isEmpty());
}

TEST(HomeSheetsTest, TheDailyPromptShowsOncePerLocalDayWithChallengesUnlessSuppressed)
{
    const QDate today(2026, 3, 12);
    const QDateTime start = today.startOfDay();
    const struct
    {
        const char *name;
        std::optional<QDateTime> lastShown;
        bool suppressed;
        bool hasChallenges;
        bool shows;
    } cases[] = {
            {"never shown", std::nullopt, false, true, true},
            {"shown yesterday", start.addDays(-1), false, true, true},
            {"shown today", start, false, true, false},
            {"shown later today", start.addSecs(3600), false, true, false},
            {"shown tomorrow: the clock went back", start.addDays(1), false, true, false},
            {"no daily challenges", std::nullopt, false, false, false},
            {"suppressed", std::nullopt, true, true, false},
            {"a stored value that is no date", QDateTime(), false, true, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(HomeSheets::showsDailyPrompt(c.lastShown, today, c.suppressed, c.hasChallenges),
                  c.shows);
    }
}

} // namespace
