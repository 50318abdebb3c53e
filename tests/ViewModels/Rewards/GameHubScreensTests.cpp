/*
 * Checks the leaderboard, the rewards hub and the level-up celebration. The rules that need no
 * service are called as static functions, mostly over tables of cases. The two screens run on a
 * fake game service held by a fixture: a test sets up answers or failures, calls appear() to start
 * loading, and spins with runUntil until the screen's state shows that the answer has arrived.
 * Order matters there, because a failure or a waiting join code has to be in place before
 * appear(). Request counts kept by the fake then show what was asked and when.
 */
#include "ViewModels/App/TabRouter.h"
#include "ViewModels/Gamification/ChallengesViewModel.h"
#include "ViewModels/Rewards/LeaderboardScreen.h"
#include "ViewModels/Rewards/LevelUpCelebration.h"
#include "ViewModels/Rewards/RewardsScreen.h"

#include "TestSupport/QtPrinters.h"
#include "TestSupport/RunTask.h"
#include "TestSupport/ScopedTimeZone.h"
#include "ViewModels/Gamification/GameServiceOverFake.h"

#include <QAbstractItemModelTester>
#include <QLocale>
#include <QSignalSpy>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <optional>
#include <vector>

using namespace Qt::StringLiterals;
using TestSupport::runUntil;

namespace GameHubScreensTests {

// These must match the request paths as the service sends them, trailing slash included, because
// the fake uses them both to choose which answer to fail and to count requests.
constexpr auto weeklyPath = "user/leaderboard/weekly/";
constexpr auto monthlyPath = "user/leaderboard/monthly/";
constexpr auto profilePath = "user/gamification/";

// The XP is worked from the rank so that a podium place, which carries XP, can be traced back to
// its entry: rank 7 gives 993 XP, and 1000 - 993 gives 7 again.
LeaderboardEntry hubEntry(qint64 rank, bool mine = false)
{
    return {.rank = rank,
            .displayName = u"Player %1"_s.arg(rank),
            .xp = 1000 - rank,
            .isCurrentUser = mine};
}

// The user's own rank and XP are fixed and owe nothing to the entries, so even an empty board has
// a rank to show on the card.
LeaderboardResponse hubBoard(QList<LeaderboardEntry> entries)
{
    return {.entries = std::move(entries), .myRank = 27, .myXp = 180};
}

// Ranks 1 to 3 are highlighted and the rows keep the order of the entries: ranks 4, 1, 5, 3, 2
// give false, true, false, true, true.
TEST(LeaderboardBoardTest, RankColourFollowsTheRankWhereverTheEntryStands)
{
    const auto rows = LeaderboardBoard::rowsOf(
            hubBoard({hubEntry(4), hubEntry(1), hubEntry(5), hubEntry(3), hubEntry(2)}));
    std::vector<bool> highlighted;
    for (const auto &row : rows)
        highlighted.push_back(row.rankHighlighted);
    EXPECT_EQ(highlighted, (std::vector<bool> {false, true, false, true, true}));
}

// A place's number comes from where its entry stands in the list, and the places are laid out
// second, first, third. Entries ranked 7, 2, 1 hold places 1, 2, 3, so the podium reads places 2,
// 1, 3 with ranks 2, 7, 1. With two entries the third place is left out, and with one the first
// stands alone.
TEST(LeaderboardBoardTest, PodiumPlacesFollowThePositionNotTheRank)
{
    const struct
    {
        const char *name;
        QList<LeaderboardEntry> entries;
        std::vector<int> places;
        std::vector<qint64> ranks;
    } cases[] = {
            {"none", {}, {}, {}},
            {"one", {hubEntry(9)}, {1}, {9}},
            {"two", {hubEntry(1), hubEntry(2)}, {2, 1}, {2, 1}},
            {"three out of rank order",
             {hubEntry(7), hubEntry(2), hubEntry(1)},
             {2, 1, 3},
             {2, 7, 1}},
    };
    for (const auto &test : cases) {
        SCOPED_TRACE(test.name);
        std::vector<int> places;
        std::vector<qint64> ranks;
        for (const PodiumPlace &place : LeaderboardBoard::podiumOf(test.entries)) {
            places.push_back(place.id);
            // Undoes the sum in hubEntry to get the rank of the entry behind this place.
            ranks.push_back(1000 - place.xp);
            // Medal and bar height go with the place number, so the table is indexed by id - 1,
            // which needs ids from 1 to 3.
            const std::pair<QString, int> look[]
                    = {{u"🥇"_s, 100}, {u"🥈"_s, 80}, {u"🥉"_s, 64}};
            EXPECT_EQ(place.medal, look[place.id - 1].first);
            EXPECT_EQ(place.barHeight, look[place.id - 1].second);
        }
        EXPECT_EQ(places, test.places);
        EXPECT_EQ(ranks, test.ranks);
    }
}

// The rank given in the response does not decide this: it is 27 in these boards whether or not an
// entry is marked as the user's. An empty board has no such entry and so shows the card.
TEST(LeaderboardBoardTest, TheOwnRankCardShowsOnlyWhenNoEntryIsTheUsers)
{
    EXPECT_TRUE(LeaderboardBoard::showsMyRankCard(hubBoard({})));
    EXPECT_TRUE(LeaderboardBoard::showsMyRankCard(hubBoard({hubEntry(1), hubEntry(2)})));
    EXPECT_FALSE(LeaderboardBoard::showsMyRankCard(hubBoard({hubEntry(1), hubEntry(2, true)})));
}

// podiumOf gives two places for two entries, but the board fills its podium model from three
// entries up. The same board is shown four times in a row, so each step also checks that what the
// last one left is replaced.
TEST(LeaderboardBoardTest, ABoardOfTwoHasNoPodiumAndAPresentEmptyBoardListsNothing)
{
    LeaderboardBoard board([] {});
    // The testers are attached before the first show() so that they watch the model signals of
    // each later change, including the shrink from three rows to none.
    QAbstractItemModelTester rowsTester(board.rows());
    QAbstractItemModelTester podiumTester(board.podium());
    board.show(hubBoard({hubEntry(1), hubEntry(2)}));
    EXPECT_TRUE(board.present());
    EXPECT_EQ(board.rows()->count(), 2);
    EXPECT_EQ(board.podium()->count(), 0);
    // Two entries share rank 1 and both must be listed, so a rank cannot serve as a row's unique
    // key.
    board.show(hubBoard({hubEntry(1), hubEntry(1), hubEntry(3)}));
    EXPECT_EQ(board.rows()->count(), 3);
    EXPECT_EQ(board.podium()->count(), 3);
    board.show(hubBoard({}));
    EXPECT_TRUE(board.present());
    EXPECT_TRUE(board.showsMyRank());
    EXPECT_EQ(board.rows()->count(), 0);
    // No response at all differs from a response without entries: the empty board above is
    // present, this one is not.
    board.show(std::nullopt);
    EXPECT_FALSE(board.present());
}

class LeaderboardScreenTest : public ::testing::Test
{
protected:
    GameServiceOverFake m_game;
    // Shared with the screen, so a test can leave a join code both before the screen exists and
    // while it is showing.
    std::shared_ptr<TabRouter> m_router = std::make_shared<TabRouter>();
};

// Covers both ways a join code arrives: waiting in the router before the screen appears, and set
// while the screen is already up. In both the screen switches to the Friends tab, opens the join
// sheet with the code, and takes the code out of the router so that it is not opened twice.
TEST_F(LeaderboardScreenTest, AWaitingJoinCodeOpensTheJoinSheetBeforeAnyBoardIsAsked)
{
    m_router->setJoinCodeToOpen(u"ABCD1234"_s);
    LeaderboardScreen screen({.service = m_game.service, .router = m_router});
    // Empty until the signal fires, which keeps "the sheet never opened" apart from "it opened
    // with no request sent".
    std::optional<std::size_t> requestsWhenShown;
    QObject::connect(screen.friends(), &FriendGroupsViewModel::showJoinChanged, [&] {
        requestsWhenShown = m_game.sent("GET", weeklyPath) + m_game.sent("GET", monthlyPath);
    });
    screen.appear();
    // Read straight after appear() without waiting, so the sheet has to open within that call and
    // ahead of both board requests.
    EXPECT_EQ(requestsWhenShown, std::optional<std::size_t>(0));
    EXPECT_EQ(screen.selectedTab(), LeaderboardScreen::Friends);
    EXPECT_EQ(screen.friends()->joinCode(), u"ABCD1234"_s);
    EXPECT_FALSE(m_router->joinCodeToOpen().has_value());
    ASSERT_TRUE(runUntil([&screen] { return screen.weekly()->present(); }));

    // Moves to another tab and closes the first sheet, so that the checks below can pass only
    // through the second code.
    screen.setSelectedTab(LeaderboardScreen::ThisMonth);
    screen.friends()->setShowJoin(false);
    m_router->setJoinCodeToOpen(u"ZZZZ9999"_s);
    EXPECT_EQ(screen.selectedTab(), LeaderboardScreen::Friends);
    EXPECT_TRUE(screen.friends()->showJoin());
    EXPECT_EQ(screen.friends()->joinCode(), u"ZZZZ9999"_s);
    EXPECT_FALSE(m_router->joinCodeToOpen().has_value());
}

// The two boards load and fail apart from each other, while the screen's error repeats the message
// of the one that failed.
TEST_F(LeaderboardScreenTest, AFailedWeeklyBoardFailsItsPageAndLeavesTheMonthlyBoardShown)
{
    m_game.fail("GET", weeklyPath);
    LeaderboardScreen screen({.service = m_game.service, .router = m_router});
    // The page counts as loading even before appear(), so a user does not see an empty board
    // first.
    EXPECT_EQ(screen.weekly()->state()->phase(), ScreenState::Phase::Loading);
    screen.appear();
    // Waits for the whole screen rather than one board, since the checks below read both.
    ASSERT_TRUE(runUntil([&screen] { return !screen.isLoading(); }));
    EXPECT_FALSE(screen.weekly()->present());
    EXPECT_EQ(screen.weekly()->state()->phase(), ScreenState::Phase::Failed);
    EXPECT_EQ(screen.weekly()->state()->message(), u"Could not load leaderboard."_s);
    EXPECT_TRUE(screen.monthly()->present());
    EXPECT_EQ(screen.monthly()->state()->phase(), ScreenState::Phase::Ready);
    EXPECT_EQ(screen.error(), u"Could not load leaderboard."_s);
    EXPECT_EQ(screen.selectedTab(), LeaderboardScreen::ThisWeek);
}

// Fills in the three fields the unlock hint is worked from and leaves the others at their
// defaults.
GamificationProfile hubProfile(qint64 level, qint64 score, std::optional<qint64> nextScore)
{
    GamificationProfile profile;
    profile.level = level;
    profile.score = score;
    profile.nextLevelScore = nextScore;
    return profile;
}

// Features unlock at levels 3, 5 and 7. The hint counts XP when the very next level unlocks the
// feature and its score is known: at level 2 with 380 of 500 it says 120 XP. At level 1 the next
// level is 2, not 3, so the hint names the level instead, as it does when there is no next score.
// A score past the target gives 0 XP, not a negative number.
TEST(RewardsScreenRulesTest, TheNextUnlockIsTheFirstFeatureAboveTheLevelWithItsHint)
{
    const struct
    {
        const char *name;
        GamificationProfile profile;
        QString feature;
        QString hint;
    } cases[] = {
            {"level 0", hubProfile(0, 10, 100), u"Spending Radar"_s, u"Reach Level 3 to unlock"_s},
            {"level 1", hubProfile(1, 150, 300), u"Spending Radar"_s, u"Reach Level 3 to unlock"_s},
            {"level 2", hubProfile(2, 380, 500), u"Spending Radar"_s, u"120 XP to unlock"_s},
            {"level 2 past the score", hubProfile(2, 520, 500), u"Spending Radar"_s,
             u"0 XP to unlock"_s},
            {"level 2 without a next score", hubProfile(2, 380, std::nullopt), u"Spending Radar"_s,
             u"Reach Level 3 to unlock"_s},
            {"level 3", hubProfile(3, 700, 1000), u"Advanced Insights"_s,
             u"Reach Level 5 to unlock"_s},
            {"level 4", hubProfile(4, 1240, 2000), u"Advanced Insights"_s, u"760 XP to unlock"_s},
            {"level 4 without a next score", hubProfile(4, 1240, std::nullopt),
             u"Advanced Insights"_s, u"Reach Level 5 to unlock"_s},
            {"level 6", hubProfile(6, 4000, 5000), u"Custom Challenges"_s, u"1000 XP to unlock"_s},
    };
    for (const auto &test : cases) {
        SCOPED_TRACE(test.name);
        const auto unlock = RewardsScreen::nextUnlockOf(test.profile);
        // Fatal, because the next lines read through the optional.
        ASSERT_TRUE(unlock);
        EXPECT_EQ(unlock->featureName, test.feature);
        EXPECT_EQ(unlock->hint, test.hint);
    }
    // Level 7 has reached the last feature, so from there on nothing is left to unlock, with or
    // without a next score.
    EXPECT_FALSE(RewardsScreen::nextUnlockOf(hubProfile(7, 9000, 12000)));
    EXPECT_FALSE(RewardsScreen::nextUnlockOf(hubProfile(8, 13000, std::nullopt)));
}

// The share is (current - min) / (max - min), so 1240 between 1000 and 2000 gives 240 / 1000 =
// 0.24. Scores outside the range are held at 0 or 1. A level with no width, 500 to 500, counts as
// full, which avoids dividing by zero. So does a reversed one, 900 to 800, even though 700 lies
// below its minimum.
TEST(RewardsScreenRulesTest, TheBarFillsTheShareOfTheLevelReachedHeldWithinItsEnds)
{
    const struct
    {
        qint64 current, levelMin, levelMax;
        double progress;
    } cases[] = {
            {1240, 1000, 2000, 0.24}, {500, 500, 500, 1.0}, {400, 500, 1000, 0.0},
            {1500, 500, 1000, 1.0},   {700, 900, 800, 1.0},
    };
    for (const auto &test : cases) {
        SCOPED_TRACE(test.current);
        EXPECT_DOUBLE_EQ(RewardsScreen::progressOf(test.current, test.levelMin, test.levelMax),
                         test.progress);
    }
}

TEST(RewardsScreenRulesTest, AnEarnedBadgeTellsTheDayItWasEarnedWhenItsDateReads)
{
    // The day named is the moment's in the user's zone.
    const TestSupport::ScopedTimeZone utc("UTC");
    // Given explicitly so that the month name and date order do not depend on the machine's own
    // locale.
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    // Takes the flag and the date separately, because a badge can be earned without a date or
    // carry a date without being earned. The line needs both, and a date that cannot be parsed
    // leaves it empty.
    const auto badge = [](bool earned, std::optional<QString> at) {
        return Badge {.id = u"b"_s, .name = u"B"_s, .isEarned = earned, .earnedAt = std::move(at)};
    };
    EXPECT_EQ(BadgeCellRow::from(badge(true, u"2024-03-05T12:00:00Z"_s), english).earnedLine,
              u"Earned March 5, 2024"_s);
    EXPECT_EQ(BadgeCellRow::from(badge(true, u"soon"_s), english).earnedLine, QString());
    EXPECT_EQ(BadgeCellRow::from(badge(true, std::nullopt), english).earnedLine, QString());
    EXPECT_EQ(BadgeCellRow::from(badge(false, u"2024-03-05T12:00:00Z"_s), english).earnedLine,
              QString());
}

// The game is declared before the screen because members are built in that order and the screen is
// given the game's service and coins.
class RewardsScreenTest : public ::testing::Test
{
protected:
    GameServiceOverFake m_game;
    RewardsScreen m_screen {{.service = m_game.service, .coins = m_game.coins}};
};

// An id set before the profile has loaded is kept and resolved when the badges arrive. One set
// afterwards is looked up in the badges already held.
TEST_F(RewardsScreenTest, AnOpenBadgeIdOpensThatBadgeOnceLoadedAndAnUnknownOneNone)
{
    QAbstractItemModelTester tester(m_screen.badges());
    m_screen.setOpenBadgeID(u"first-budget"_s);
    EXPECT_FALSE(m_screen.badgeOpen());
    m_screen.appear();
    ASSERT_TRUE(runUntil([this] { return m_screen.badgeOpen(); }));
    EXPECT_EQ(m_screen.selectedBadge().value(u"name"_s).toString(), u"First budget"_s);
    // Compared with the demo profile itself, so adding a badge there does not break the test.
    EXPECT_EQ(m_screen.badges()->count(),
              int(m_game.demo("user-gamification-profile.json").at("badges").size()));
    EXPECT_EQ(m_screen.coins(), 85);

    m_screen.setOpenBadgeID(u"no-such-badge"_s);
    // The earlier badge is still open here, so an unknown id has to close it rather than leave it
    // standing.
    ASSERT_TRUE(runUntil([this] { return !m_screen.badgeOpen(); }));
    // Still one profile read: changing the id does not load again.
    EXPECT_EQ(m_game.sent("GET", profilePath), 1u);
}

// The badge id is set first to show that a pending id stays harmless when no profile comes to
// resolve it.
TEST_F(RewardsScreenTest, AFailedFirstLoadLeavesOnlyTheErrorAndOpensNoBadge)
{
    m_game.fail("GET", profilePath);
    m_screen.setOpenBadgeID(u"first-budget"_s);
    m_screen.appear();
    ASSERT_TRUE(runUntil([this] { return !m_screen.error().isEmpty(); }));
    // Waited for separately, since the error may be set before loading has ended.
    ASSERT_TRUE(runUntil([this] { return !m_screen.isLoading(); }));
    EXPECT_FALSE(m_screen.hasProfile());
    EXPECT_FALSE(m_screen.badgeOpen());
    EXPECT_FALSE(m_screen.hasNextUnlock());
}

// What a screen the hub opened completes counts in the hub at once, whether the screen's model
// completed it or a sheet of the screen did: the wallet reads the service's reward, and the hub
// takes the profile it read instead of loading again.
TEST_F(RewardsScreenTest, AChallengeCompletedInAScreenItOpenedCountsInTheHub)
{
    m_screen.appear();
    ASSERT_TRUE(runUntil([this] { return m_screen.hasProfile(); }));
    // A second model on the same service, standing for the screen the hub opened. It has no link
    // to the hub other than that service.
    ChallengesViewModel challenges(m_game.service);
    const struct
    {
        const char *name;
        std::function<void()> complete;
    } cases[] = {
            {"by the screen's model",
             [&] {
                 TestSupport::runTask(challenges.complete(u"takeaway_cap"_s));
             }},
            {"by a sheet of the screen",
             [&] {
                 // The sheet's way round: the challenge is completed on the service directly and
                 // the result is then handed to the model, so the model's own complete() is not
                 // involved.
                 challenges.applyCompletion(TestSupport::runTask(m_game.service->completeChallenge(
                         u"daily_trivia"_s, Async::CancellationToken::never())));
             }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Taken anew for each case, because the second starts from the score the first one left.
        const double before = m_screen.score();
        c.complete();
        ASSERT_TRUE(runUntil([&] { return m_screen.score() != before; }));
        // The expected values come from what the fake now answers for the profile, so the test
        // holds no score or coin amounts of its own.
        const auto profile = nlohmann::json::parse(
                m_game.over.fake.routeAnswer("GET", profilePath).value().body);
        EXPECT_EQ(m_screen.score(), profile.at("score").get<double>());
        EXPECT_EQ(m_screen.coins(), profile.at("coins").get<double>());
        EXPECT_EQ(m_screen.levelName(), QString::fromStdString(profile.at("levelName")));
    }
}

// The level is fixed at 5, which the badge id "level-5" in the cases below has to agree with.
GamificationProfile celebratedProfile(QString levelName, QList<Badge> badges)
{
    GamificationProfile profile;
    profile.level = 5;
    profile.levelName = std::move(levelName);
    profile.badges = std::move(badges);
    return profile;
}

// The defaults make an earned milestone, so a case spells out a category or flag just where that
// is what should rule the badge out.
Badge celebratedBadge(QString id, QString name, QString category = u"milestone"_s,
                      bool earned = true)
{
    return {.id = std::move(id),
            .name = std::move(name),
            .category = std::move(category),
            .iconName = u"trophy.fill"_s,
            .isEarned = earned};
}

// A badge qualifies when it is earned, is a milestone and has the level's name within its own,
// whatever the case of the letters; the first in list order wins. A plain "contains" test would
// let an empty level name match each badge, since an empty string is found in any string, so that
// case must give none.
TEST(LevelUpCelebrationTest, TheUnlockedBadgeIsTheFirstEarnedMilestoneNamingTheLevel)
{
    const struct
    {
        const char *name;
        GamificationProfile profile;
        std::optional<QString> badgeId;
    } cases[] = {
            {"none qualifies", celebratedProfile(u"Planner"_s, {celebratedBadge(u"a"_s, u"B"_s)}),
             std::nullopt},
            {"name holds the level in another case",
             celebratedProfile(u"Planner"_s, {celebratedBadge(u"a"_s, u"The PLANNER badge"_s)}),
             u"a"_s},
            {"the first of several",
             celebratedProfile(u"Planner"_s,
                               {celebratedBadge(u"a"_s, u"Planner"_s),
                                celebratedBadge(u"b"_s, u"Planner II"_s)}),
             u"a"_s},
            {"unearned",
             celebratedProfile(u"Planner"_s,
                               {celebratedBadge(u"a"_s, u"Planner"_s, u"milestone"_s, false)}),
             std::nullopt},
            {"another category",
             celebratedProfile(u"Planner"_s, {celebratedBadge(u"a"_s, u"Planner"_s, u"streaks"_s)}),
             std::nullopt},
            {"an empty level name matches no name",
             celebratedProfile(QString(), {celebratedBadge(u"a"_s, u"Planner"_s)}), std::nullopt},
            {"an empty level name matches a level badge with an empty name",
             celebratedProfile(QString(), {celebratedBadge(u"level-5"_s, QString())}),
             u"level-5"_s},
    };
    for (const auto &test : cases) {
        SCOPED_TRACE(test.name);
        const auto badge = LevelUpCelebration::unlockedBadge(test.profile);
        // Compared as optionals, so a missing badge and a wrong one both fail without reading
        // through an empty value.
        EXPECT_EQ(badge ? std::optional(badge->id) : std::nullopt, test.badgeId);
    }
}

TEST(LevelUpCelebrationTest, ParticlesStayWithinTheirRanges)
{
    // The fixed seed makes each run draw the same particles, and 2000 of them give a range error
    // many chances to show.
    QRandomGenerator random(44);
    const auto particles = LevelUpCelebration::makeParticles(2000, random);
    ASSERT_EQ(particles.size(), 2000);
    for (const LevelUpParticle &particle : particles) {
        EXPECT_GE(particle.x, 0.0);
        EXPECT_LE(particle.x, 1.0);
        EXPECT_GE(particle.size, 6.0);
        EXPECT_LE(particle.size, 12.0);
        EXPECT_GE(particle.delay, 0.0);
        EXPECT_LE(particle.delay, 0.8);
        EXPECT_GE(particle.colorIndex, 0);
        // Strictly below the count, unlike the closed ranges above, because the value is an index.
        EXPECT_LT(particle.colorIndex, LevelUpCelebration::ColorCount);
    }
    EXPECT_EQ(LevelUpCelebration().particles().size(), LevelUpCelebration::ParticleCount);
}

} // namespace GameHubScreensTests
