/*
 * Drives the marketplace view and its spend sheet through the view harness, with a fake client
 * answering the requests. The fixture builds one gamification service on that client and one coin
 * store on the service, then hands both to the screen, so an answer scripted at the fake travels
 * through service, store and screen and ends as text found by item name. Answers are scripted
 * before a view loads, because loading starts the requests. What arrives later is waited for, and
 * only then compared.
 */
#include "Services/ClientOverFake.h"
#include "Services/CoinStore.h"
#include "Services/GamificationService.h"
#include "TestSupport/QtPrinters.h"
#include "TestSupport/RunTask.h"
#include "ViewModels/Rewards/MarketplaceScreen.h"
#include "ViewModels/ScreenWiring.h"
#include "ViewModels/Window/PresentedSheets.h"
#include "Views/ViewHarness.h"
#include "Views/ViewTest.h"

#include <QQuickItem>
#include <QSignalSpy>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

using namespace Qt::StringLiterals;
using TestSupport::runTask;
using TestSupport::runUntil;

namespace StoreViewsTests {

// Given both as the view's own width and height and as the harness's size, so the two have to stay
// equal.
constexpr QSize storeSize {520, 720};
// The spend sheet over a window larger than it, as the store presents it.
constexpr QSize spendSheetWindowSize {440, 420};

class StoreViewsTest : public ViewTest
{
protected:
    void SetUp() override
    {
        // The base fixture is set up first; the coin store and the wiring follow, and both must be
        // in place before a test loads a view.
        ViewTest::SetUp();
        CoinStore::setShared(m_coins);
        // The lambda reads the members when it is called, so a screen made during a test works on
        // the same service and coin store that the test inspects.
        ScreenWiring<MarketplaceScreen>::install([this] {
            return MarketplaceScreen::Dependencies {.service = m_service, .coins = m_coins};
        });
    }

    void TearDown() override
    {
        // The view goes while the coin store, the service and the fake it was built over are still
        // members of a live fixture.
        m_view.clear();
        ViewTest::TearDown();
    }

    // Takes the properties by value because it adds to them. The fixed cost of 50 is what gives
    // the callers' coin counts their meaning; isShort is passed in by the caller, not worked out
    // here from coins and cost.
    QQuickItem *showSpendSheet(QVariantMap properties)
    {
        properties.insert(u"actionName"_s, u"Streak Shield"_s);
        properties.insert(u"cost"_s, 50);
        return presentSheet("SpendConfirmationSheet {}", properties, spendSheetWindowSize);
    }

    // Looks the screen up afresh on each call and gives null while no view is loaded, so a wait
    // has to test the result before using it. The screen is a descendant of the view's item and
    // does not outlive it.
    MarketplaceScreen *store() const
    {
        QQuickItem *view = m_view.find(u"store"_s);
        return view ? view->findChild<MarketplaceScreen *>() : nullptr;
    }

    // The order of these three members matters: the service is initialised from the fake's client
    // and the coin store from the service, and destruction runs the other way.
    ClientOverFake m_fake;
    std::shared_ptr<GamificationService> m_service
            = std::make_shared<GamificationService>(m_fake.client());
    std::shared_ptr<CoinStore> m_coins = std::make_shared<CoinStore>(m_service);
};

TEST_F(StoreViewsTest, TheSpendSheetWarnsWhenShortAndConfirmsOnReturnOnlyWhileIdleAndCovered)
{
    // Against the cost of 50, 50 coins are exactly enough, 49 are one short, and 80 are plenty but
    // the sheet is busy. Only the first case may confirm.
    const struct
    {
        const char *name;
        int coins;
        bool isShort;
        bool busy;
        QString confirmTitle;
        bool returnConfirms;
    } cases[] = {
            {"covered", 50, false, false, u"Confirm"_s, true},
            {"short", 49, true, false, u"Confirm"_s, false},
            {"busy", 80, false, true, u"Processing…"_s, false},
    };
    for (const auto &test : cases) {
        SCOPED_TRACE(test.name);
        QQuickItem *sheet = showSpendSheet({{u"currentCoins"_s, test.coins},
                                            {u"isShort"_s, test.isShort},
                                            {u"busy"_s, test.busy}});
        ASSERT_TRUE(sheet);
        // The sheet is held as a plain QQuickItem, which has no such signals in its C++ type, so
        // the spies connect by signature string.
        QSignalSpy confirmed(sheet, SIGNAL(confirmed()));
        QSignalSpy cancelled(sheet, SIGNAL(cancelled()));
        EXPECT_EQ(m_view.isShown(u"spend-confirmation-short"_s), test.isShort);
        EXPECT_EQ(m_view.text(u"spend-confirmation-coins"_s), u"%1 coins"_s.arg(test.coins));
        QQuickItem *confirm = m_view.find(u"spend-confirmation-confirm"_s);
        ASSERT_TRUE(confirm);
        // Only a shortage dims the button. The busy case expects full opacity although the button
        // is not interactive then.
        EXPECT_EQ(confirm->opacity(), test.isShort ? 0.5 : 1.0);
        EXPECT_EQ(confirm->property("text").toString(), test.confirmTitle);
        EXPECT_EQ(confirm->property("interactive").toBool(), !test.isShort && !test.busy);
        screenshotAll(u"spend-sheet-"_s + QString::fromLatin1(test.name));

        m_view.pressReturn();
        EXPECT_EQ(confirmed.size(), test.returnConfirms ? 1 : 0);
        m_view.click(u"spend-confirmation-cancel"_s);
        EXPECT_EQ(cancelled.size(), 1);
        // Counted again after the cancel, so a cancel that also confirmed would show up here.
        EXPECT_EQ(confirmed.size(), test.returnConfirms ? 1 : 0);
    }
}

TEST_F(StoreViewsTest, TheStoreShowsItsBalanceOffersAndPerksAndTheBoostItWasOpenedWith)
{
    QQuickItem *view = m_view.load(u"MarketplaceView"_s,
                                   {{u"width"_s, storeSize.width()},
                                    {u"height"_s, storeSize.height()},
                                    {u"boostActive"_s, true},
                                    {u"boostTimeRemaining"_s, u"3h left"_s}},
                                   storeSize);
    ASSERT_TRUE(view);
    ASSERT_TRUE(m_view.waitFor(u"store-perk-cashflow_forecast_7d"_s));
    // Perks and balance come from separate requests, so a perk on screen does not mean that the
    // coins have been read.
    ASSERT_TRUE(runUntil([this] { return m_coins->coins() == 85; }));
    m_view.settle();
    EXPECT_EQ(m_view.text(u"store-balance"_s), u"85 coins available"_s);
    EXPECT_FALSE(m_view.isShown(u"store-error"_s));

    // The cards use the same name for their price, so the lookup has to start inside one card.
    const auto price = [this](const QString &card) {
        return TestSupport::ViewHarness::findIn(m_view.find(card), u"store-card-price"_s);
    };
    ASSERT_TRUE(price(u"store-streak-shield"_s));
    EXPECT_TRUE(price(u"store-streak-shield"_s)->isEnabled());
    // With the boost active, its card hides the price and shows a line that ends in the remaining
    // time given at load.
    EXPECT_FALSE(price(u"store-xp-boost"_s)->isVisible());
    EXPECT_EQ(m_view.findIn(m_view.find(u"store-xp-boost"_s), u"store-card-active"_s)
                      ->property("text")
                      .toString(),
              u"2× · 3h left"_s);
    // The two perks stand for two states: the forecast perk has no price but an expiry line, while
    // the budget perk's price is disabled.
    EXPECT_FALSE(price(u"store-perk-cashflow_forecast_7d"_s)->isVisible());
    EXPECT_FALSE(price(u"store-perk-budget_ai_suggest_30d"_s)->isEnabled());
    EXPECT_TRUE(
            m_view.findIn(m_view.find(u"store-perk-cashflow_forecast_7d"_s), u"store-card-line"_s)
                    ->property("text")
                    .toString()
                    .startsWith(u"Expires "_s));
    screenshotAll(u"store-loaded"_s);
}

TEST_F(StoreViewsTest, AStoreWhoseListingOrWalletFailsShowsTheFailureAndNoBalanceUntilTryAgain)
{
    const struct
    {
        const char *name;
        const char *path;
        QString message;
    } cases[] = {
            {"listing", "user/marketplace/perks/",
             u"Could not load store. Press Ctrl-R to try again."_s},
            {"wallet", "user/gamification/",
             u"Could not load your coins. Press Ctrl-R to try again."_s},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // The scripted failure serves one request. The retry below gets the fake's usual answer,
        // which is why nothing is scripted again before the click.
        m_fake.fake.script("GET", c.path, Fake::Answer::json({{"detail", "down"}}, 500));
        ASSERT_TRUE(m_view.load(
                u"MarketplaceView"_s,
                {{u"width"_s, storeSize.width()}, {u"height"_s, storeSize.height()}}, storeSize));
        ASSERT_TRUE(m_view.waitFor(u"store-state-failure-retry"_s));
        EXPECT_EQ(m_view.text(u"store-state-failure-message"_s), c.message);
        EXPECT_FALSE(m_view.isShown(u"store-balance"_s)) << "no balance stated before one is read";
        screenshotAll(u"store-failed-"_s + QLatin1StringView(c.name));

        m_view.click(u"store-state-failure-retry"_s);
        ASSERT_TRUE(m_view.waitFor(u"store-perk-cashflow_forecast_7d"_s));
        EXPECT_EQ(m_view.text(u"store-balance"_s), u"85 coins available"_s);
        EXPECT_FALSE(m_view.isShown(u"store-state-failure"_s));
        m_view.clear();
        // Both cases use the fixture's one coin store. Without this, the 85 coins read by the
        // first case could still be there when the second expects no balance.
        CoinStore::clearForSignOut();
    }
}

TEST_F(StoreViewsTest, WhileTheListingLoadsTheLoaderCoversTheStore)
{
    // A held answer keeps the request open, so the loading phase lasts as long as the checks need
    // it.
    m_fake.fake.script("GET", "user/marketplace/perks/", Fake::Answer {.held = true});
    ASSERT_TRUE(m_view.load(u"MarketplaceView"_s,
                            {{u"width"_s, storeSize.width()}, {u"height"_s, storeSize.height()}},
                            storeSize));
    ASSERT_TRUE(runUntil([this] { return m_fake.fake.heldCount() == 1; }));
    m_view.settle();
    EXPECT_EQ(store()->state()->phase(), ScreenState::Phase::Loading);
    EXPECT_TRUE(m_view.isShown(u"full-screen-loader"_s));
    EXPECT_FALSE(m_view.isShown(u"store-balance"_s));
    screenshotBothSchemes(u"store-loading"_s);
}

// The store as the window presents it, with the window's sheets for its spend sheet.
constexpr auto storeWithSheetsSource = R"(
    import QtQuick
    import Pelfin
    Item {
        anchors.fill: parent
        property PresentedSheets sheets
        WindowLayout.presentedSheets: sheets

        MarketplaceView {
            anchors.fill: parent
            sheetHost: host
        }
        SheetHost { id: host }
    })";

TEST_F(StoreViewsTest, APriceOpensTheSpendSheetOverTheStoreAndConfirmingClosesItWhenRefused)
{
    // The detail text of this refusal is what the store's error has to show at the end.
    m_fake.fake.script("POST", "user/gamification/save-streak/",
                       Fake::Answer::json({{"detail", "No streak to save."}}, 400));
    PresentedSheets sheets;
    ASSERT_TRUE(m_view.loadSource(storeWithSheetsSource,
                                  {{u"sheets"_s, QVariant::fromValue(&sheets)}}, storeSize));
    ASSERT_TRUE(runUntil([this] {
        m_view.settle();
        return store() && store()->coins() == 85 && store()->perks()->count() > 0;
    }));
    // Activated before the click because the test ends by checking that keyboard focus is back on
    // the price.
    m_view.activate();
    QQuickItem *price = TestSupport::ViewHarness::findIn(m_view.find(u"store-streak-shield"_s),
                                                         u"store-card-price"_s);
    QSignalSpy asked(store(), &MarketplaceScreen::spendConfirmationRequested);
    m_view.click(price);
    ASSERT_EQ(asked.count(), 1);
    // Presented from the press's own handler, with the spend's model.
    EXPECT_EQ(m_view.presentedSheetProperties().value(u"model"_s).value<QObject *>(),
              asked.first().first().value<QObject *>());
    EXPECT_EQ(sheets.depth(), 1);
    // Called on the screen itself, not through a click, so it is the screen that has to turn down
    // a second request and not the sheet lying over the button.
    store()->offerStreakShield();
    EXPECT_EQ(asked.count(), 1) << "a second sheet asked for while the first stands";
    ASSERT_TRUE(m_view.waitFor(u"spend-confirmation"_s));
    EXPECT_EQ(sheets.depth(), 1);
    EXPECT_EQ(m_view.text(u"spend-confirmation-name"_s), u"Streak Shield"_s);
    screenshotBothSchemes(u"store-spend-sheet"_s);

    m_view.click(u"spend-confirmation-confirm"_s);
    ASSERT_TRUE(runUntil([this] {
        m_view.settle();
        return !m_view.find(u"spend-confirmation"_s);
    }));
    EXPECT_TRUE(m_view.isShown(u"store-error"_s));
    EXPECT_EQ(m_view.find(u"store-error"_s)->property("message").toString(),
              u"No streak to save."_s);
    EXPECT_TRUE(store()->streakShieldLabel().isEmpty());
    EXPECT_TRUE(price->hasActiveFocus());
}

} // namespace StoreViewsTests
