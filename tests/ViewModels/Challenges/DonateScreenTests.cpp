#include "ViewModels/Challenges/DonateScreen.h"

#include "Networking/APIError.h"
#include "TestSupport/QtPrinters.h"
#include "TestSupport/RunTask.h"
#include "ViewModels/Gamification/GameServiceOverFake.h"
#include "ViewModels/Gamification/SpendSheetStandIn.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <QAbstractItemModelTester>

#include <stdexcept>

using namespace Qt::StringLiterals;
using TestSupport::runTask;
using TestSupport::runUntil;

namespace DonateScreenTests {
namespace {

constexpr auto donateProfilePath = "user/gamification/";
constexpr auto donateDonationsPath = "user/donations/";

class DonateScreenTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The load runs to its end before a cause is selected by its identifier. Tests that select
        // no other cause donate to this one.
        runTask(m_screen.load());
        m_screen.select(u"charity-coasts"_s);
    }

    // Changes only the coins of the demo profile. The answer is set before the refresh, because
    // the refresh is what fetches it.
    void balanceOf(int coins)
    {
        auto profile = m_game.demo("user-gamification-profile.json");
        profile["coins"] = coins;
        m_game.answer("GET", donateProfilePath, profile);
        runTask(m_game.coins->refresh());
    }

    // Declared first because the screen is built from its service and coins. Destruction runs in
    // reverse, so the sheet goes before the screen and the screen before the fake.
    GameServiceOverFake m_game;
    DonateScreen m_screen {{.service = m_game.service, .coins = m_game.coins}};
    SpendSheetStandIn<DonateScreen> m_sheet {m_screen};
};

TEST_F(DonateScreenTest, TheAmountIsPulledInsideEveryNewBalance)
{
    QAbstractItemModelTester tester(m_screen.charities(),
                                    QAbstractItemModelTester::FailureReportingMode::Fatal);
    // 149 coins cover 100 but not 150, so the cap is 100, and with 50 also open there is a choice.
    balanceOf(149);
    EXPECT_EQ(m_screen.cap(), 100);
    EXPECT_TRUE(m_screen.offersChoice());

    balanceOf(400);
    m_screen.setCoins(300.7);
    EXPECT_EQ(m_screen.coins(), 300);
    // The amount of 300 is lowered by the balance alone: 120 coins bring it to 100, then 60 bring
    // it to 50, the one amount left.
    balanceOf(120);
    EXPECT_EQ(m_screen.coins(), 100);
    balanceOf(60);
    EXPECT_EQ(m_screen.coins(), 50);
    EXPECT_FALSE(m_screen.offersChoice());
    EXPECT_TRUE(m_screen.reachesMinimum());
    balanceOf(49);
    EXPECT_FALSE(m_screen.reachesMinimum());
    EXPECT_FALSE(m_screen.canAfford());
}

TEST_F(DonateScreenTest, ADonationAfterAFailureClearsItsMessage)
{
    balanceOf(500);
    // The failure serves one request: the second donation below succeeds with no new answer set.
    m_game.fail("POST", donateDonationsPath, 400);
    m_screen.requestDonation();
    ASSERT_TRUE(m_sheet.model());
    runTask(m_screen.donate());
    EXPECT_EQ(m_screen.error(), u"down"_s) << "the service's own sentence";
    EXPECT_FALSE(m_sheet.model());

    m_screen.requestDonation();
    ASSERT_TRUE(m_sheet.model());
    runTask(m_screen.donate());
    EXPECT_TRUE(m_screen.error().isEmpty());
    EXPECT_FALSE(m_sheet.model());
    EXPECT_EQ(m_sheet.asked(), 2);
    EXPECT_EQ(m_game.lastBody("POST", donateDonationsPath),
              (nlohmann::json {{"charityId", "charity-coasts"}, {"coins", 50}}));
}

// A cause that takes no donations this month is refused with the service's own sentence, not
// with the balance, which is enough.
// The confirmation offers the amount chosen to the cause chosen, follows the balance, asks for
// no second sheet while it stands, and while the donation runs neither Cancel nor another
// Confirm does anything.
TEST_F(DonateScreenTest, TheConfirmationStandsAloneAndHoldsWhileTheDonationRuns)
{
    balanceOf(500);
    m_screen.setCoins(150);
    m_screen.requestDonation();
    SpendConfirmation *confirmation = m_sheet.model();
    ASSERT_TRUE(confirmation);
    EXPECT_EQ(confirmation->actionName(), u"Donate to Clean Coasts"_s);
    EXPECT_EQ(confirmation->cost(), 150);
    m_screen.requestDonation();
    EXPECT_EQ(m_sheet.asked(), 1);

    // Holding the answer keeps the donation running, so that the calls below meet a busy
    // confirmation.
    m_game.hold("POST", donateDonationsPath, m_game.demo("user-donation.json"));
    confirmation->confirm();
    EXPECT_TRUE(confirmation->busy());
    confirmation->cancel();
    confirmation->confirm();
    EXPECT_EQ(m_sheet.model(), confirmation);
    // The request reaches the fake only as events run, so heldRequest may be dereferenced only
    // after this wait.
    ASSERT_TRUE(runUntil([this] { return m_game.over.fake.heldCount() == 1; }));
    m_game.over.fake.release(*m_game.over.heldRequest());
    ASSERT_TRUE(runUntil([this] { return !m_sheet.model(); }));
    // A second confirm that got through would have made this 2.
    EXPECT_EQ(m_game.sent("POST", donateDonationsPath), 1u);
}

TEST_F(DonateScreenTest, ARefusalWithCoinsEnoughSaysTheServicesReason)
{
    // No failure is set up here: the fake itself refuses this cause.
    balanceOf(186);
    m_screen.select(u"charity-pantry"_s);
    m_screen.requestDonation();
    runTask(m_screen.donate());
    EXPECT_EQ(m_screen.error(),
              u"Community Pantry is not taking donations this month. Try another charity."_s);
}

TEST(DonationFailure, NamesTheBalanceOnlyWhenItFallsShort)
{
    const auto noResponse = APIError::noResponse();
    const struct
    {
        const char *name;
        std::exception_ptr failure;
        qint64 balance;
        QString sentence;
    } cases[] = {
            {"the service's reason",
             std::make_exception_ptr(APIError::serverError(409, u"Closed."_s)), 500, u"Closed."_s},
            {"payment required", std::make_exception_ptr(APIError::serverError(402, std::nullopt)),
             500, u"Donation failed. Check your coin balance."_s},
            {"balance short, no answer", std::make_exception_ptr(noResponse), 40,
             u"Donation failed. Check your coin balance."_s},
            {"balance enough, no answer", std::make_exception_ptr(noResponse), 500,
             noResponse.errorDescription()},
            {"balance enough, anything else", std::make_exception_ptr(std::runtime_error("x")), 500,
             u"Something went wrong. Please try again."_s},
    };
    for (const auto &test : cases) {
        SCOPED_TRACE(test.name);
        // The cost is 50, so a balance of 40 falls short and 500 does not. A 402 gives the balance
        // sentence even at 500, while a 409 that brings its own sentence keeps it.
        EXPECT_EQ(DonateScreen::donationFailure(test.failure, 50, test.balance).text(),
                  test.sentence);
    }
}

TEST_F(DonateScreenTest, OnlyExactlyNoneDonatedHidesTheTotal)
{
    const struct
    {
        const char *total;
        // The total is matched as text, not as a number: "0.00" hides it, yet "0" and "0.0" show
        // it.
        bool shown;
    } cases[] = {{"0.00", false}, {"0", true}, {"0.0", true}, {"17.50", true}};
    for (const auto &item : cases) {
        SCOPED_TRACE(item.total);
        auto history = m_game.demo("user-donations-history.json");
        history["totalDonated"] = item.total;
        m_game.answer("GET", "user/donations/history/", history);
        runTask(m_screen.load());
        EXPECT_EQ(m_screen.showsTotal(), item.shown);
    }
}

} // namespace
} // namespace DonateScreenTests
