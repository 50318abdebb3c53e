#include "ViewModels/Rewards/MarketplaceScreen.h"

#include "TestSupport/QtPrinters.h"
#include "TestSupport/RunTask.h"
#include "TestSupport/ScopedTimeZone.h"
#include "ViewModels/Gamification/GameServiceOverFake.h"
#include "ViewModels/Gamification/SpendSheetStandIn.h"

#include <QAbstractItemModelTester>
#include <QLocale>
#include <QPointer>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

using namespace Qt::StringLiterals;
using TestSupport::runTask;
using TestSupport::runUntil;

namespace {

// Used both to set the fake's answers and to count requests, so they must match what the service
// sends, trailing slash included.
constexpr auto storePerksPath = "user/marketplace/perks/";
constexpr auto storePurchasePath = "user/marketplace/purchase/";
constexpr auto storeProfilePath = "user/gamification/";

// The fixed duration of 7 days is what the expected "7d access" comes from, and the cost of 60 is
// checked on each row.
PerkDefinition storePerk(const char *type, bool owned, std::optional<QString> expiresAt)
{
    return {.id = u"p"_s,
            .name = u"Perk"_s,
            .description = u"About"_s,
            .costCoins = 60,
            .perkType = QString::fromLatin1(type),
            .durationDays = 7,
            .isOwned = owned,
            .expiresAt = std::move(expiresAt)};
}

// Being owned outranks the type for the symbol: an owned insight shows the check mark, not the
// bulb. The expiry replaces the duration when the perk is owned and has a date; an expiry on an
// unowned perk is ignored.
TEST(PerkCardRowTest, SymbolAndLineFollowOwnershipTypeAndExpiry)
{
    // The day an expiry names is the moment's in the user's zone.
    const TestSupport::ScopedTimeZone utc("UTC");
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    const struct
    {
        const char *name;
        PerkDefinition perk;
        QString symbol;
        QString line;
        bool lineIsExpiry;
    } cases[] = {
            {"an insight", storePerk("insight", false, {}), u"lightbulb.fill"_s, u"7d access"_s,
             false},
            {"a boost", storePerk("boost", false, {}), u"bolt.fill"_s, u"7d access"_s, false},
            {"any other kind", storePerk("feature", false, {}), u"lock.open.fill"_s, u"7d access"_s,
             false},
            {"unowned with an expiry", storePerk("boost", false, u"2030-05-08T12:00:00Z"_s),
             u"bolt.fill"_s, u"7d access"_s, false},
            {"owned without an expiry", storePerk("boost", true, {}), u"checkmark.circle.fill"_s,
             u"7d access"_s, false},
            {"owned with an expiry", storePerk("insight", true, u"2030-05-08T12:00:00Z"_s),
             u"checkmark.circle.fill"_s, u"Expires May 8"_s, true},
    };
    for (const auto &test : cases) {
        SCOPED_TRACE(test.name);
        const auto row = PerkCardRow::from(test.perk, english);
        EXPECT_EQ(row.symbol, test.symbol);
        EXPECT_EQ(row.line, test.line);
        EXPECT_EQ(row.lineIsExpiry, test.lineIsExpiry);
        EXPECT_EQ(row.cost, 60);
    }
}

// A boost bought on this screen reads "2× Active" whatever the service reports, even with "3h
// left" at hand. Otherwise the label needs the boost to be active, and adds the time left if there
// is one. Left-over time on an inactive boost gives no label.
TEST(MarketplaceScreenRulesTest, XpBoostLabelAndShortBalance)
{
    const struct
    {
        bool boughtHere;
        bool active;
        QString remaining;
        QString label;
    } labels[] = {
            {false, false, u"3h left"_s, {}},
            {false, true, u"3h left"_s, u"2× · 3h left"_s},
            {false, true, {}, u"2× Active"_s},
            {true, false, {}, u"2× Active"_s},
            {true, true, u"3h left"_s, u"2× Active"_s},
    };
    for (const auto &test : labels)
        EXPECT_EQ(MarketplaceScreen::xpBoostLabelOf(test.boughtHere, test.active, test.remaining),
                  test.label)
                << test.boughtHere << test.active << test.remaining.toStdString();

    // Short means strictly less than the cost: 49 for 50 is short, 50 for 50 is not, and a free
    // item is within reach of an empty wallet.
    const struct
    {
        qint64 balance;
        qint64 cost;
        bool isShort;
    } balances[] = {{50, 50, false}, {49, 50, true}, {0, 0, false}, {5, 0, false}};
    for (const auto &test : balances)
        EXPECT_EQ(MarketplaceScreen::isShort(test.balance, test.cost), test.isShort)
                << test.balance << " for " << test.cost;
}

class MarketplaceScreenTest : public ::testing::Test
{
protected:
    MarketplaceScreenTest()
    {
        m_screen.appear();
        runUntil([this] { return m_screen.perks()->count() > 0 && m_screen.coins() == 85; });
    }

    // The demo wallet holds 85 coins.
    void holdCoins(qint64 coins)
    {
        // Changes just the coins of the demo profile and makes that the answer for later reads
        // too. The refresh then brings the new balance to the screen before the test goes on.
        auto profile = m_game.demo("user-gamification-profile.json");
        profile["coins"] = coins;
        m_game.answer("GET", storeProfilePath, profile);
        runTask(m_game.coins->refresh());
    }

    // The demo wallet's 85 coins buy no perk; the new level the daily check-in reaches brings
    // enough for one.
    void reachTheNextLevel()
    {
        runTask(m_game.service->completeChallenge(u"daily_checkin"_s, {}));
        // Completing the challenge changes the wallet at the service; this read brings the new
        // balance in before it is checked.
        runTask(m_game.coins->refresh());
        ASSERT_GT(m_screen.coins(), 100);
    }

    // Callers pass the number of requests made so far, which works as a starting id because the
    // fake numbers its requests from zero in order.
    std::vector<std::string> pathsSince(std::size_t first) const
    {
        std::vector<std::string> paths;
        for (const auto &request : m_game.over.fake.requests())
            if (request.id >= first)
                paths.push_back(request.method + " " + request.path);
        return paths;
    }

    GameServiceOverFake m_game;
    MarketplaceScreen m_screen {{.service = m_game.service, .coins = m_game.coins}};
    SpendSheetStandIn<MarketplaceScreen> m_sheet {m_screen};
    QAbstractItemModelTester m_tester {m_screen.perks(),
                                       QAbstractItemModelTester::FailureReportingMode::Warning};
};

// The shield costs 50, so a wallet of exactly 50 is enough and the sheet is not short.
TEST_F(MarketplaceScreenTest, APriceEqualToTheBalanceOpensTheSheetAndOneCoinShortDoesNot)
{
    holdCoins(50);
    m_screen.offerStreakShield();
    ASSERT_TRUE(m_sheet.model());
    EXPECT_EQ(m_sheet.model()->actionName(), u"Streak Shield"_s);
    EXPECT_EQ(m_sheet.model()->cost(), 50);
    EXPECT_FALSE(m_sheet.model()->isShort());
    m_sheet.model()->cancel();
    EXPECT_FALSE(m_sheet.model());

    // With 49 coins the shield and the perk are both out of reach, and the last id names no perk.
    // The count stays at the one sheet asked for above.
    holdCoins(49);
    m_screen.offerStreakShield();
    m_screen.offerPerk(u"spending_insights_7d"_s);
    m_screen.offerPerk(u"gone"_s);
    EXPECT_EQ(m_sheet.asked(), 1);
}

// One spend sheet at a time: an offer while one stands asks for none and leaves it as it is, and
// the one standing follows the balance.
TEST_F(MarketplaceScreenTest, AnOfferWhileTheSpendSheetStandsAsksForNone)
{
    holdCoins(500);
    m_screen.offerStreakShield();
    ASSERT_TRUE(m_sheet.model());
    // A QPointer turns null if the sheet is deleted, so the comparison below also catches a sheet
    // that was replaced by a new one.
    const QPointer<SpendConfirmation> first = m_sheet.model();
    m_screen.offerXpBoost();
    EXPECT_EQ(m_sheet.asked(), 1);
    EXPECT_EQ(m_sheet.model(), first);
    EXPECT_EQ(m_sheet.model()->actionName(), u"Streak Shield"_s);
    // The open sheet has to notice the drop below 50 by itself, as no new offer is made.
    holdCoins(40);
    EXPECT_TRUE(m_sheet.model()->isShort());
    m_sheet.model()->confirm();
    EXPECT_FALSE(m_sheet.model()->busy()) << "confirmed while short";
}

// The refused case comes first, while the perk is still unowned, and the bought case then offers
// the same perk again. The second pass also shows that a successful spend clears the banner the
// refusal left.
TEST_F(MarketplaceScreenTest, AConfirmedSpendBuysThenReloadsTheWalletThenClosesEvenWhenRefused)
{
    const struct
    {
        const char *name;
        bool refused;
    } cases[] = {{"refused", true}, {"bought", false}};
    // The demo's 85 coins would open no sheet for a perk.
    reachTheNextLevel();
    for (const auto &test : cases) {
        SCOPED_TRACE(test.name);
        if (test.refused)
            m_game.over.fake.script("POST", storePurchasePath,
                                    Fake::Answer::json({{"detail", "Not enough coins."}}, 400));
        m_screen.offerPerk(u"spending_insights_7d"_s);
        ASSERT_TRUE(m_sheet.model());
        // Marked after the offer and before confirm(), so that the first request listed is the
        // purchase itself.
        const auto first = m_game.over.fake.requests().size();
        m_sheet.model()->confirm();
        EXPECT_TRUE(m_sheet.model()->busy());
        // A second confirm while busy must not buy twice; the purchase counts of 1 and then 2
        // below would be higher if it did.
        m_sheet.model()->confirm();
        ASSERT_TRUE(runUntil([this] { return !m_sheet.model(); }));
        const auto paths = pathsSince(first);
        // At least two, since other reads may come between the purchase and the wallet. Just the
        // first and the last are fixed.
        ASSERT_GE(paths.size(), 2u);
        EXPECT_EQ(paths.front(), "POST user/marketplace/purchase/");
        EXPECT_EQ(paths.back(), "GET user/gamification/");
        EXPECT_EQ(m_game.sent("POST", storePurchasePath), test.refused ? 1u : 2u);
        EXPECT_EQ(m_screen.bannerMessage(), test.refused ? u"Not enough coins."_s : QString());
    }
    // Read without another wait, so the perk has to be marked as owned by the time the sheet
    // closes.
    EXPECT_TRUE(m_screen.perks()->get(1).value(u"owned"_s).toBool());
}

TEST_F(MarketplaceScreenTest, ASpendFailureShowsBeforeAnOlderListingFailure)
{
    m_game.fail("GET", storePerksPath);
    runTask(m_screen.refresh());
    // Kept as it came, so the test can tell when the same message returns without fixing its
    // wording.
    const QString listingFailure = m_screen.bannerMessage();
    ASSERT_FALSE(listingFailure.isEmpty());
    holdCoins(500);
    // A failed refresh keeps the perks listed earlier.
    EXPECT_EQ(m_screen.perks()->count(), 4);

    m_game.over.fake.script("POST", "user/gamification/xp-boost/",
                            Fake::Answer::json({{"detail", "Boost unavailable."}}, 400));
    m_screen.offerXpBoost();
    ASSERT_TRUE(m_sheet.model());
    EXPECT_EQ(m_sheet.model()->actionName(), u"XP Boost (2×)"_s);
    m_sheet.model()->confirm();
    ASSERT_TRUE(runUntil([this] { return !m_sheet.model(); }));
    // The newer spend failure covers the listing failure, which is still held behind it.
    EXPECT_EQ(m_screen.bannerMessage(), u"Boost unavailable."_s);
    EXPECT_TRUE(m_screen.xpBoostLabel().isEmpty());

    holdCoins(500);
    m_game.answer("POST", "user/gamification/xp-boost/",
                  m_game.demo("user-gamification-xp-boost.json"));
    // A successful spend drops the spend failure, so the older listing message comes back into
    // view.
    m_screen.offerXpBoost();
    ASSERT_TRUE(m_sheet.model());
    m_sheet.model()->confirm();
    ASSERT_TRUE(runUntil([this] { return !m_sheet.model(); }));
    EXPECT_EQ(m_screen.bannerMessage(), listingFailure);
    EXPECT_EQ(m_screen.xpBoostLabel(), u"2× Active"_s);
}

// Cancelling closes the sheet but does not call back a request already sent. The old spend still
// finishes and updates its label, and must not close or change the sheet opened since.
TEST_F(MarketplaceScreenTest, CancelClosesAtOnceAndTheRunningSpendLeavesALaterSheetOpen)
{
    reachTheNextLevel();
    m_game.hold("POST", "user/gamification/save-streak/",
                m_game.demo("user-gamification-streak-save.json"));
    m_screen.offerStreakShield();
    ASSERT_TRUE(m_sheet.model());
    m_sheet.model()->confirm();
    // Waits until the request is held at the fake, so that the cancel falls in the middle of a
    // running spend and not before it.
    ASSERT_TRUE(runUntil([this] { return m_game.over.fake.heldCount() == 1; }));
    m_sheet.model()->cancel();
    EXPECT_FALSE(m_sheet.model());

    m_screen.offerPerk(u"spending_insights_7d"_s);
    ASSERT_TRUE(m_sheet.model());
    // The new sheet must not take over the busy state of the spend still running behind it.
    EXPECT_FALSE(m_sheet.model()->busy());
    // Counted before the release, so that just the wallet reads which follow it end the wait
    // below.
    const auto walletReads = m_game.sent("GET", storeProfilePath);
    const auto held = m_game.over.heldRequest();
    ASSERT_TRUE(held);
    m_game.over.fake.release(*held);
    ASSERT_TRUE(runUntil([&] { return m_game.sent("GET", storeProfilePath) >= walletReads + 2; }));
    ASSERT_TRUE(runUntil([this] { return m_screen.streakShieldLabel() == u"Saved!"_s; }));
    // Checked after the shield's label has changed, when the old spend could have closed the
    // sheet; the name shows that it is still the perk's.
    ASSERT_TRUE(m_sheet.model());
    EXPECT_EQ(m_sheet.model()->actionName(), u"Spending Insights"_s);
}

} // namespace
