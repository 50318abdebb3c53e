/*
 * Runs the profile screen over fakes whose answers a test releases by index, and checks its texts,
 * its refresh and the ways it leads to rewards, the browser and the add-bank sheet. The first
 * appeared() starts the loads of connections and gamification and asks whether the idea board is
 * available. Answers take effect before answer() or fail() returns, so the tests check results
 * without an event loop. The router, board, deletion store and browser belong to the fixture and
 * are shared with each screen it builds.
 */
#include "ViewModels/Settings/ProfileScreen.h"

#include "Networking/APIError.h"
#include "Platform/Async.h"
#include "Services/AccountDeletionStore.h"
#include "Services/CurrencyStore.h"
#include "Services/FakeDeletionService.h"
#include "Services/FakeProfileService.h"
#include "Services/PendingAnswers.h"
#include "TestSupport/FakeIdeaBoard.h"
#include "TestSupport/QtPrinters.h"
#include "TestSupport/RecordingBrowser.h"
#include "ViewModels/App/TabRouter.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace ProfileScreenTestsFile {

class ProfileScreenTest : public ::testing::Test
{
protected:
    void TearDown() override
    {
        // Some tests end with requests still open. Failing them here ends the waiting calls while
        // the fixture's members still exist; the screens, being locals of the test body, are
        // already gone.
        m_connections.failUnanswered();
        m_games.failUnanswered();
        m_board->availability.failUnanswered();
        m_board->links.failUnanswered();
        m_deletions->statuses.failUnanswered();
    }

    ProfileScreen::Dependencies dependencies()
    {
        // The loaders that capture this use the fixture's queues, so a screen must not outlive the
        // fixture. The other profile calls finish at once, the version lookup with an error.
        return {.profile
                = {.fetchUserProfile = [](Async::CancellationToken) -> QCoro::Task<> { co_return; },
                   .listConnections =
                           [this](Async::CancellationToken token) {
                               return m_connections.next(std::move(token));
                           },
                   .fetchGamification =
                           [this](Async::CancellationToken token) {
                               return m_games.next(std::move(token));
                           },
                   .fetchVersion = [](Async::CancellationToken) -> QCoro::Task<BackendVersionInfo> {
                       throw APIError::noResponse();
                       // Never reached, but the co_return makes the lambda a coroutine, so the
                       // exception above ends up in the task instead of being thrown at the
                       // caller.
                       co_return {};
                   },
                   .syncConnection
                   = [](QString, Async::CancellationToken) -> QCoro::Task<> { co_return; },
                   .deleteConnection
                   = [](QString, Async::CancellationToken) -> QCoro::Task<> { co_return; },
                   .noConnectedBankLeft =
                           [] {
                           }},
                .ideaBoard = m_board,
                .deletion = m_deletion,
                .router = m_router,
                .currency = CurrencyStore::create(std::make_shared<FakeProfileService>()),
                .browser = m_browser};
    }

    static GamificationProfile game(qint64 score, qint64 streakDays, QList<bool> earned)
    {
        GamificationProfile profile;
        profile.score = score;
        profile.levelName = u"Saver"_s;
        profile.streakDays = streakDays;
        // The size before each append becomes the id, so {true, false, true} gives badges 0, 1 and
        // 2, of which 0 and 2 are earned.
        for (const bool isEarned : earned)
            profile.badges.append(
                    Badge {.id = QString::number(profile.badges.size()), .isEarned = isEarned});
        return profile;
    }

    TestSupport::PendingAnswers<QList<BankConnection>> m_connections;
    TestSupport::PendingAnswers<GamificationProfile> m_games;
    std::shared_ptr<TestSupport::FakeIdeaBoard> m_board
            = std::make_shared<TestSupport::FakeIdeaBoard>();
    std::shared_ptr<TestSupport::FakeDeletionService> m_deletions
            = std::make_shared<TestSupport::FakeDeletionService>();
    std::shared_ptr<AccountDeletionStore> m_deletion
            = TestSupport::deletionStoreWithoutPolling(m_deletions);
    std::shared_ptr<TabRouter> m_router = std::make_shared<TabRouter>();
    std::shared_ptr<TestSupport::RecordingBrowser> m_browser
            = std::make_shared<TestSupport::RecordingBrowser>();
};

TEST_F(ProfileScreenTest, TheProgressRowCountsOnlyEarnedBadgesAndAlwaysShowsTheStreak)
{
    struct Case
    {
        const char *name;
        GamificationProfile game;
        QString xp;
        QString streak;
        QString badges;
    };
    // With no earned badge the text is empty rather than "0 badges", and one gives the singular.
    // The streak shows even at zero, and "day" never takes a plural.
    const Case cases[] = {
            {"no badge earned", game(1200, 3, {false, false}), u"1200 XP"_s, u"3 day streak"_s,
             QString()},
            {"two of three earned", game(50, 1, {true, false, true}), u"50 XP"_s, u"1 day streak"_s,
             u"2 badges"_s},
            {"one earned, no streak", game(0, 0, {true}), u"0 XP"_s, u"0 day streak"_s,
             u"1 badge"_s},
            {"no badges at all", game(7, 12, {}), u"7 XP"_s, u"12 day streak"_s, QString()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ProfileScreen screen(dependencies());
        screen.appeared();
        // The queues live as long as the fixture while each case builds a new screen, so the
        // current screen's request is the last one.
        m_connections.answer(m_connections.count() - 1, {});
        m_games.answer(m_games.count() - 1, c.game);
        ASSERT_TRUE(screen.profile()->hasGamification());
        EXPECT_EQ(screen.xpText(), c.xp);
        EXPECT_EQ(screen.levelName(), u"Saver"_s);
        EXPECT_EQ(screen.streakText(), c.streak);
        EXPECT_EQ(screen.badgesText(), c.badges);
    }
}

TEST_F(ProfileScreenTest, ABadgeRequestOpensRewardsOnceTheScreenShowsAndIsCleared)
{
    // Set before the screen exists, so no change signal can reach it; the screen has to look at
    // the router when it appears.
    m_router->setBadgeToOpen(u"first-budget"_s);
    ProfileScreen screen(dependencies());
    QSignalSpy opened(&screen, &ProfileScreen::rewardsRequested);
    EXPECT_EQ(opened.count(), 0) << "nothing before the screen shows";

    screen.appeared();
    ASSERT_EQ(opened.count(), 1) << "a request made before the screen existed";
    EXPECT_EQ(opened.at(0).at(0).toString(), u"first-budget"_s);
    EXPECT_EQ(m_router->badgeToOpen(), std::nullopt);

    // While the screen shows, the request is taken up and cleared within this call.
    m_router->setBadgeToOpen(u"streak-7"_s);
    ASSERT_EQ(opened.count(), 2) << "a later request while the screen shows";
    EXPECT_EQ(opened.at(1).at(0).toString(), u"streak-7"_s);
    EXPECT_EQ(m_router->badgeToOpen(), std::nullopt);

    // Neither clearing the request nor appearing again may repeat an earlier one.
    m_router->setBadgeToOpen(std::nullopt);
    screen.appeared();
    EXPECT_EQ(opened.count(), 2) << "no request, nothing opens";
}

TEST_F(ProfileScreenTest, ARefreshFetchesAgainAndEndsOnlyWhenTheDeletionHasAnsweredToo)
{
    ProfileScreen screen(dependencies());
    screen.appeared();
    m_connections.answer(0, {});
    // A failed gamification request does not keep the profile from counting as loaded.
    m_games.fail(0);
    ASSERT_TRUE(screen.profile()->hasLoaded());

    screen.startRefresh();
    EXPECT_TRUE(screen.isRefreshing());
    ASSERT_EQ(m_connections.count(), 2) << "a refresh does not settle for the first load";
    // The first request for the deletion status: appearing did not ask for it, refreshing does.
    ASSERT_EQ(m_deletions->statuses.count(), 1);
    m_connections.answer(1,
                         {BankConnection {.id = u"c1"_s,
                                          .institutionName = u"Bank"_s,
                                          .status = BankConnectionStatus::connected}});
    // The profile's part is now over, one answer and one failure, so the deletion status alone
    // keeps the refresh running.
    m_games.fail(1);
    EXPECT_TRUE(screen.isRefreshing()) << "the deletion has not answered";
    m_deletions->statuses.answer(0, std::nullopt);
    EXPECT_FALSE(screen.isRefreshing());
    EXPECT_EQ(screen.profile()->connections().size(), 1);
}

TEST_F(ProfileScreenTest, AClosedAddBankSheetReloadsTheConnections)
{
    ProfileScreen screen(dependencies());
    screen.appeared();
    m_connections.answer(0, {});
    m_games.fail(0);
    screen.appeared();
    EXPECT_EQ(m_connections.count(), 1) << "showing again loads nothing";
    // Unlike showing the screen again, closing the sheet fetches although the connections are
    // already loaded.
    screen.addBankClosed();
    EXPECT_EQ(m_connections.count(), 2);
}

TEST_F(ProfileScreenTest, TheBoardOpensInTheBrowserOrLeavesItsErrorForTheAlert)
{
    ProfileScreen screen(dependencies());
    screen.appeared();
    m_board->availability.answer(0, true);
    ASSERT_TRUE(screen.ideaBoard()->isAvailable());

    screen.openIdeaBoard();
    EXPECT_TRUE(screen.ideaBoard()->isOpening());
    // Ignored because the first opening still waits for its link.
    screen.openIdeaBoard();
    ASSERT_EQ(m_board->links.count(), 1) << "no second opening while one runs";
    m_board->links.answer(0, IdeaBoardLink {.url = QUrl(u"https://ideas.example/b?t=1"_s)});
    EXPECT_EQ(m_browser->pages, QList<QUrl> {QUrl(u"https://ideas.example/b?t=1"_s)});
    // The link is cleared once the browser has been given the page.
    EXPECT_EQ(screen.ideaBoard()->link(), std::nullopt);

    // From here the board fails link requests by itself, so there is nothing to answer. The
    // browser stays at the one page opened before.
    m_board->linkFailure = APIError::noResponse();
    screen.openIdeaBoard();
    EXPECT_FALSE(screen.ideaBoard()->errorText().isEmpty());
    EXPECT_EQ(m_browser->pages.size(), 1);
}

} // namespace ProfileScreenTestsFile
