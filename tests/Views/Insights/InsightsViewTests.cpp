/*
 * Runs the whole insights screen in a navigation stack with a sheet host, over a fake service and
 * a stopped clock, and checks what appears as answers arrive, fail or are held back. SetUp wires
 * the screens' dependencies first; a test then scripts the service, calls show() and works the
 * screen by clicks and keys. The tests read the view's items, the screen's own model, the shared
 * router and the log of requests, so they can tell a wrong figure from a needless reload. Because
 * cards are built in pieces after the answers land, most checks wait for a condition instead of
 * reading at once.
 */
#include "Views/ViewTest.h"

#include "Models/GamificationProfile.h"
#include "Models/TransactionChanges.h"
#include "Platform/UserDefaults.h"
#include "Services/AdvanceService.h"
#include "Services/BankingService.h"
#include "Services/ClientOverFake.h"
#include "Services/CoinStore.h"
#include "Services/CurrencyStore.h"
#include "Services/FeatureFlagService.h"
#include "Services/FeatureFlagStore.h"
#include "Services/OffboardedStore.h"
#include "Services/TagService.h"
#include "Services/TaxService.h"
#include "Services/UserService.h"
#include "TestSupport/HomeStores.h"
#include "TestSupport/RunTask.h"
#include "TestSupport/SignedInClient.h"
#include "TestSupport/StoppedClock.h"
#include "ViewModels/App/TabRouter.h"
#include "ViewModels/Components/DayClock.h"
#include "ViewModels/Insights/CategoryTransactionsScreen.h"
#include "ViewModels/Insights/InsightsScreen.h"
#include "ViewModels/Insights/InsightsViewModel.h"
#include "ViewModels/Insights/SafeToSpendBreakdownScreen.h"
#include "ViewModels/ScreenWiring.h"
#include "ViewModels/Tags/TagTotalsScreen.h"

#include <QAccessible>
#include <QQuickItem>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <memory>
#include <optional>

using namespace Qt::StringLiterals;
using TestSupport::runTask;
using TestSupport::runUntil;

namespace InsightsViewTests {

constexpr auto forecastPath = "bank/cashflow/forecast/";

// The insights screen over the fake service's demo data, in a navigation stack of its own.
class InsightsViewTest : public ViewTest
{
protected:
    // The wiring must be in place before show(), since the screens ask for their dependencies when
    // they are made. The stores come first, because the wiring reads shared stores while it is
    // being installed.
    void SetUp() override
    {
        ViewTest::SetUp();
        m_stores = std::make_unique<TestSupport::HomeStores>(m_server.client());
        m_flags = std::make_shared<FeatureFlagStore>(FeatureFlagService(m_server.client()),
                                                     UserDefaults::standard(),
                                                     [](const AnalyticsSignal &) {});
        // The dependencies are built once, in the capture, and each later call returns a copy of
        // them. Screens made in one test therefore share the same services, flags and router,
        // which is what lets a test refresh m_flags or read m_router and see the screen's own
        // state.
        ScreenWiring<InsightsScreen>::install(
                [dependencies = InsightsScreen::Dependencies {
                         .client = &m_server.client(),
                         .advance = std::make_shared<AdvanceService>(m_server.client()),
                         .coins = CoinStore::shared(),
                         .flags = m_flags,
                         .router = m_router,
                         .offboarded = OffboardedStore::shared(),
                         .changes = std::make_shared<TransactionChanges>(),
                         .currencies
                         = CurrencyStore::create(std::make_shared<UserService>(m_server.client())),
                         .tax = std::make_shared<TaxService>(m_server.client()),
                         .safeToSpend = std::make_shared<BankingService>(m_server.client())}] {
                    return dependencies;
                });
        ScreenWiring<TagTotalsScreen>::install(
                [dependencies = TagSummaryViewModel::Dependencies {
                         .service = std::make_shared<TagService>(m_server.client())}] {
                    return dependencies;
                });
        // Here the dependencies are built at each call instead, so the currency store is the one
        // shared at that moment. The function holds this fixture's address and may only run while
        // the fixture lives.
        ScreenWiring<CategoryTransactionsScreen>::install([this] {
            return CategoryTransactionsScreen::Dependencies {
                    .fetch = CategoryTransactionsScreen::fetchOver(
                            std::make_shared<BankingService>(m_server.client())),
                    .currencies = CurrencyStore::shared(),
                    .today = [] {
                        // Asked for at each call rather than stored, so the day follows the clock
                        // the test has set.
                        return DayClock::shared()->today();
                    }};
        });
        ScreenWiring<SafeToSpendBreakdownScreen>::install([this] {
            return SafeToSpendBreakdownScreen::Dependencies {
                    std::make_shared<BankingService>(m_server.client())};
        });
    }

    void TearDown() override
    {
        // The screens go first, since they still use the stores and the client; the stores are
        // released next, and the base tears down last.
        m_view.clear();
        m_stores.reset();
        ViewTest::TearDown();
    }

    // The screen once its first load has ended, unless `settled` is false.
    QQuickItem *show(bool settled = true)
    {
        // The view needs the three things around it that it is given by property: the stack to
        // push screens on, a row for its toolbar and a host for its sheets. The window is 2400
        // tall so that many cards fit without scrolling.
        QQuickItem *root = m_view.loadSource(R"(
            import QtQuick
            import QtQuick.Controls
            import Pelfin
            Item {
                anchors.fill: parent
                Row {
                    id: toolbarRow
                    anchors.right: parent.right
                    height: 44
                }
                ScreenStack {
                    id: stack
                    anchors.fill: parent
                    anchors.topMargin: 44
                    initialItem: InsightsView {
                        navigation: stack
                        toolbar: toolbarRow
                        sheetHost: sheets
                    }
                }
                SheetHost {
                    id: sheets
                }
            })",
                                             {}, QSize(720, 2400));
        // Waits for the view to exist and then for its model to stop loading. The result of the
        // wait is not checked here, as ASSERT needs a function returning void; tests judge by what
        // is shown. Pass false when an answer is held, or this would wait for a load that cannot
        // end.
        if (root && settled)
            runUntil([&] { return screen() && !screen()->vm()->isLoading(); });
        m_view.settle();
        return root;
    }

    // Finds the screen object under the view by its type. It is null until the view exists, so
    // conditions polled during loading have to test it before use.
    InsightsScreen *screen() const
    {
        QQuickItem *view = m_view.find(u"insights"_s);
        return view ? view->findChild<InsightsScreen *>() : nullptr;
    }

    // Puts the perks straight into the shared coin store, as if a profile had arrived, without a
    // request. The ticket is taken from the store just before it is handed back with the profile.
    // The wait makes sure the perks are held before the view is laid out and read.
    void holdPerks(const QStringList &perks)
    {
        GamificationProfile wallet;
        wallet.entitlements = perks;
        const auto coins = CoinStore::shared();
        coins->applyProfile(wallet, coins->ticket());
        ASSERT_TRUE(runUntil([&] { return coins->entitlements() == perks; }));
        m_view.settle();
    }

    // Gives an empty string when there is no such item, so a comparison fails with a readable
    // message instead of a crash. It also means an expectation of emptiness cannot tell a missing
    // item from an empty one.
    QString text(const QString &name) const
    {
        QQuickItem *item = m_view.find(name);
        return item ? item->property("text").toString() : QString();
    }

    // The screens' days are the service's: the drill-down's last days hold the demo's purchases.
    const TestSupport::StoppedClock m_clock {TestSupport::ordinaryAfternoon};
    // Declared after m_clock because it is built from the clock's time, and members are
    // initialised in order of declaration. It comes before m_stores, which uses its client and is
    // destroyed first.
    ClientOverFake m_server {u"access"_s, m_clock.serviceTime()};
    std::unique_ptr<TestSupport::HomeStores> m_stores;
    std::shared_ptr<FeatureFlagStore> m_flags;
    // Kept by the test as well as handed to the screen, so that a test can read whether the
    // breakdown is meant to be open.
    std::shared_ptr<TabRouter> m_router = std::make_shared<TabRouter>();
};

TEST_F(InsightsViewTest, TheLoaderCoversTheFirstLoadThenTheDemoCardsShowLocked)
{
    // Every forecast read is held, those the screenshots' switches of language ask again too.
    m_server.fake.script("GET", forecastPath, Fake::Answer {.held = true},
                         FakeService::Repeat::Always);
    ASSERT_TRUE(show(false));
    // The loader is checked only once the forecast request is known to be held. From then on the
    // load cannot finish until the release below.
    ASSERT_TRUE(runUntil([&] { return m_server.fake.heldCount() == 1; }));
    m_view.settle();
    EXPECT_TRUE(m_view.isShown(u"full-screen-loader"_s));
    EXPECT_FALSE(m_view.isShown(u"insights-scroll"_s));
    screenshotAll(u"InsightsView-loading"_s);

    // The held forecast gets no answer: the screen shows what came without it.
    for (const auto id : m_server.fake.heldRequests())
        m_server.fake.release(id);
    // The load has to end although the forecast brought nothing: the forecast and health cards say
    // they are unavailable, while income, which was answered, still shows.
    ASSERT_TRUE(runUntil([&] { return !screen()->vm()->isLoading(); }));
    m_view.settle();
    EXPECT_FALSE(m_view.isShown(u"full-screen-loader"_s));
    EXPECT_TRUE(m_view.isShown(u"forecast-unavailable-card"_s));
    EXPECT_TRUE(m_view.isShown(u"health-unavailable"_s));
    EXPECT_TRUE(m_view.isShown(u"income-card"_s));
    EXPECT_TRUE(m_view.isShown(u"recurring-expenses-link"_s));
}

// The cards of figures are not made with the screen, nor in the pass their answers land in: once
// the answers are in, they are made a piece at a time between frames, as the window builds them,
// and each is drawn once it is whole.
TEST_F(InsightsViewTest, TheCardsAreMadeAPieceAtATimeOnceTheAnswersAreIn)
{
    // The cards' object names; the list below holds the names the model uses for the same cells,
    // in the same order.
    const QStringList cards {
            u"money-moment-card"_s,     u"safe-to-spend-card"_s, u"subscription-radar-card"_s,
            u"financial-health-card"_s, u"income-card"_s,        u"cash-position-card"_s,
            u"locked-spending-card"_s};
    const QStringList cells {u"MoneyMoment"_s,     u"SafeToSpend"_s, u"SubscriptionRadar"_s,
                             u"FinancialHealth"_s, u"Income"_s,      u"CashPosition"_s,
                             u"LockedSpending"_s};
    const char *const paths[]
            = {"advance/offer/", "bank/income/insights/", forecastPath, "bank/insights/daily/"};
    for (const char *path : paths) {
        // Copies the route's usual answer and only marks it held, so the release later delivers
        // the demo data rather than an empty body.
        Fake::Answer answer = *m_server.fake.routeAnswer("GET", path);
        answer.held = true;
        m_server.fake.script("GET", path, answer);
    }
    QQuickItem *root = show(false);
    ASSERT_TRUE(root);
    // One held request for each path. Only then has the whole first load been asked for with
    // nothing answered.
    ASSERT_TRUE(runUntil([&] { return m_server.fake.heldCount() == 4; }));
    // Looked for without building what waits to be built, as find() would.
    const auto made = [&] {
        // Counts the cards that exist at all, shown or not.
        qsizetype count = 0;
        for (const QString &card : cards)
            count += root->findChild<QQuickItem *>(card) != nullptr;
        return count;
    };
    EXPECT_EQ(made(), 0) << "made with the screen, before any answer";
    const auto *insights = root->findChild<InsightsScreen *>();
    ASSERT_TRUE(insights);
    for (const auto held : m_server.fake.heldRequests())
        m_server.fake.release(held);
    // Waits on the model, not on items: the cards area is chosen and each expected cell is listed.
    // That marks the moment the answers have landed, before any card has been built.
    ASSERT_TRUE(runUntil([&] {
        return insights->area() == InsightsScreen::Area::Cards
                && std::ranges::all_of(cells, [&](const QString &cell) {
                       return insights->shownCells().contains(cell);
                   });
    }));
    EXPECT_EQ(made(), 0) << "made in the pass the answers landed in";

    // Each card's file is read in the background too, before its build starts.
    int piecesThatMadeCards = 0;
    qsizetype before = 0;
    // Each turn builds one piece and counts the cards again. A piece that completes several cards
    // adds one to the tally, and a piece that completes none adds nothing.
    ASSERT_TRUE(runUntil([&] {
        m_view.buildPiece();
        const qsizetype now = made();
        piecesThatMadeCards += now > before;
        before = now;
        return now == cards.size();
    }));
    // If all seven cards appeared in one turn the tally would be 1, which is the long pause this
    // test guards against.
    EXPECT_GT(piecesThatMadeCards, 1) << "every card made in one piece";
    m_view.settle();
    for (const QString &card : cards)
        EXPECT_TRUE(m_view.isShown(card)) << card.toStdString();
}

TEST_F(InsightsViewTest, TheDailyCardsShowTheDemoInsightsAndTheFigureOpensTheBreakdown)
{
    ASSERT_TRUE(show());
    const DailyInsightCards *daily = screen()->daily();
    ASSERT_TRUE(m_view.isShown(u"money-moment-card"_s));
    // Checked for being non-empty first, since two empty strings would also pass the comparison
    // below.
    EXPECT_FALSE(daily->momentTitle().isEmpty());
    EXPECT_EQ(text(u"money-moment-title"_s), daily->momentTitle());
    EXPECT_EQ(text(u"money-moment-body"_s), daily->momentBody());
    ASSERT_TRUE(m_view.isShown(u"safe-to-spend-card"_s));
    EXPECT_EQ(text(u"safe-to-spend-amount"_s), daily->perDayText());
    ASSERT_TRUE(m_view.isShown(u"subscription-radar-card"_s));
    EXPECT_EQ(text(u"radar-monthly"_s), daily->radarMonthly());
    EXPECT_EQ(text(u"radar-annual"_s), daily->radarAnnual());
    screenshotAll(u"InsightsView-daily"_s);

    // The click sets a flag on the router, and the sheet follows from it; the flag is checked
    // again at the end, when Done must have cleared it.
    m_view.click(u"safe-to-spend-figure"_s);
    EXPECT_TRUE(m_router->showSafeToSpendBreakdown());

    // The breakdown's buffer opens the settings over it.
    ASSERT_TRUE(m_view.waitFor(u"safe-to-spend-breakdown"_s));
    ASSERT_TRUE(runUntil([&] { return m_view.isShown(u"breakdown-buffer-button"_s); }));
    screenshotAll(u"InsightsView-breakdown-sheet"_s);
    m_view.click(u"breakdown-buffer-button"_s);
    ASSERT_TRUE(m_view.waitFor(u"safe-to-spend-settings"_s));
    // Two sheets are open now and each may have a close button of the same name, so the button is
    // looked up inside the second sheet. Closing that one leaves the breakdown open for its own
    // Done button.
    m_view.click(
            TestSupport::ViewHarness::findIn(m_view.find(u"sheet-2"_s), u"sheet-close-button"_s));
    m_view.click(u"breakdown-done"_s);
    EXPECT_FALSE(m_router->showSafeToSpendBreakdown());
}

// What a screen reader hears of the insights' figures with the demo data, each with what it is.
TEST_F(InsightsViewTest, AScreenReaderHearsEveryFigureWithItsLabel)
{
    ASSERT_TRUE(show());
    // The balance belongs to a card that may be built after the first load ends, so it is awaited
    // before everything heard is collected.
    ASSERT_TRUE(m_view.waitFor(u"cash-now-total"_s));
    // Each entry pairs an object name with a pattern for its spoken text. The amounts are matched
    // by shape, such as a dollar sign, digits and two decimals, so the test does not depend on the
    // demo's exact figures.
    m_view.expectHeard({
            {"insight-card-title", ".+"},
            {"safe-to-spend-figure", R"(Safe to spend today, \$[0-9,]+\.[0-9]{2}\..+)"},
            {"radar-monthly", R"(\$[0-9,]+\.[0-9]{2}/mo)"},
            {"income-total", R"(Est\. Total Net Pay, \$[0-9,]+\.[0-9]{2})"},
            {"confidence-meter", R"(Confidence, [0-9]+%)"},
            {"cash-now-total", R"(Balance Now, \$[0-9,]+\.[0-9]{2})"},
            {"account-balance-row", R"(.+, .+, -?\$[0-9,]+\.[0-9]{2})"},
            {"cash-flow-total", R"((Coming In|Going Out), \$[0-9,]+\.[0-9]{2})"},
    });
    EXPECT_EQ(QAccessible::queryAccessibleInterface(m_view.find(u"insight-card-title"_s))->role(),
              QAccessible::Heading);
    // Nothing may be read out twice, for instance once by a card and again by a text inside it,
    // and no control may lack a name.
    EXPECT_EQ(m_view.heardTwice(), QStringList());
    EXPECT_EQ(m_view.unnamedControls(), QStringList());
}

// The card's two ways in are one stop for Tab each, and Return opens each.
TEST_F(InsightsViewTest, TheSafeToSpendCardsWaysInTakeOneTabEach)
{
    ASSERT_TRUE(show());
    m_view.activate();
    QQuickItem *settings = m_view.find(u"safe-to-spend-settings-button"_s);
    QQuickItem *figure = m_view.find(u"safe-to-spend-figure"_s);
    ASSERT_TRUE(settings && figure);
    // Focus is set with the Tab reason so that it counts as keyboard focus. One Tab must then
    // reach the figure, and one Backtab must lead back, with no stop in between.
    settings->forceActiveFocus(Qt::TabFocusReason);
    m_view.press(Qt::Key_Tab);
    EXPECT_TRUE(figure->hasActiveFocus());
    m_view.press(Qt::Key_Backtab);
    EXPECT_TRUE(settings->hasActiveFocus());

    m_view.press(Qt::Key_Return);
    ASSERT_TRUE(m_view.waitFor(u"safe-to-spend-settings"_s));
    m_view.click(u"sheet-close-button"_s);
    // The closing sheet has to be gone before the figure is focused, otherwise Return could still
    // go to the sheet.
    ASSERT_TRUE(runUntil([&] { return !m_view.find(u"safe-to-spend-settings"_s); }));
    figure->forceActiveFocus(Qt::TabFocusReason);
    m_view.press(Qt::Key_Return);
    EXPECT_TRUE(m_router->showSafeToSpendBreakdown());
}

// The breakdown gives the keyboard back to the figure that opened it, though closing it reloads
// the card it stands on: opened by the keyboard, with the ring; opened by a click after the store
// was opened and closed from its unlock button, without one, and not to that button.
TEST_F(InsightsViewTest, ClosingTheBreakdownGivesTheKeyboardBackToTheFigure)
{
    ASSERT_TRUE(show());
    m_view.activate();
    QQuickItem *figure = m_view.find(u"safe-to-spend-figure"_s);
    ASSERT_TRUE(figure);
    // Each way holds the steps that open the breakdown and the controls expected to wear a focus
    // ring after it closes. The first expects a ring on the figure, the second an empty list.
    const struct
    {
        const char *way;
        std::function<void()> open;
        QStringList ringed;
    } ways[] = {
            {"by the keyboard",
             [&] {
                 m_view.find(u"safe-to-spend-settings-button"_s)
                         ->forceActiveFocus(Qt::TabFocusReason);
                 m_view.press(Qt::Key_Tab);
                 ASSERT_TRUE(figure->hasActiveFocus());
                 m_view.press(Qt::Key_Return);
             },
             {u"safe-to-spend-figure"_s}},
            {"by a click after the store",
             [&] {
                 m_view.scrollTo(m_view.find(u"locked-feature-unlock"_s));
                 m_view.click(u"locked-feature-unlock"_s);
                 ASSERT_TRUE(m_view.waitFor(u"store"_s));
                 m_view.press(Qt::Key_Escape);
                 ASSERT_TRUE(runUntil([&] { return !m_view.find(u"store"_s); }));
                 m_view.scrollTo(figure);
                 m_view.click(figure);
             },
             {}},
    };
    for (const auto &way : ways) {
        SCOPED_TRACE(way.way);
        // An ASSERT that fails inside open() leaves only that function, not the test, so the wait
        // that follows is what stops a way that did not open the sheet.
        way.open();
        ASSERT_TRUE(m_view.waitFor(u"safe-to-spend-breakdown"_s));
        ASSERT_TRUE(runUntil([&] { return m_view.isShown(u"breakdown-done"_s); }));
        // Taken before Escape, so that any higher count afterwards means closing has started the
        // reload. Focus is examined only after that, since the reload is what could take it away.
        const auto readsBefore = m_server.fake.requests().size();
        m_view.press(Qt::Key_Escape);
        ASSERT_TRUE(runUntil([&] { return !m_view.find(u"safe-to-spend-breakdown"_s); }));
        ASSERT_TRUE(runUntil([&] { return m_server.fake.requests().size() > readsBefore; }));
        m_view.settle();
        const QQuickItem *focused = m_view.window().activeFocusItem();
        // Compares the item itself, not its name: the figure found at the start must still be the
        // one in the window, so the reload may not replace it.
        EXPECT_EQ(focused, figure) << (focused ? focused->objectName().toStdString() : "none");
        EXPECT_EQ(m_view.ringedControls(), way.ringed);
    }
}

TEST_F(InsightsViewTest, TheCardSettingsIconOpensOnlyTheSettingsAndCancelReloadsNothing)
{
    ASSERT_TRUE(show());
    const auto dailyLoads = m_server.fake.requestCount("GET", "bank/insights/daily/");
    m_view.click(u"safe-to-spend-settings-button"_s);
    // Read straight after the click, without waiting, to show that the form is handed over by the
    // press itself. The sheet that appears later must hold the same object, not a second form.
    const QVariant model = m_view.presentedSheetProperties().value(u"model"_s);
    ASSERT_TRUE(model.value<QObject *>()) << "presented by the press with its form";
    ASSERT_TRUE(m_view.waitFor(u"safe-to-spend-settings"_s));
    EXPECT_EQ(m_view.find(u"safe-to-spend-settings"_s)->property("model").value<QObject *>(),
              model.value<QObject *>());
    EXPECT_FALSE(m_router->showSafeToSpendBreakdown());
    EXPECT_EQ(m_view.find(u"safe-to-spend-settings"_s)
                      ->property("form")
                      .value<QObject *>()
                      ->property("currency")
                      .toString(),
              u"AUD"_s);
    screenshotAll(u"InsightsView-card-settings"_s);
    // The switches of language asked for the insights again: the count starts once they came.
    ASSERT_TRUE(runUntil([&] { return !screen()->vm()->isRefreshing(); }));
    // Counted anew, because the screenshots' changes of language have caused loads of their own.
    // Comparing with the first count would blame those on the cancel.
    const auto dailyLoadsAfterSwitches = m_server.fake.requestCount("GET", "bank/insights/daily/");
    EXPECT_GT(dailyLoadsAfterSwitches, dailyLoads);
    m_view.click(u"sheet-close-button"_s);
    EXPECT_FALSE(m_view.find(u"safe-to-spend-settings"_s));
    // Cancel may neither load the insights again nor send the settings.
    EXPECT_EQ(m_server.fake.requestCount("GET", "bank/insights/daily/"), dailyLoadsAfterSwitches);
    EXPECT_EQ(m_server.fake.requestCount("PUT", "bank/insights/safe-to-spend/settings/"), 0u);
}

TEST_F(InsightsViewTest, ADoubleClickOnTheCardSettingsSaveSendsThemOnce)
{
    constexpr auto settingsPath = "bank/insights/safe-to-spend/settings/";
    ASSERT_TRUE(show());
    m_view.click(u"safe-to-spend-settings-button"_s);
    ASSERT_TRUE(m_view.waitFor(u"safe-to-spend-settings"_s));
    // The daily insights the save reloads are held, so that the settings are saved and the sheet
    // is still open when the second click comes.
    m_server.holdNext("GET", "bank/insights/daily/");
    QQuickItem *save = m_view.find(u"safe-to-spend-settings-save"_s);
    std::optional<Fake::RequestId> reload;
    // The function runs between the two clicks. It waits for the reload that follows the save,
    // then settles the view, so the second click meets the state a quick user would find.
    m_view.doubleClick(save, [&] {
        reload = m_server.heldRequest();
        m_view.settle();
    });
    // Empty if no reload came, in which case the second click was not tested against a finished
    // save.
    ASSERT_TRUE(reload);
    EXPECT_EQ(m_server.fake.requestCount("PUT", settingsPath), 1u);
    EXPECT_FALSE(save->isEnabled()) << "until the sheet has closed";
    screenshotAll(u"InsightsView-card-settings-saving"_s);

    m_server.fake.release(*reload);
    // Counted once more after the sheet has gone, so a second save sent late, on release of the
    // reload, would be caught as well.
    ASSERT_TRUE(runUntil([&] { return !m_view.find(u"safe-to-spend-settings"_s); }));
    EXPECT_EQ(m_server.fake.requestCount("PUT", settingsPath), 1u);
}

// Return in the buffer, the form's last field, saves as the Save button does.
TEST_F(InsightsViewTest, ReturnInTheCardSettingsBufferSavesThem)
{
    ASSERT_TRUE(show());
    // The window has to be active for the keys to reach the field that is typed in.
    m_view.activate();
    m_view.click(u"safe-to-spend-settings-button"_s);
    ASSERT_TRUE(m_view.waitFor(u"safe-to-spend-settings"_s));
    m_view.type(u"safe-to-spend-buffer"_s, u"25"_s);
    m_view.pressReturn();
    ASSERT_TRUE(runUntil([&] { return !m_view.find(u"safe-to-spend-settings"_s); }));
    // Exactly one save: Return must not both submit the form and press its button.
    EXPECT_EQ(m_server.fake.requestCount("PUT", "bank/insights/safe-to-spend/settings/"), 1u);
}

TEST_F(InsightsViewTest, TheDrillDownAsksForItsLabelAsItIsAndShowsWhatCame)
{
    // An empty group stands for the demo's first category, looked up below. The other label holds
    // a space, an ampersand and a plus sign, which all have a meaning in a query string and would
    // arrive changed or cut short if they were not escaped.
    const struct
    {
        const char *name;
        QString group;
        std::optional<Fake::Answer> answer;
        QString shown;
    } cases[] = {
            {"the demo category", {}, std::nullopt, u"category-transactions-list"_s},
            {"a label of no transactions", u"Food & Drink+Co"_s, std::nullopt,
             u"category-transactions-empty"_s},
            {"a failed load", u"Food & Drink+Co"_s, Fake::Answer::json({{"detail", "down"}}, 500),
             u"category-transactions-error"_s},
    };
    auto forecast = nlohmann::json::parse(m_server.fake.routeAnswer("GET", forecastPath)->body);
    const QString demoGroup = QString::fromStdString(
            forecast["expenseBreakdown"]["categories"][0]["label"].get<std::string>());
    for (const auto &test : cases) {
        SCOPED_TRACE(test.name);
        const QString group = test.group.isEmpty() ? demoGroup : test.group;
        if (test.answer)
            m_server.fake.script("GET", "bank/transactions/", *test.answer);
        // Taken for each case, because the earlier cases have sent requests to the same path.
        const auto before = m_server.fake.requestCount("GET", "bank/transactions/");
        ASSERT_TRUE(m_view.loadSource(R"(
            import QtQuick
            import Pelfin
            Item {
                id: host
                required property string group
                anchors.fill: parent
                CategoryTransactionsView {
                    anchors.fill: parent
                    group: host.group
                    periodDays: 30
                    total: 84.5
                }
            })",
                                      {{u"group"_s, group}}, QSize(560, 900)));
        ASSERT_TRUE(runUntil([&] { return m_view.isShown(test.shown); }));
        m_view.settle();
        const auto sent = m_server.fake.requestsTo("GET", "bank/transactions/");
        // Exactly one request per opening; the last one recorded is then this case's own, and its
        // query is the one examined.
        ASSERT_EQ(sent.size(), before + 1);
        const auto &query = sent.back().query;
        // Returns the value of the first parameter with that name, or a null string when it was
        // not sent, so a missing parameter fails the comparison.
        const auto item = [&](const std::string &name) {
            for (const auto &[key, value] : query) {
                if (key == name)
                    return QString::fromStdString(value);
            }
            return QString();
        };
        EXPECT_EQ(item("group"), group);
        EXPECT_EQ(item("transaction_type"), u"debit"_s);
        // The range ends on the stopped clock's day, not the real one, so the expectation holds
        // whenever the test runs.
        EXPECT_EQ(item("to_date"), m_clock.today().toString(Qt::ISODate));
        screenshotAll(u"CategoryTransactionsView-"_s
                      + QString::fromLatin1(test.name).replace(u' ', u'-'));
    }
}

TEST_F(InsightsViewTest, PerksUnlockTheForecastAndSpendingCardsInPlace)
{
    auto profile = m_server.fake.demo("user-gamification-profile.json");
    // An account without perks, so that both the forecast and the spending cards begin locked.
    profile["entitlements"] = nlohmann::json::array();
    m_server.fake.script("GET", "user/gamification/", Fake::Answer::json(profile));
    ASSERT_TRUE(show());
    // The locked cards stand for the answer, not for the request reaching the service.
    ASSERT_TRUE(m_view.waitFor(u"locked-forecast-card"_s));
    m_view.settle();
    EXPECT_EQ(m_server.fake.requestCount("GET", "user/gamification/"), 1);
    EXPECT_TRUE(m_view.isShown(u"financial-health-card"_s));
    EXPECT_TRUE(m_view.isShown(u"health-gauge"_s));
    EXPECT_TRUE(m_view.isShown(u"cash-position-card"_s));
    EXPECT_TRUE(m_view.isShown(u"locked-forecast-card"_s));
    EXPECT_TRUE(m_view.isShown(u"locked-spending-card"_s));
    EXPECT_FALSE(m_view.isShown(u"next-30-days-card"_s));
    EXPECT_FALSE(text(u"income-total"_s).isEmpty());
    screenshotAll(u"InsightsView-locked"_s);

    // The count of requests is kept to show that unlocking uses the data already loaded: it must
    // be the same after the perks arrive.
    const auto requests = m_server.fake.requests().size();
    holdPerks({QString::fromLatin1(InsightsScreen::forecastPerk),
               QString::fromLatin1(InsightsScreen::spendingPerk)});
    EXPECT_FALSE(m_view.isShown(u"locked-forecast-card"_s));
    EXPECT_TRUE(m_view.isShown(u"next-30-days-card"_s));
    EXPECT_EQ(m_server.fake.requests().size(), requests);
    screenshotAll(u"InsightsView-unlocked"_s);

    // The categories the demo spent in over the last weeks, however many today's window holds:
    // five, then all of them at a click.
    const auto categories
            = int(nlohmann::json::parse(m_server.fake.routeAnswer("GET", forecastPath)->body)
                          .at("expenseBreakdown")
                          .at("categories")
                          .size());
    // With five categories or fewer the list would have nothing to expand, and the checks of the
    // toggle would prove nothing.
    ASSERT_GT(categories, 5);
    ASSERT_TRUE(m_view.isShown(u"spending-breakdown-card"_s));
    EXPECT_EQ(screen()->categoryRows()->rowCount(), 5);
    EXPECT_EQ(text(u"category-toggle"_s), u"See all %1 categories"_s.arg(categories));
    m_view.click(u"category-toggle"_s);
    m_view.settle();
    EXPECT_EQ(screen()->categoryRows()->rowCount(), categories);
    EXPECT_EQ(text(u"category-toggle"_s), u"Show less"_s);

    // A category opens its transactions for its own label and amount.
    m_view.click(u"spending-category"_s);
    ASSERT_TRUE(runUntil([&] { return m_view.isShown(u"category-transactions"_s); }));
    // Compared with the destination of row 0, as the click lands on the first category found.
    EXPECT_EQ(m_view.find(u"category-transactions"_s)->property("group").toString(),
              screen()->categoryDestination(0).value(u"group"_s).toString());
}

// A figure shows only once it is received: while the insights are on their way the loader stands
// in, a load that brought nothing says so with a way to try again (never as cards that say there
// is no income or forecast yet), and an answer received empty shows its cards.
TEST_F(InsightsViewTest, NoCardShowsBeforeAnAnswerIsReceived)
{
    const char *const paths[]
            = {"advance/offer/", "bank/income/insights/", forecastPath, "bank/insights/daily/"};
    // The first three answers go to all four paths. The last one is for income alone, and the
    // other paths fail with it, so an empty list is told apart from no answer at all.
    const struct
    {
        const char *name;
        Fake::Answer answer;
        const char16_t *shown;
    } cases[] = {
            {"held", Fake::Answer {.held = true}, u"full-screen-loader"},
            {"a server error", Fake::Answer::json({{"detail", "down"}}, 500), u"insights-failed"},
            {"garbage", Fake::Answer {.body = "<html>Bad gateway</html>"}, u"insights-failed"},
            {"no income received", Fake::Answer::json(nlohmann::json::array()),
             u"income-unavailable"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Worked out from the expected item rather than kept as a column: only the case ending in
        // income-unavailable is the one where something was received.
        const bool incomesOnly = QString::fromUtf16(c.shown) == u"income-unavailable"_s;
        for (const char *path : paths) {
            m_server.fake.script("GET", path,
                                 incomesOnly && path != paths[1]
                                         ? Fake::Answer::json({{"detail", "down"}}, 500)
                                         : c.answer);
        }
        // The held case cannot wait for the load to end, so it waits for the four held requests
        // instead.
        ASSERT_TRUE(show(!c.answer.held));
        if (c.answer.held) {
            ASSERT_TRUE(runUntil([&] { return m_server.fake.heldCount() == 4; }));
        }
        m_view.settle();
        EXPECT_TRUE(m_view.isShown(QString::fromUtf16(c.shown)));
        // One received answer, even an empty one, is enough to show the cards; with none, the
        // cards stay away.
        EXPECT_EQ(m_view.isShown(u"insights-cards"_s), incomesOnly);
        if (!incomesOnly) {
            // Looks through every visible text for an amount or an invitation to connect a bank,
            // as either would claim something no answer has said.
            for (const QString &text : m_view.shownTexts())
                EXPECT_FALSE(text.contains(u"$"_s) || text.contains(u"Connect your bank"_s))
                        << text.toStdString();
        }
        if (QString::fromUtf16(c.shown) == u"insights-failed"_s) {
            EXPECT_EQ(m_view.text(u"insights-failed-message"_s),
                      u"Could not load insights. Press Ctrl-R to try again."_s);
        }
        screenshotAll(u"InsightsView-answer-"_s + QString::fromUtf16(c.shown));
        // Releases what is still held, including requests from the screenshots' changes of
        // language, so that the next case starts with a held count of zero.
        for (const auto held : m_server.fake.heldRequests())
            m_server.fake.release(held);
        m_view.clear();
    }

    // Trying again waits for the answers with the loader, then shows the cards.
    for (const char *path : paths)
        m_server.fake.script("GET", path, Fake::Answer::json({{"detail", "down"}}, 500));
    ASSERT_TRUE(show());
    ASSERT_TRUE(m_view.isShown(u"insights-failed"_s));
    // The retry's forecast is the route's usual answer, held, so the loader can be seen standing
    // in for the failure message before the cards come.
    Fake::Answer forecast = *m_server.fake.routeAnswer("GET", forecastPath);
    forecast.held = true;
    m_server.fake.script("GET", forecastPath, forecast);
    m_view.click(u"insights-failed-retry"_s);
    const auto held = m_server.heldRequest();
    ASSERT_TRUE(held);
    m_view.settle();
    EXPECT_TRUE(m_view.isShown(u"full-screen-loader"_s));
    EXPECT_FALSE(m_view.isShown(u"insights-failed"_s));
    m_server.fake.release(*held);
    ASSERT_TRUE(runUntil([&] { return m_view.isShown(u"insights-cards"_s); }));
    EXPECT_TRUE(runUntil([&] { return m_view.isShown(u"cash-position-card"_s); }));
}

// The service stops after the cards came: a refresh, twice, keeps every card as it stood.
TEST_F(InsightsViewTest, ARefreshWithTheServiceDownKeepsTheCardsAndSaysItFailed)
{
    ASSERT_TRUE(show());
    ASSERT_TRUE(m_view.isShown(u"insights-cards"_s));
    // The cards are made a piece at a time: what stood is read once the last has come, when a
    // frame more changes nothing.
    QStringList before;
    // Two looks in a row must show the same texts, with the cash position card among the shown
    // ones. The list starts empty, so the first look cannot pass by itself on a screen with text.
    ASSERT_TRUE(runUntil([&] {
        m_view.settle();
        const QStringList shown = m_view.shownTexts();
        const bool whole = shown == before && m_view.isShown(u"cash-position-card"_s);
        before = shown;
        return whole;
    }));
    m_server.fake.stop();

    // The kept texts are not updated between presses, so the second refresh is also compared with
    // the screen as it stood before the service stopped.
    for (int press = 1; press <= 2; ++press) {
        SCOPED_TRACE(press);
        runTask(screen()->refresh());
        m_view.settle();
        EXPECT_FALSE(m_view.isShown(u"insights-failed"_s));
        EXPECT_TRUE(m_view.isShown(u"insights-cards"_s));
        EXPECT_TRUE(m_view.isShown(u"cash-position-card"_s));
        // Over the cards as they stood, the word that they could not be refreshed.
        ASSERT_TRUE(m_view.isShown(u"insights-error"_s));
        const QStringList shown = m_view.shownTexts();
        // Guards the subtraction below: with fewer texts than before, the count would be negative,
        // which first() and sliced() do not accept.
        ASSERT_GT(shown.size(), before.size());
        // The extra texts come first. If 40 texts stood before and 42 stand now, the first 2
        // belong to the banner and the remaining 40 must match the old list in order.
        const qsizetype banner = shown.size() - before.size();
        EXPECT_TRUE(shown.first(banner).contains(
                u"Could not refresh insights. Press Ctrl-R to try again."_s))
                << shown.first(banner).join(u" | "_s).toStdString();
        EXPECT_EQ(shown.sliced(banner), before);
    }
}

TEST_F(InsightsViewTest, ADisconnectedBankShowsThePlaceholderInsteadOfTheCards)
{
    // An empty page of connections together with an offboarded notice: the account has no bank
    // now, and the service gives a reason for it.
    m_server.fake.script("GET", "bank/connections/",
                         Fake::Answer::json({{"count", 0},
                                             {"next", nullptr},
                                             {"previous", nullptr},
                                             {"results", nlohmann::json::array()}}));
    m_server.fake.script(
            "GET", "bank/connections/offboarded/",
            Fake::Answer::json(
                    {{"offboarded", {{"reason", "inactive"}, {"at", "2026-03-01T09:30:00Z"}}}}));
    // The notice is fetched before the screen is made, so the placeholder is there from the first
    // layout and the test need not wait for it.
    runTask(OffboardedStore::shared()->refresh());
    ASSERT_TRUE(OffboardedStore::shared()->hasNotice());
    ASSERT_TRUE(show());
    EXPECT_TRUE(m_view.isShown(u"offboarded-title"_s));
    EXPECT_FALSE(m_view.isShown(u"insights-scroll"_s));
    screenshotAll(u"InsightsView-offboarded"_s);
}

TEST_F(InsightsViewTest, TheAssistantEntryAppearsOnceTheFlagsSayItIsOn)
{
    // Loaded before the flag is scripted, so the entry's absence is seen first and its later
    // appearance has to come from the refresh alone, with no new screen.
    ASSERT_TRUE(show());
    EXPECT_FALSE(m_view.isShown(u"ask-orvanta"_s));
    m_server.fake.script("GET", "features/", Fake::Answer::json({{"assistant", true}}));
    runTask(m_flags->refresh());
    m_view.settle();
    EXPECT_TRUE(m_view.isShown(u"ask-orvanta"_s));
    // The chat makes its service over the shared client.
    TestSupport::shareSignedInClient(m_server.fake.baseUrl());
    m_view.click(u"ask-orvanta"_s);
    // Checked without waiting: the sheet must be presented within the click, even if its content
    // takes longer to appear.
    EXPECT_EQ(m_view.presentedSheetCount(), 1) << "presented by the press";
    ASSERT_TRUE(m_view.waitFor(u"assistant-suggestion-0"_s));

    m_view.click(u"sheet-close-button"_s);
    // Waits for the chat itself to go, then checks that the host no longer counts its sheet.
    EXPECT_TRUE(runUntil([&] { return !m_view.find(u"assistant"_s); }));
    EXPECT_EQ(m_view.presentedSheetCount(), 0);
}

TEST_F(InsightsViewTest, TheTaxTimeCardOpensTaxTimeWithTheDemoEstimate)
{
    // The tax screens make their services over the shared client.
    TestSupport::shareSignedInClient(m_server.fake.baseUrl());
    ASSERT_TRUE(show());
    ASSERT_TRUE(m_view.isShown(u"tax-time-link"_s));
    m_view.click(u"tax-time-link"_s);
    EXPECT_TRUE(runUntil([&] { return m_view.isShown(u"tax-refund-card"_s); }));
}

// The screens the insights cards push, each with the item clicked as its title, and the store a
// locked card's button opens; Back or Escape returns to the insights each time.
TEST_F(InsightsViewTest, TheCardsOpenTheirScreensAndTheStoreAndBackOrEscapeReturns)
{
    // The pushed screens make their services over the shared client.
    TestSupport::shareSignedInClient(m_server.fake.baseUrl());
    auto profile = m_server.fake.demo("user-gamification-profile.json");
    // Only the spending perk is held. Spending shows its categories to click, while the forecast
    // stays locked and keeps the unlock button that opens the store.
    profile["entitlements"] = {std::string(InsightsScreen::spendingPerk)};
    m_server.fake.script("GET", "user/gamification/", Fake::Answer::json(profile),
                         FakeService::Repeat::Always);
    ASSERT_TRUE(show());
    ASSERT_TRUE(runUntil([&] { return m_view.isShown(u"spending-category"_s); }));
    m_view.activate();
    // The view's parent is the stack it sits in. It is kept because its busy flag and depth tell
    // when a push or pop has ended and whether anything was left behind.
    QQuickItem *stack = m_view.find(u"insights"_s)->parentItem();
    // Each row names what to click, the item that must appear, and a field inside it with its
    // exact text. The last member says whether the screen is pushed on the stack or opened as a
    // sheet, which decides how it is left.
    const struct
    {
        const char *name;
        QString control;
        QString shown;
        QString field;
        QString text;
        bool pushed;
    } cases[] = {
            {"a spending category", u"spending-category"_s, u"category-transactions"_s,
             u"pushed-bar-title"_s, screen()->categoryDestination(0).value(u"group"_s).toString(),
             true},
            {"the recurring expenses link", u"recurring-expenses-link"_s, u"recurring-expenses"_s,
             u"pushed-bar-title"_s, u"Recurring Expenses"_s, true},
            {"the tax time link", u"tax-time-link"_s, u"tax-time"_s, u"pushed-bar-title"_s,
             u"Tax time"_s, true},
            {"the locked forecast's unlock", u"locked-feature-unlock"_s, u"store"_s,
             u"store-balance"_s, u"85 coins available"_s, false},
    };
    for (const auto &test : cases) {
        SCOPED_TRACE(test.name);
        QQuickItem *control = m_view.find(test.control);
        ASSERT_TRUE(control);
        m_view.scrollTo(control);
        m_view.click(test.control);
        QQuickItem *shown = m_view.waitFor(test.shown);
        ASSERT_TRUE(shown);
        // Clicking Back while the stack is still moving could be lost, so the transition has to
        // end first.
        ASSERT_TRUE(runUntil([&] { return !stack->property("busy").toBool(); }));
        // The field is searched for within the screen just opened, since several screens use the
        // same name for their title. It is polled because its text may come from an answer still
        // on its way.
        EXPECT_TRUE(runUntil([&] {
            QQuickItem *field = TestSupport::ViewHarness::findIn(shown, test.field);
            return field && field->property("text").toString() == test.text;
        })) << test.field.toStdString();

        if (test.pushed)
            m_view.click(TestSupport::ViewHarness::findIn(shown, u"pushed-bar-back"_s));
        else
            m_view.press(Qt::Key_Escape);
        // Both conditions are needed: the screen has to be out of sight and the stack at rest
        // before its depth is read and the next row starts.
        ASSERT_TRUE(runUntil(
                [&] { return !m_view.isShown(test.shown) && !stack->property("busy").toBool(); }));
        // A depth of 1 is the insights view alone, so a screen pushed twice by one click would be
        // caught here.
        EXPECT_EQ(stack->property("depth").toInt(), 1);
        EXPECT_TRUE(m_view.isShown(u"insights"_s));
        EXPECT_EQ(m_view.presentedSheetCount(), 0);
    }
}

// A screen reader hears each sheet of the insights as a dialog named by its title the moment it
// opens, and reaches nothing in it without a name, in either language.
TEST_F(InsightsViewTest, EachSheetOfTheInsightsIsANamedDialogWithEveryControlNamed)
{
    // The store and the assistant make their services over the shared client.
    TestSupport::shareSignedInClient(m_server.fake.baseUrl());
    m_server.fake.script("GET", "features/", Fake::Answer::json({{"assistant", true}}),
                         FakeService::Repeat::Always);
    ASSERT_TRUE(show());
    // The flags are refreshed before the sheets are tried, because the assistant's entry is only
    // shown once its flag is on.
    runTask(m_flags->refresh());
    m_view.settle();
    m_view.activate();
    // Each row gives a name, the action that opens the sheet, the sheet's item and the title it
    // must be announced with. The breakdown also brings its own way to close, the Done button.
    expectEachSheetHeardAsANamedDialog({
            {"the card's settings", clicking(u"safe-to-spend-settings-button"_s),
             u"safe-to-spend-settings"_s, u"Safe to Spend"_s},
            {"the breakdown", clicking(u"safe-to-spend-figure"_s), u"safe-to-spend-breakdown"_s,
             u"How this is worked out"_s,
             [this] {
                 m_view.click(u"breakdown-done"_s);
             }},
            {"the store", clicking(u"locked-feature-unlock"_s), u"store"_s, u"Store"_s},
            {"the assistant", clicking(u"ask-orvanta"_s), u"assistant"_s, u"Ask Orvanta"_s},
    });
}

} // namespace InsightsViewTests
