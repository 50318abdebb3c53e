/*
 * Checks what the donation model shows after loads that fail in part or whole, and how a donation
 * changes its history and total. A prepared failure or answer serves a single request, after which
 * the fake service falls back to its demo documents, so each load's outcome follows from what was
 * set up just before it.
 */
#include "ViewModels/Gamification/DonationViewModel.h"

#include "Networking/APIError.h"
#include "TestSupport/QtPrinters.h"
#include "TestSupport/RunTask.h"
#include "ViewModels/Gamification/GameServiceOverFake.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

using namespace Qt::StringLiterals;
using TestSupport::runTask;

namespace {

constexpr auto charitiesPath = "user/charities/";
constexpr auto historyPath = "user/donations/history/";
constexpr auto donatePath = "user/donations/";

class DonationViewModelTest : public ::testing::Test
{
protected:
    QStringList historyIds() const
    {
        QStringList ids;
        for (const auto &donation : m_model.history())
            ids << donation.id;
        return ids;
    }

    GameServiceOverFake m_game;
    DonationViewModel m_model {m_game.service};
};

TEST_F(DonationViewModelTest, AFailedFetchKeepsWhatWasShown)
{
    m_game.fail("GET", charitiesPath);
    m_game.fail("GET", historyPath);
    runTask(m_model.load());
    EXPECT_TRUE(m_model.charities().isEmpty());
    EXPECT_TRUE(m_model.history().isEmpty());
    EXPECT_EQ(m_model.totalDonated(), u"0.00"_s);
    EXPECT_FALSE(m_model.isLoading());

    // Only the charities fail this time, so the history arrives with its total while the charities
    // stay empty; a failed fetch leaves no error.
    m_game.fail("GET", charitiesPath);
    runTask(m_model.load());
    EXPECT_TRUE(m_model.charities().isEmpty());
    EXPECT_EQ(m_model.totalDonated(), u"17.50"_s);
    EXPECT_EQ(historyIds(), (QStringList {u"donation-2"_s, u"donation-1"_s}));
    EXPECT_FALSE(m_model.error());

    runTask(m_model.load());
    ASSERT_FALSE(m_model.charities().isEmpty());
    m_game.fail("GET", charitiesPath);
    m_game.fail("GET", historyPath);
    runTask(m_model.load());
    EXPECT_FALSE(m_model.charities().isEmpty());
    EXPECT_EQ(m_model.totalDonated(), u"17.50"_s);
}

TEST_F(DonationViewModelTest, ADonationPostsTheCoinsAndListsItFirst)
{
    runTask(m_model.load());
    auto made = m_game.demo("user-donation.json");
    made["id"] = "donation-3";
    m_game.answer("POST", donatePath, made);
    // This answer raises the total but still lists the demo's two donations, so donation-3 at the
    // head of the list comes from the POST answer.
    auto history = m_game.demo("user-donations-history.json");
    history["totalDonated"] = "18.50";
    m_game.answer("GET", historyPath, history);

    runTask(m_model.donate(u"charity-coasts"_s, 100));
    EXPECT_EQ(m_game.lastBody("POST", donatePath),
              (nlohmann::json {{"charityId", "charity-coasts"}, {"coins", 100}}));
    EXPECT_EQ(historyIds(), (QStringList {u"donation-3"_s, u"donation-2"_s, u"donation-1"_s}));
    EXPECT_EQ(m_model.totalDonated(), u"18.50"_s);

    m_game.fail("POST", donatePath, 400);
    // Unlike a failed load, a refused donation reaches the caller as an exception, and the list
    // and total stay as they were.
    EXPECT_THROW(runTask(m_model.donate(u"charity-coasts"_s, 100)), APIError);
    EXPECT_EQ(historyIds().size(), 3);
    EXPECT_EQ(m_model.totalDonated(), u"18.50"_s);
}

} // namespace
