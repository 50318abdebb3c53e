/*
 * Loads the leaderboard and the rewards hub, alone or inside a window's sheets, and checks what
 * they show, what a screen reader hears and what the keyboard does when the fake client answers,
 * fails or holds back. Many tests change a copy of the client's demo data and script it as the
 * answer before the view is loaded. The service, the coin store and the router are made anew for
 * each test and given to the screens, so a test can act through them and see the views follow.
 */
#include "Services/ClientOverFake.h"
#include "Services/CoinStore.h"
#include "Services/GamificationService.h"
#include "TestSupport/QtPrinters.h"
#include "TestSupport/RunTask.h"
#include "TestSupport/ScopedTimeZone.h"
#include "ViewModels/App/TabRouter.h"
#include "ViewModels/Gamification/GamificationViewModel.h"
#include "ViewModels/Rewards/LeaderboardScreen.h"
#include "ViewModels/Rewards/RewardsScreen.h"
#include "ViewModels/ScreenWiring.h"
#include "ViewModels/Window/PresentedSheets.h"
#include "Views/ViewHarness.h"
#include "Views/ViewTest.h"

#include <QAccessible>
#include <QQuickItem>
#include <QSignalSpy>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

using namespace Qt::StringLiterals;
using TestSupport::runUntil;

namespace GameHubViewsTests {

constexpr QSize hubSize {520, 760};
// Tall enough for the badges under the links.
constexpr QSize rewardsSize {520, 1120};
constexpr auto hubWeeklyPath = "user/leaderboard/weekly/";
constexpr auto hubProfilePath = "user/gamification/";

// The leaderboard as the window presents it, with the window's sheets for the friend groups.
constexpr auto leaderboardWithSheetsSource = R"(
    import QtQuick
    import Pelfin
    Item {
        anchors.fill: parent
        property PresentedSheets sheets
        WindowLayout.presentedSheets: sheets

        LeaderboardView {
            anchors.fill: parent
            sheetHost: host
        }
        SheetHost { id: host }
    })";

class GameHubViewsTest : public ViewTest
{
protected:
    void SetUp() override
    {
        ViewTest::SetUp();
        // The shared slots and the wiring get the same coin store and router. Were they different
        // objects, what a test does to m_router or m_coins could pass a screen by.
        CoinStore::setShared(m_coins);
        TabRouter::setShared(m_router);
        ScreenWiring<LeaderboardScreen>::install([this] {
            return LeaderboardScreen::Dependencies {.service = m_service, .router = m_router};
        });
        ScreenWiring<RewardsScreen>::install([this] {
            return RewardsScreen::Dependencies {.service = m_service, .coins = m_coins};
        });
    }

    void TearDown() override
    {
        // The view is cleared while the members its screens were given still stand, and before the
        // base tears down.
        m_view.clear();
        ViewTest::TearDown();
    }

    QQuickItem *show(const QString &type, QSize size = hubSize)
    {
        // The size is handed over twice, as the item's own width and height and as the size to
        // load at, so the two must agree. The hub's tests pass the taller rewardsSize.
        return m_view.load(type, {{u"width"_s, size.width()}, {u"height"_s, size.height()}}, size);
    }

    // The leaderboard as the window presents it, whose sheets `sheets` counts.
    bool showLeaderboardOver(PresentedSheets &sheets)
    {
        // A pointer is handed over, so the sheets the window presents and the depth the test reads
        // belong to one object.
        return m_view.loadSource(leaderboardWithSheetsSource,
                                 {{u"sheets"_s, QVariant::fromValue(&sheets)}}, hubSize);
    }

    bool settledUntil(const std::function<bool()> &done)
    {
        // Settles before each look, so `done` judges a page that has been laid out and not one
        // halfway through a change.
        return runUntil([&] {
            m_view.settle();
            return done();
        });
    }

    void answerProfile(qint64 level, qint64 score, std::optional<qint64> nextScore)
    {
        // Starts from the demo profile, so its badges and names stay, and replaces the three
        // figures. A missing next score becomes JSON null, which stands for a level with none
        // after it. Call this before the view is shown.
        nlohmann::json profile = m_fake.fake.demo("user-gamification-profile.json");
        profile["level"] = level;
        profile["score"] = score;
        profile["nextLevelScore"] = nextScore ? nlohmann::json(*nextScore) : nlohmann::json();
        m_fake.fake.script("GET", hubProfilePath, Fake::Answer::json(profile));
    }

    // The user has agreed to share their progress with friend groups.
    void grantFriendGroupConsent()
    {
        // Both flags are set, as the demo consent left unchanged leads to the invitation instead
        // of the board. The answer repeats, and so stays in force for the rest of the test.
        auto consent = m_fake.fake.demo("user-friend-groups-consent.json");
        consent["granted"] = true;
        consent["answered"] = true;
        m_fake.fake.script("GET", "user/friend-groups/consent/", Fake::Answer::json(consent),
                           FakeService::Repeat::Always);
    }

    QColor colorOf(QQuickItem *item) const { return item->property("color").value<QColor>(); }

    // The order of these members matters: the service is built from the client, and the coin store
    // from the service, in their initializers.
    ClientOverFake m_fake;
    std::shared_ptr<GamificationService> m_service
            = std::make_shared<GamificationService>(m_fake.client());
    std::shared_ptr<CoinStore> m_coins = std::make_shared<CoinStore>(m_service);
    std::shared_ptr<TabRouter> m_router = std::make_shared<TabRouter>();
};

TEST_F(GameHubViewsTest, TheBoardsShowThePodiumTwoOneThreeRankColoursByRankAndTheOwnRankCard)
{
    ASSERT_TRUE(show(u"LeaderboardView"_s));
    ASSERT_TRUE(settledUntil([this] { return m_view.find(u"podium-place-1"_s) != nullptr; }));
    QQuickItem *weekly = m_view.find(u"leaderboard-weekly"_s);
    const auto left = [&](int place) {
        // Looked up inside the weekly board, since the monthly one may hold places of the same
        // names. Positions are taken in the scene, which makes them comparable whatever items the
        // places stand in.
        QQuickItem *item = m_view.findIn(weekly, u"podium-place-%1"_s.arg(place));
        return item->mapToScene({0, 0}).x();
    };
    // From left to right the podium stands second, first, third.
    EXPECT_LT(left(2), left(1));
    EXPECT_LT(left(1), left(3));
    const QColor cyan(u"#00B4D8"_s);
    const auto rankColour = [&](int rank) {
        return colorOf(m_view.findIn(m_view.findIn(weekly, u"leaderboard-row-%1"_s.arg(rank)),
                                     u"leaderboard-row-rank"_s));
    };
    // Rank 2 belongs to the top three and has a colour of its own, which rank 4 must not share.
    EXPECT_EQ(rankColour(2), cyan);
    EXPECT_NE(rankColour(4), cyan);
    EXPECT_TRUE(m_view.findIn(weekly, u"leaderboard-my-rank"_s)->isVisible());
    EXPECT_FALSE(m_view.isShown(u"leaderboard-error"_s));
    EXPECT_EQ(m_view.heardTwice(), QStringList());
    // The list says the top three in their order; the podium only shows them.
    EXPECT_EQ(m_view.heardName(m_view.findIn(weekly, u"podium-place-1"_s)), std::nullopt);
    EXPECT_EQ(m_view.heardName(m_view.findIn(weekly, u"podium-name"_s)), std::nullopt);
    EXPECT_TRUE(m_view.heardName(m_view.findIn(weekly, u"leaderboard-row-1"_s)).has_value());
    EXPECT_EQ(m_view.unnamedControls(), QStringList());
    screenshotAll(u"leaderboard-weekly"_s);

    // The tabs count from 0: weekly, monthly, then the friends page.
    m_view.click(u"leaderboard-tab-1"_s);
    m_view.settle();
    QQuickItem *monthly = m_view.find(u"leaderboard-monthly"_s);
    EXPECT_TRUE(monthly->isVisible());
    // The user is on the monthly board at rank 3, in a row marked as theirs, so the card with the
    // own rank stays hidden.
    EXPECT_FALSE(m_view.findIn(monthly, u"leaderboard-my-rank"_s)->isVisible());
    EXPECT_TRUE(
            m_view.findIn(m_view.findIn(monthly, u"leaderboard-row-3"_s), u"leaderboard-row-you"_s)
                    ->isVisible());
    screenshotBothSchemes(u"leaderboard-monthly"_s);
}

TEST_F(GameHubViewsTest, AMissingWeeklyBoardShowsItsFailureWhileTheMonthlyBoardCarriesTheBanner)
{
    // Just the weekly path fails; the monthly board still gets its answer. The failure is scripted
    // without Repeat::Always, which leaves the retry at the end free to succeed.
    m_fake.fake.script("GET", hubWeeklyPath, Fake::Answer::json({{"detail", "down"}}, 500));
    ASSERT_TRUE(show(u"LeaderboardView"_s));
    // Looks the board up anew at each call, so no pointer is kept across a reload or a change of
    // tab.
    const auto inWeekly = [this](const QString &name) {
        return m_view.findIn(m_view.find(u"leaderboard-weekly"_s), name);
    };
    ASSERT_TRUE(settledUntil([&] {
        // The button may still be missing while the page is being built, so it is checked for null
        // before its visibility is asked.
        const QQuickItem *retry = inWeekly(u"leaderboard-state-failure-retry"_s);
        return retry && retry->isVisible();
    }));
    EXPECT_EQ(inWeekly(u"leaderboard-state-failure-message"_s)->property("text").toString(),
              u"Could not load leaderboard."_s);
    // With the board not loaded there is no rank to tell, so the card must not appear beside the
    // failure.
    EXPECT_FALSE(inWeekly(u"leaderboard-my-rank"_s)->isVisible());
    screenshotAll(u"leaderboard-failed"_s);

    m_view.click(u"leaderboard-tab-1"_s);
    m_view.settle();
    // The monthly board has its own rows to show, so the weekly failure appears there as a banner
    // with the same words instead of taking the page's place.
    QQuickItem *banner
            = m_view.findIn(m_view.find(u"leaderboard-monthly"_s), u"leaderboard-error"_s);
    ASSERT_TRUE(banner);
    EXPECT_TRUE(banner->isVisible());
    EXPECT_EQ(banner->property("message").toString(), u"Could not load leaderboard."_s);
    screenshotBothSchemes(u"leaderboard-failed-monthly"_s);

    m_view.click(u"leaderboard-tab-0"_s);
    m_view.settle();
    // Nothing new is scripted before this click: the podium has to come from a second request that
    // the retry itself sends.
    m_view.click(inWeekly(u"leaderboard-state-failure-retry"_s));
    ASSERT_TRUE(settledUntil([&] {
        const QQuickItem *podium = inWeekly(u"podium-place-1"_s);
        return podium && podium->isVisible();
    }));
}

TEST_F(GameHubViewsTest, BoardsStillOnTheirWayShowTheLoaderAndAnEmptyBoardTheOwnRank)
{
    m_fake.fake.script("GET", hubWeeklyPath, Fake::Answer {.held = true});
    ASSERT_TRUE(show(u"LeaderboardView"_s));
    // One held request means the weekly board has been asked for and can't have been answered, so
    // the loader is what must stand.
    ASSERT_TRUE(runUntil([this] { return m_fake.fake.heldCount() == 1; }));
    m_view.settle();
    EXPECT_TRUE(m_view.findIn(m_view.find(u"leaderboard-weekly"_s), u"full-screen-loader"_s)
                        ->isVisible());
    screenshotBothSchemes(u"leaderboard-loading"_s);
    // The first view goes before the new answer is scripted, so the next one makes its own request
    // and starts from nothing.
    m_view.clear();

    // An answer without entries but with a rank of 12. The podium has nobody to show and hides,
    // while the own rank still appears.
    m_fake.fake.script(
            "GET", hubWeeklyPath,
            Fake::Answer::json(
                    {{"entries", nlohmann::json::array()}, {"myRank", 12}, {"myXp", 40}}));
    ASSERT_TRUE(show(u"LeaderboardView"_s));
    ASSERT_TRUE(settledUntil([this] {
        QQuickItem *weekly = m_view.find(u"leaderboard-weekly"_s);
        return weekly && m_view.findIn(weekly, u"leaderboard-my-rank"_s)->isVisible();
    }));
    EXPECT_FALSE(m_view.findIn(m_view.find(u"leaderboard-weekly"_s), u"leaderboard-podium"_s)
                         ->isVisible());
    screenshotAll(u"leaderboard-empty"_s);
}

// Get started presents the disclosure from its own press, with the friend groups' model, and
// Escape closes it back to Get started.
TEST_F(GameHubViewsTest, TheFriendsPageShowsTheFriendGroupsAndGetStartedAsksForConsent)
{
    PresentedSheets sheets;
    ASSERT_TRUE(showLeaderboardOver(sheets));
    // The screen object is a child of the leaderboard item, which lets the test switch to the
    // friends page directly, without a click on the tab.
    auto *screen = m_view.find(u"leaderboard"_s)->findChild<LeaderboardScreen *>();
    ASSERT_TRUE(screen);
    screen->setSelectedTab(LeaderboardScreen::Friends);
    ASSERT_TRUE(settledUntil([this] { return m_view.isShown(u"friend-groups-invitation"_s); }));
    m_view.activate();
    m_view.click(u"friend-groups-get-started"_s);
    // The sheet must be given the screen's own friends() object, so that the page and the
    // disclosure work on one model.
    EXPECT_EQ(m_view.presentedSheetProperties().value(u"groups"_s).value<QObject *>(),
              screen->friends());
    EXPECT_EQ(sheets.depth(), 1);
    ASSERT_TRUE(m_view.waitFor(u"friend-group-consent"_s));
    m_view.press(Qt::Key_Escape);
    ASSERT_TRUE(runUntil([&] { return sheets.depth() == 0; }));
    m_view.settle();
    // Closing hands the keyboard back to the button that opened the sheet, so a keyboard user goes
    // on from there.
    EXPECT_TRUE(m_view.holdsKeyboard(m_view.find(u"friend-groups-get-started"_s)));
}

// The friend groups' sheets open over the leaderboard the user's ways: a join link handed over
// before the board opens and while it stands, "Enter a code" after it, and "Invite a friend",
// each with its code; Escape closes each and the board is back.
TEST_F(GameHubViewsTest, TheFriendGroupSheetsOpenWithTheirCodes)
{
    // Without consent the page would stop at the invitation, and the invite and code buttons used
    // below would not come.
    grantFriendGroupConsent();
    // Set before the leaderboard exists: the code waits in the router and is picked up when the
    // board opens.
    m_router->setJoinCodeToOpen(u"LINKED01"_s);
    PresentedSheets sheets;
    ASSERT_TRUE(showLeaderboardOver(sheets));
    m_view.activate();
    const auto closed = [&] {
        // A sheet must be gone before the next one is asked for. Three of the sheets opened here
        // share the name join-friend-group, so a lookup could otherwise find the one before.
        m_view.press(Qt::Key_Escape);
        return runUntil([&] { return sheets.depth() == 0; });
    };

    ASSERT_TRUE(m_view.waitFor(u"join-friend-group"_s));
    EXPECT_EQ(m_view.text(u"join-friend-group-code"_s), u"LINKED01"_s);
    ASSERT_TRUE(closed());

    // The same call with the board already standing has to open the sheet as well, and with the
    // new code instead of the first.
    m_router->setJoinCodeToOpen(u"LINKED02"_s);
    ASSERT_TRUE(m_view.waitFor(u"join-friend-group"_s));
    EXPECT_EQ(m_view.text(u"join-friend-group-code"_s), u"LINKED02"_s);
    ASSERT_TRUE(closed());

    ASSERT_TRUE(m_view.waitFor(u"friend-groups-invite"_s));
    m_view.click(u"friend-groups-board-enter-code"_s);
    ASSERT_TRUE(m_view.waitFor(u"join-friend-group"_s));
    ASSERT_TRUE(closed());

    m_view.click(u"friend-groups-invite"_s);
    ASSERT_TRUE(m_view.waitFor(u"invite-share-sheet"_s));
    // Compared with the demo answer itself, so the test still holds when the demo's code changes.
    EXPECT_EQ(m_view.text(u"invite-share-code"_s).toStdString(),
              m_fake.fake.demo("user-friend-group-invite.json").at("code"));
    EXPECT_TRUE(m_view.isShown(u"invite-share-link"_s));
    ASSERT_TRUE(closed());
}

TEST_F(GameHubViewsTest, TheHubShowsTheLevelTheNextUnlockAndTheBadges)
{
    // 500 - 380 = 120, the points that the unlock hint names.
    answerProfile(2, 380, 500);
    ASSERT_TRUE(show(u"RewardsView"_s, rewardsSize));
    ASSERT_TRUE(settledUntil([this] { return m_view.isShown(u"rewards-level"_s); }));
    EXPECT_EQ(m_view.text(u"rewards-unlock-hint"_s), u"120 XP to unlock"_s);
    EXPECT_EQ(m_view.text(u"rewards-unlock-feature"_s), u"Spending Radar"_s);
    EXPECT_TRUE(m_view.isShown(u"badge-cell-first-budget"_s));
    // A badge still to be earned stays in the grid, under a lock.
    EXPECT_TRUE(m_view.findIn(m_view.find(u"badge-cell-streak-30"_s), u"badge-cell-lock"_s)
                        ->isVisible());
    // The coins reach the view through the coin store, so their arrival is waited for apart from
    // the level's.
    ASSERT_TRUE(settledUntil([this] { return m_coins->coins() == 85; }));
    EXPECT_EQ(m_view.text(u"rewards-coins"_s), u"85 coins"_s);
    // A screen reader hears the level bar as how far it has come, and every figure once.
    m_view.expectHeard(m_view.find(u"rewards-progress"_s), "[0-9]+% to .+");
    m_view.expectHeard(m_view.find(u"rewards-score-line"_s), "[0-9]+ XP");
    EXPECT_EQ(m_view.heardName(u"rewards-score"_s), std::nullopt) << "said with its unit";
    EXPECT_EQ(m_view.heardName(u"rewards-xp"_s), std::nullopt) << "the score line says it";
    EXPECT_EQ(m_view.heardName(u"rewards-coins"_s), u"85 coins"_s);
    EXPECT_EQ(m_view.heardTwice(), QStringList());
    EXPECT_EQ(m_view.unnamedControls(), QStringList());
    screenshotAll(u"rewards-loaded"_s);
    m_view.clear();

    // A point short of the next level is not yet all of the way there.
    answerProfile(2, 1999, 2000);
    ASSERT_TRUE(show(u"RewardsView"_s, rewardsSize));
    ASSERT_TRUE(settledUntil([this] { return m_view.isShown(u"rewards-level"_s); }));
    // 1999 of 2000 is 99.95%, which rounding would turn into 100%. The share is cut down instead,
    // to 99.
    EXPECT_EQ(m_view.heardName(u"rewards-progress"_s), u"99% to Strategist"_s);
    m_view.clear();

    // With no next score there is nothing left to unlock or to measure progress against, so both
    // the unlock and the bar go.
    answerProfile(7, 9000, std::nullopt);
    ASSERT_TRUE(show(u"RewardsView"_s, rewardsSize));
    ASSERT_TRUE(settledUntil([this] { return m_view.isShown(u"rewards-level"_s); }));
    EXPECT_FALSE(m_view.isShown(u"rewards-next-unlock"_s));
    EXPECT_FALSE(m_view.isShown(u"rewards-progress"_s));
    EXPECT_EQ(m_view.text(u"rewards-next-level"_s), u"Strategist"_s);
}

TEST_F(GameHubViewsTest, TheHubWhileLoadingAndAfterAFailedLoad)
{
    m_fake.fake.script("GET", hubProfilePath, Fake::Answer {.held = true});
    ASSERT_TRUE(show(u"RewardsView"_s, rewardsSize));
    // The profile's answer is held, so once a request is waiting the hub can't have its level yet
    // and must show the loader.
    ASSERT_TRUE(runUntil([this] { return m_fake.fake.heldCount() >= 1; }));
    m_view.settle();
    EXPECT_TRUE(m_view.isShown(u"full-screen-loader"_s));
    EXPECT_FALSE(m_view.isShown(u"rewards-level"_s));
    screenshotBothSchemes(u"rewards-loading"_s);
    m_view.clear();

    // The second view gets the failure; the retry below is left to the client's own answer and
    // must bring the level up.
    m_fake.fake.script("GET", hubProfilePath, Fake::Answer::json({{"detail", "down"}}, 500));
    ASSERT_TRUE(show(u"RewardsView"_s, rewardsSize));
    ASSERT_TRUE(m_view.waitFor(u"rewards-state-failure-retry"_s));
    // A failure has to end the loader too, or the page would still seem to be on its way.
    EXPECT_FALSE(m_view.isShown(u"full-screen-loader"_s));
    EXPECT_FALSE(m_view.isShown(u"rewards-level"_s));
    screenshotAll(u"rewards-failed"_s);

    m_view.click(u"rewards-state-failure-retry"_s);
    EXPECT_TRUE(m_view.waitFor(u"rewards-level"_s));
}

// The hub as the window presents it, with the window's sheets for its badge sheet.
constexpr auto hubWithSheetsSource = R"(
    import QtQuick
    import Pelfin
    Item {
        anchors.fill: parent
        property PresentedSheets sheets
        property string badge
        WindowLayout.presentedSheets: sheets

        RewardsView {
            anchors.fill: parent
            sheetHost: host
            openBadgeID: parent.badge
        }
        SheetHost { id: host }
    })";

TEST_F(GameHubViewsTest, ABadgeNamedOnOpeningOpensItsSheetWithTheDayItWasEarned)
{
    // The day named is the moment's in the user's zone.
    const TestSupport::ScopedTimeZone utc("UTC");
    // Noon in UTC is March 5 here, but already March 6 thirteen hours further east, hence the
    // fixed zone. The date goes to the first badge of the demo profile, which has to be
    // first-budget, the one opened below.
    nlohmann::json profile = m_fake.fake.demo("user-gamification-profile.json");
    profile["badges"][0]["earnedAt"] = "2024-03-05T12:00:00Z";
    m_fake.fake.script("GET", hubProfilePath, Fake::Answer::json(profile));
    PresentedSheets sheets;
    // The badge's id is given with the view's first properties, so the sheet has to open by
    // itself, without a click.
    ASSERT_TRUE(m_view.loadSource(
            hubWithSheetsSource,
            {{u"sheets"_s, QVariant::fromValue(&sheets)}, {u"badge"_s, u"first-budget"_s}},
            hubSize));
    ASSERT_TRUE(m_view.waitFor(u"badge-detail"_s));
    ASSERT_TRUE(settledUntil([this] { return m_view.isShown(u"badge-detail-status"_s); }));
    EXPECT_EQ(m_view.text(u"badge-detail-name"_s), u"First budget"_s);
    EXPECT_EQ(m_view.find(u"badge-detail-status"_s)->property("text").toString(),
              u"Earned March 5, 2024"_s);
    screenshotAll(u"rewards-badge-sheet"_s);
}

// The overlay as home presents it: in a window sheet whose presenter closes it on "Continue".
constexpr auto levelUpInSheetSource = R"(
    import QtQuick
    import Pelfin
    Item {
        id: root
        anchors.fill: parent
        property PresentedSheets sheets
        property QtObject plan
        property bool shown: true
        WindowLayout.presentedSheets: sheets

        FlagSheet {
            id: levelUpSheet
            host: host
            shown: root.shown
            content: LevelUpOverlay {
                onCloseRequested: levelUpSheet.dismiss()
            }
            contentProperties: ({ profileSource: root.plan })
            onDismissed: root.shown = false
        }
        SheetHost { id: host }
    })";

TEST_F(GameHubViewsTest, TheLevelUpNamesTheLevelAndItsBadgeAndOnlyContinueClosesIt)
{
    // The overlay gets this model as its profileSource. It is built on the fixture's service, so
    // the profile scripted below reaches it.
    GamificationViewModel plan(m_service);
    nlohmann::json profile = m_fake.fake.demo("user-gamification-profile.json");
    profile["levelName"] = "Strategist";
    profile["level"] = 5;
    // The badge's id carries the level, level-5 for level 5, and the overlay is expected to name
    // this badge rather than the others in the profile. earnedAt may be null, as the overlay's
    // lines hold no date.
    profile["badges"].push_back({{"id", "level-5"},
                                 {"name", "strategist reached"},
                                 {"description", "Climb to level 5."},
                                 {"category", "milestone"},
                                 {"iconName", "trophy.fill"},
                                 {"isEarned", true},
                                 {"earnedAt", nullptr}});
    m_fake.fake.script("GET", hubProfilePath, Fake::Answer::json(profile));
    // Loaded before the overlay is shown, since the overlay shows what the model holds; the
    // assertion makes sure that there is a profile.
    TestSupport::runTask(plan.refreshProfile());
    ASSERT_TRUE(plan.profile());

    PresentedSheets sheets;
    ASSERT_TRUE(m_view.loadSource(
            levelUpInSheetSource,
            {{u"sheets"_s, QVariant::fromValue(&sheets)}, {u"plan"_s, QVariant::fromValue(&plan)}},
            hubSize));
    ASSERT_TRUE(m_view.waitFor(u"level-up"_s));
    m_view.settle();
    EXPECT_EQ(m_view.text(u"level-up-name"_s), u"Strategist"_s);
    EXPECT_EQ(m_view.text(u"level-up-level"_s), u"Level 5 reached"_s);
    EXPECT_EQ(m_view.text(u"level-up-bonus"_s), u"+150 coins bonus"_s);
    EXPECT_EQ(m_view.text(u"level-up-badge-name"_s), u"strategist reached"_s);
    EXPECT_EQ(m_view.find(u"level-up-icon"_s)->property("name").toString(), u"trophy.fill"_s);
    // Heard as it reads: the dialog's title, then each line it shows, the names with the rest,
    // and none of them again on its own.
    QAccessibleInterface *dialog = QAccessible::queryAccessibleInterface(m_view.find(u"sheet-1"_s));
    // The query gives null for an item without an accessible interface, which must fail here
    // before the role is read.
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->role(), QAccessible::Dialog);
    EXPECT_EQ(dialog->text(QAccessible::Name), u"Level up"_s);
    EXPECT_EQ(dialog->text(QAccessible::Description),
              u"Strategist, Level 5 reached, +150 coins bonus, Badge unlocked, strategist reached, "
              u"Climb to level 5."_s);
    for (const QString &line :
         {u"level-up-name"_s, u"level-up-level"_s, u"level-up-bonus"_s, u"level-up-badge-name"_s})
        EXPECT_EQ(m_view.heardName(line), std::nullopt) << line.toStdString();
    screenshotAll(u"level-up"_s);

    // A request to close that comes from the sheets must leave the level-up standing. Continue
    // takes the other way, through closeRequested and dismiss() in the source above, and does take
    // it down.
    sheets.requestClose();
    m_view.settle();
    EXPECT_TRUE(m_view.find(u"level-up"_s));
    m_view.click(u"level-up-continue"_s);
    ASSERT_TRUE(settledUntil([this] { return !m_view.find(u"level-up"_s); }));
}

// A badge's cell opens the sheet of that badge, and Escape returns to the hub.
TEST_F(GameHubViewsTest, ABadgesCellOpensItsSheetAndEscapeReturnsToTheHub)
{
    PresentedSheets sheets;
    // No badge is named here, so the hub opens without a sheet, and depth 0 after each Escape
    // means the hub alone.
    ASSERT_TRUE(m_view.loadSource(hubWithSheetsSource,
                                  {{u"sheets"_s, QVariant::fromValue(&sheets)}}, rewardsSize));
    ASSERT_TRUE(m_view.waitFor(u"badge-cell-streak-30"_s));
    m_view.activate();
    // The expected ids and names are read from the demo profile the hub is shown with, so earned
    // and locked badges are gone through alike and a badge added to the demo is tested too.
    const auto badges = m_fake.fake.demo("user-gamification-profile.json")["badges"];
    for (const auto &badge : badges) {
        const QString id = QString::fromStdString(badge["id"].get<std::string>());
        SCOPED_TRACE(id.toStdString());
        m_view.click(u"badge-cell-"_s + id);
        ASSERT_TRUE(m_view.waitFor(u"badge-detail"_s));
        EXPECT_EQ(m_view.text(u"badge-detail-name"_s),
                  QString::fromStdString(badge["name"].get<std::string>()));
        m_view.press(Qt::Key_Escape);
        // The next badge's sheet has the same name, so this one must be gone first, or its text
        // would be read in the next pass.
        ASSERT_TRUE(settledUntil([this] { return !m_view.find(u"badge-detail"_s); }));
        EXPECT_EQ(sheets.depth(), 0);
        EXPECT_TRUE(m_view.isShown(u"rewards-level"_s));
    }
}

// A new level read while the hub stands (a check-in on home, a challenge done in the hub) is
// celebrated over the hub at once; Return presses Continue, the focus goes back to the control
// it left, and the level is celebrated once.
TEST_F(GameHubViewsTest, ALevelReachedWhileTheHubStandsIsCelebratedOverItAndReturnContinues)
{
    PresentedSheets sheets;
    ASSERT_TRUE(m_view.loadSource(hubWithSheetsSource,
                                  {{u"sheets"_s, QVariant::fromValue(&sheets)}}, rewardsSize));
    ASSERT_TRUE(m_view.waitFor(u"rewards-link-store"_s));
    m_view.activate();
    // The store's link has the keyboard, as Tab brings it there.
    QQuickItem *link = m_view.find(u"rewards-link-store"_s);
    // The link itself need not be the item that takes the keyboard. The next one in the focus
    // chain is used, once the assertion has made sure that it lies inside the link, and is kept to
    // compare with at the end.
    QQuickItem *focused = link->nextItemInFocusChain();
    ASSERT_TRUE(focused && link->isAncestorOf(focused));
    focused->forceActiveFocus(Qt::TabFocusReason);
    m_view.settle();

    nlohmann::json profile = m_fake.fake.demo("user-gamification-profile.json");
    // The level's number stays as in the demo, so it is this flag that has to set off the
    // celebration.
    profile["levelChanged"] = true;
    profile["levelName"] = "Strategist";
    m_fake.fake.script("GET", hubProfilePath, Fake::Answer::json(profile));
    // The hub is not asked to reload: the coin store's refresh alone must open the level-up and
    // bring the new name to the page under it.
    TestSupport::runTask(m_coins->refresh());
    ASSERT_TRUE(m_view.waitFor(u"level-up"_s)) << "celebrated while the hub stands";
    EXPECT_EQ(m_view.text(u"level-up-name"_s), u"Strategist"_s);
    EXPECT_EQ(m_view.text(u"rewards-level-name"_s), u"Strategist"_s) << "the hub follows too";

    m_view.press(Qt::Key_Return);
    ASSERT_TRUE(settledUntil([this] { return !m_view.find(u"level-up"_s); }));
    EXPECT_EQ(sheets.depth(), 0);
    // The level-up must no longer be waiting in the store, or it could open again.
    EXPECT_FALSE(m_coins->levelUpWaiting()) << "celebrated once";
    EXPECT_EQ(m_view.window().activeFocusItem(), focused) << "the focus is back where it was";
}

// On the friends page each button opens its sheet: the disclosure before consent, then a new
// group's form and the code form, both empty; Escape returns to the page each time.
TEST_F(GameHubViewsTest, TheFriendsPageButtonsOpenTheirSheetsAndEscapeReturns)
{
    PresentedSheets sheets;
    // The order counts: grantFriendGroupConsent() scripts an answer that repeats, so the case
    // without consent has to run before those with it. `text` is what the field must hold on
    // opening, empty for the two forms.
    const struct
    {
        const char *name;
        bool consented;
        QString control;
        QString shown;
        QString field;
        QString text;
    } cases[] = {
            {"get started", false, u"friend-groups-get-started"_s, u"friend-group-consent"_s,
             u"consent-disclosure-title"_s,
             QString::fromStdString(
                     m_fake.fake.demo("user-friend-groups-consent.json")["disclosure"]["title"]
                             .get<std::string>())},
            {"start another", true, u"friend-groups-start-another"_s, u"create-friend-group"_s,
             u"create-friend-group-name"_s, QString()},
            {"enter a code", true, u"friend-groups-board-enter-code"_s, u"join-friend-group"_s,
             u"join-friend-group-code"_s, QString()},
    };
    for (const auto &test : cases) {
        SCOPED_TRACE(test.name);
        if (test.consented)
            grantFriendGroupConsent();
        // One sheets object serves the three passes, so a pass must leave it at depth 0, which is
        // checked before the view is cleared.
        ASSERT_TRUE(showLeaderboardOver(sheets));
        m_view.activate();
        m_view.click(u"leaderboard-tab-2"_s);
        ASSERT_TRUE(m_view.waitFor(test.control));
        m_view.click(test.control);
        QQuickItem *sheet = m_view.waitFor(test.shown);
        ASSERT_TRUE(sheet);
        // The field is looked for inside the sheet, and polled, as it may be ready later than the
        // sheet itself. A null QString equals an empty text, which is what the two forms are
        // tested for.
        EXPECT_TRUE(settledUntil([&] {
            QQuickItem *field = TestSupport::ViewHarness::findIn(sheet, test.field);
            return field && field->isVisible() && field->property("text").toString() == test.text;
        })) << m_view.text(test.field).toStdString();

        m_view.press(Qt::Key_Escape);
        ASSERT_TRUE(settledUntil([&] { return !m_view.find(test.shown); }));
        EXPECT_EQ(sheets.depth(), 0);
        EXPECT_TRUE(m_view.isShown(test.control));
        m_view.clear();
    }
}

// The leaderboard in a sheet of its own, as the home screen presents it, with the window's sheets
// for the friend groups over it.
constexpr auto leaderboardSheetSource = R"(
    import QtQuick
    import Pelfin
    Item {
        id: root
        anchors.fill: parent
        property PresentedSheets sheets
        property bool shown: true
        WindowLayout.presentedSheets: sheets

        FlagSheet {
            id: leaderboard
            host: host
            shown: root.shown
            content: LeaderboardView { onCloseRequested: leaderboard.dismiss() }
            contentProperties: ({ sheetHost: host })
            onDismissed: root.shown = false
        }
        SheetHost { id: host }
    })";

// The rows of a group joined while the board stands are made after the board was built; the
// board's sheet closes over them as quietly as over the rows it was built with.
TEST_F(GameHubViewsTest, AGroupJoinedWithTheBoardOpenShowsItsRowsUntilTheBoardCloses)
{
    // With consent given, the friends page has the button for a code; without it the page would
    // offer Get started instead.
    grantFriendGroupConsent();
    PresentedSheets sheets;
    ASSERT_TRUE(m_view.loadSource(leaderboardSheetSource,
                                  {{u"sheets"_s, QVariant::fromValue(&sheets)}}, hubSize));
    m_view.activate();
    ASSERT_TRUE(m_view.waitFor(u"leaderboard-tab-2"_s));
    m_view.click(u"leaderboard-tab-2"_s);
    ASSERT_TRUE(m_view.waitFor(u"friend-groups-board-enter-code"_s));
    m_view.click(u"friend-groups-board-enter-code"_s);
    ASSERT_TRUE(m_view.waitFor(u"join-friend-group-code"_s));
    m_view.type(u"join-friend-group-code"_s, u"CLIMBERS"_s);
    // The preview answers the typed code, so waiting for it keeps the join from being pressed
    // before the code has been looked up.
    ASSERT_TRUE(settledUntil([&] { return m_view.isShown(u"join-friend-group-preview"_s); }));
    m_view.click(u"join-friend-group-join"_s);
    // The leaderboard is itself a sheet here, so the depth is 2 with the join form over it. At 1
    // the form has closed and the board still stands.
    ASSERT_TRUE(settledUntil([&] { return sheets.depth() == 1; }));
    ASSERT_TRUE(m_view.waitFor(u"friend-group-row-member-climb-jo"_s));
    EXPECT_EQ(m_view.text(u"friend-groups-board-name"_s), u"Climbing crew"_s);

    // Escape now meets the board's own sheet, the last one open, and the depth falls from 1 to 0.
    m_view.press(Qt::Key_Escape);
    EXPECT_TRUE(settledUntil([&] { return sheets.depth() == 0; }));
}

} // namespace GameHubViewsTests
