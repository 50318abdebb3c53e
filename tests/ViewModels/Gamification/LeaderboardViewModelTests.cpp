/*
 * Tests which failed requests the leaderboard tells the user about and which it passes over,
 * against an in-process fake of the service. Each test scripts failures for the weekly or the
 * monthly path, runs a load or a refresh to its end, then reads the boards and the error. One
 * scripted failure is used up by one request, so the next request for that path succeeds.
 */
#include "ViewModels/Gamification/LeaderboardViewModel.h"

#include "TestSupport/QtPrinters.h"
#include "TestSupport/RunTask.h"
#include "ViewModels/Gamification/GameServiceOverFake.h"

#include <QSignalSpy>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

using namespace Qt::StringLiterals;
using TestSupport::runTask;

namespace {

constexpr auto weeklyPath = "user/leaderboard/weekly/";
constexpr auto monthlyPath = "user/leaderboard/monthly/";

class LeaderboardViewModelTest : public ::testing::Test
{
protected:
    GameServiceOverFake m_game;
    LeaderboardViewModel m_model {m_game.service};
};

TEST_F(LeaderboardViewModelTest, AFirstLoadToldOnlyWhenTheWeeklyBoardIsMissing)
{
    const struct
    {
        const char *name;
        bool weeklyFails;
        bool monthlyFails;
        bool told;
    } cases[] = {
            {"weekly fails", true, false, true},
            {"monthly fails alone", false, true, false},
            {"both fail", true, true, true},
    };
    for (const auto &test : cases) {
        SCOPED_TRACE(test.name);
        // A fresh model for each case, since loadIfNeeded asks for nothing once the weekly board
        // is held. The fake is shared, which works because a case's failures are spent within that
        // case.
        LeaderboardViewModel model(m_game.service);
        if (test.weeklyFails)
            m_game.fail("GET", weeklyPath);
        if (test.monthlyFails)
            m_game.fail("GET", monthlyPath);
        runTask(model.loadIfNeeded());
        EXPECT_EQ(model.weekly().has_value(), !test.weeklyFails);
        EXPECT_EQ(model.monthly().has_value(), !test.monthlyFails);
        EXPECT_EQ(model.errorText(), test.told ? u"Could not load leaderboard."_s : QString());
        EXPECT_FALSE(model.isLoading());
    }
}

TEST_F(LeaderboardViewModelTest, HeldBoardsStayThroughAFailedRefreshAndAreNotAskedAgain)
{
    m_game.fail("GET", monthlyPath);
    runTask(m_model.loadIfNeeded());
    const auto asked = m_game.over.fake.requests().size();
    QSignalSpy loading(&m_model, &LeaderboardViewModel::isLoadingChanged);
    // The weekly board alone counts as loaded: the missing monthly one brings no second request
    // and no loading signal, and it takes refresh to fetch it.
    runTask(m_model.loadIfNeeded());
    EXPECT_EQ(m_game.over.fake.requests().size(), asked);
    EXPECT_EQ(loading.count(), 0);
    EXPECT_FALSE(m_model.monthly());

    runTask(m_model.refresh());
    ASSERT_TRUE(m_model.monthly());
    m_game.fail("GET", weeklyPath);
    m_game.fail("GET", monthlyPath);
    // Both requests fail here, yet the boards already held stay and no error is raised, unlike on
    // a first load.
    runTask(m_model.refresh());
    EXPECT_TRUE(m_model.weekly());
    EXPECT_TRUE(m_model.monthly());
    EXPECT_FALSE(m_model.error());

    // An empty board is a board.
    m_game.answer("GET", weeklyPath,
                  {{"entries", nlohmann::json::array()}, {"myRank", 0}, {"myXp", 0}});
    runTask(m_model.refresh());
    ASSERT_TRUE(m_model.weekly());
    EXPECT_TRUE(m_model.weekly()->entries.isEmpty());
}

} // namespace
