/*
 * Drives the main window's content with clicks, keys and resizes, and by changing the router,
 * sidebar state, inspector and prompt stores directly, then reads back what shows, where it stands
 * and what has the keyboard. Many effects reach the screen through the event loop, so tests settle
 * or wait between an action and its check; a check placed straight after an action demands that it
 * took effect at once. MainWindowLayoutTest adds a whole window whose width drives the sidebar,
 * and KeptSectionsTest gives two sections a service that can be stopped while home's keeps
 * running. SetUp has to share the stores before a window loads, and the window has to go before
 * them. Sections go by number, which is both the router's selection and the suffix of the sidebar
 * row's name.
 */
#include "Models/HandoffNotice.h"
#include "Models/LocalCache.h"
#include "Models/TransactionChanges.h"
#include "Platform/UserDefaults.h"
#include "Services/AdvanceService.h"
#include "Services/BankingService.h"
#include "Services/CategoryStore.h"
#include "Services/ClientOverFake.h"
#include "Services/CoinStore.h"
#include "Services/CurrencyStore.h"
#include "Services/FeatureFlagService.h"
#include "Services/FeatureFlagStore.h"
#include "Services/HandoffRedeemer.h"
#include "Services/PasskeyPromptStore.h"
#include "Services/RecurringExpenseStore.h"
#include "Services/ReviewPromptStore.h"
#include "Services/TagService.h"
#include "Services/TaxService.h"
#include "Services/UserService.h"
#include "Services/UserStore.h"
#include "Services/WhatsNewStore.h"
#include "Shared/AppColorScheme.h"
#include "TestSupport/FakeNotifications.h"
#include "TestSupport/FakeWhatsNewFeed.h"
#include "TestSupport/HomeScreenDependencies.h"
#include "TestSupport/HomeStores.h"
#include "TestSupport/QtPrinters.h"
#include "TestSupport/RecordingBrowser.h"
#include "TestSupport/RunTask.h"
#include "TestSupport/TestSession.h"
#include "TestSupport/WarningCapture.h"
#include "ViewModels/App/AppRouter.h"
#include "ViewModels/App/HelpCommands.h"
#include "ViewModels/App/MacAppState.h"
#include "ViewModels/App/MainCommands.h"
#include "ViewModels/App/TabRouter.h"
#include "ViewModels/Dashboard/DashboardScreen.h"
#include "ViewModels/Help/HelpCenter.h"
#include "ViewModels/Insights/InsightsScreen.h"
#include "ViewModels/Inspector/TransactionInspector.h"
#include "ViewModels/ScreenWiring.h"
#include "ViewModels/Transactions/TransactionsScreen.h"
#include "ViewModels/Window/PresentedSheets.h"
#include "ViewModels/Window/SidebarState.h"
#include "Views/App/MainTabViewTest.h"
#include "Views/App/MainWindowSource.h"
#include "Views/Components/FrameColours.h"
#include "Views/ViewTest.h"

#include <QAccessible>
#include <QPointer>
#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// Builds an equal value on each call, so the inspector test can open one coffee() and compare the
// presented sheet's transaction with another by its id, tx-1.
Transaction coffee()
{
    return {.id = u"tx-1"_s,
            .transactionDate = u"2026-03-01T09:30:00Z"_s,
            .amount = u"-4.50"_s,
            .transactionType = u"debit"_s,
            .isIncome = false};
}

// At 760 the width is under the 820 breakpoint, so the sidebar starts hidden without the user
// having chosen anything.
TEST_F(MainTabViewTest, ANarrowWindowStartsWithTheSidebarHiddenAndTheToggleShowsIt)
{
    ASSERT_TRUE(loadWindow({760, 600}));
    // The hidden sidebar counts only once the width has been measured; otherwise it could be
    // hidden merely because no layout had happened yet.
    EXPECT_TRUE(m_sidebar->isMeasured());
    EXPECT_FALSE(m_view.isShown(u"sidebar"_s));
    EXPECT_EQ(m_view.accessibleName(u"sidebar-toggle"_s), u"Show Sidebar"_s);
    m_view.screenshot(u"MainTabView-collapsed"_s);

    m_view.click(u"sidebar-toggle"_s);
    m_view.settle();
    EXPECT_TRUE(m_view.isShown(u"sidebar"_s));
    // The choice records whether the user hid the sidebar, so false means "show it although the
    // window is narrow". With std::nullopt the width would still decide.
    EXPECT_EQ(m_sidebar->choice(), false);
    EXPECT_EQ(m_view.accessibleName(u"sidebar-toggle"_s), u"Hide Sidebar"_s);
}

// The expected title is read from the sidebar row itself, so the toolbar has to agree with the row
// whatever the wording is.
TEST_F(MainTabViewTest, EachEntryShowsItsSectionUnderItsTitle)
{
    ASSERT_TRUE(loadWindow());
    // The numbers are selection values, not positions: the table lists them in the order the rows
    // stand in the sidebar, where 5 follows 0. The name serves the trace and the screenshot's file
    // name.
    const struct
    {
        int selection;
        const char *name;
    } entries[] = {{0, "home"},    {5, "transactions"}, {6, "recurring"},
                   {1, "budgets"}, {2, "plan"},         {3, "insights"}};
    for (const auto &entry : entries) {
        SCOPED_TRACE(entry.name);
        // Selection 5, for example, gives the row "sidebar-entry-5".
        const QString row = u"sidebar-entry-"_s + QString::number(entry.selection);
        m_view.click(row);
        m_view.settle();
        EXPECT_EQ(m_router->selection(), entry.selection);
        const QString title = m_view.accessibleName(row);
        EXPECT_EQ(m_view.text(u"navigation-title"_s), title);
        // The section's heading carries its title.
        EXPECT_EQ(m_view.heardName(u"navigation-title"_s), title);
        // The role is asked of the accessibility interface, because a title that is merely drawn
        // would have the right text and still not be a heading to a reader.
        EXPECT_EQ(QAccessible::queryAccessibleInterface(m_view.find(u"navigation-title"_s))->role(),
                  QAccessible::Heading);
        // The screen is awaited by its own name, since the title alone would match even if the
        // wrong section came up. Entry 1 falls to the last branch and shows "plan-view", while
        // entry 2 shows "period-planner".
        if (entry.selection == 0)
            EXPECT_TRUE(m_view.waitFor(u"dashboard"_s));
        else if (entry.selection == 5)
            EXPECT_TRUE(m_view.waitFor(u"transactions"_s));
        else if (entry.selection == 3)
            EXPECT_TRUE(m_view.waitFor(u"insights"_s));
        else if (entry.selection == 6)
            EXPECT_TRUE(m_view.waitFor(u"recurring-expenses"_s));
        else if (entry.selection == 2)
            EXPECT_TRUE(m_view.waitFor(u"period-planner"_s));
        else
            EXPECT_TRUE(m_view.waitFor(u"plan-view"_s));
        screenshotAll(u"MainTabView-"_s + QLatin1StringView(entry.name));
    }
    // The rows were chosen by mouse six times by now, and none of those clicks may have moved the
    // keyboard into the list.
    EXPECT_FALSE(m_view.find(u"sidebar-list"_s)->hasActiveFocus());
}

TEST_F(MainTabViewTest, HomeOpensItsInboxInTheWindowsSheetsAndPushesOverTheSection)
{
    ASSERT_TRUE(loadWindow());
    ASSERT_TRUE(m_view.waitFor(u"dashboard"_s));
    m_view.click(u"dashboard-notifications"_s);
    EXPECT_TRUE(m_view.waitFor(u"notifications-sheet"_s));
    // A depth of 1 shows that the inbox went into the sheets handed to loadWindow, rather than
    // into some place of its own.
    EXPECT_EQ(m_sheets.depth(), 1);
    // The inbox sheet is still up here. Dropping the content and loading it again gives the second
    // half a window without it, over the same shared stores.
    m_view.clear();
    ASSERT_TRUE(loadWindow());
    ASSERT_TRUE(m_view.waitFor(u"dashboard"_s));

    // The push is asked for through the router, as no button of the section is involved in what is
    // checked here.
    m_router->setShowChallenges(true);
    ASSERT_TRUE(m_view.waitFor(u"pushed-bar-back"_s));
    EXPECT_EQ(m_view.text(u"pushed-bar-title"_s), u"Challenges"_s);
    // Choosing another section has to pop what was pushed: the stack goes back to a depth of 1,
    // the section alone.
    m_view.click(u"sidebar-entry-1"_s);
    m_view.settle();
    EXPECT_EQ(m_view.find(u"navigation-stack"_s)->property("depth").toInt(), 1);
}

// Whether `item` stands inside the item named `place`, by its chain of visual parents.
bool standsIn(const QQuickItem *item, const QString &place)
{
    // The walk begins at the parent, so an item does not stand inside itself. A null item gives
    // false, which lets callers pass the result of a lookup directly and fail the expectation when
    // nothing was found.
    for (const QQuickItem *parent = item ? item->parentItem() : nullptr; parent;
         parent = parent->parentItem()) {
        if (parent->objectName() == place)
            return true;
    }
    return false;
}

TEST_F(MainTabViewTest, SectionItemsStandInTheToolbarAndAPushedScreenTitlesTheBarOnce)
{
    ASSERT_TRUE(loadWindow());
    ASSERT_TRUE(m_view.waitFor(u"dashboard"_s));
    // Being shown is not enough for these buttons: a dashboard that drew them in a bar of its own
    // would pass isShown but fail the check on their parents.
    for (const QString &button :
         {u"dashboard-store"_s, u"dashboard-leaderboard"_s, u"dashboard-notifications"_s}) {
        SCOPED_TRACE(button.toStdString());
        EXPECT_TRUE(m_view.isShown(button));
        EXPECT_TRUE(standsIn(m_view.find(button), u"section-toolbar"_s));
    }

    // A screen pushed over home: its way back and its title take the section's place in the
    // toolbar, and no second bar stands under it.
    m_router->setShowChallenges(true);
    ASSERT_TRUE(m_view.waitFor(u"pushed-bar-back"_s));
    m_view.settle();
    EXPECT_TRUE(standsIn(m_view.find(u"pushed-bar-back"_s), u"toolbar-pushed-bar"_s));
    EXPECT_EQ(m_view.text(u"pushed-bar-title"_s), u"Challenges"_s);
    EXPECT_TRUE(standsIn(m_view.find(u"pushed-bar-title"_s), u"toolbar-pushed-bar"_s));
    // The section's title and buttons have to leave when the pushed bar comes, or the toolbar
    // would carry two titles at once.
    EXPECT_FALSE(m_view.isShown(u"navigation-title"_s));
    EXPECT_FALSE(m_view.isShown(u"dashboard-store"_s));
    // The pushed bar serves as the ruler for the check below, which measures the screen's top edge
    // in the bar's own coordinates.
    const QQuickItem *toolbar = m_view.find(u"toolbar-pushed-bar"_s);
    const QQuickItem *challenges = m_view.find(u"challenges"_s);
    ASSERT_TRUE(challenges);
    // The point (0, 0) of the pushed screen is its top left corner. With a bar 50 high it has to
    // map to a y of 50 or more; a smaller value would mean the screen runs under the bar.
    EXPECT_GE(challenges->mapToItem(toolbar, QPointF(0, 0)).y(), toolbar->height())
            << "the pushed screen starts under the window's toolbar, without a bar of its own";

    m_view.click(u"pushed-bar-back"_s);
    m_view.settle();
    // Going back leaves the section alone on the stack, and the title and buttons that were hidden
    // for the push have to return with it.
    EXPECT_EQ(m_view.find(u"navigation-stack"_s)->property("depth").toInt(), 1);
    EXPECT_TRUE(m_view.isShown(u"navigation-title"_s));
    EXPECT_FALSE(m_view.isShown(u"pushed-bar-back"_s));
    EXPECT_TRUE(m_view.isShown(u"dashboard-store"_s));

    // Right away, while the screen below slides back in: it never covers the sidebar.
    m_view.click(u"sidebar-entry-5"_s);
    // Read without settling first: the click has to reach the sidebar and change the selection at
    // once. If the sliding screen lay over the row, it would take the click and the selection
    // would stay 0.
    EXPECT_EQ(m_router->selection(), 5);
    ASSERT_TRUE(m_view.waitFor(u"transactions"_s));
    m_view.settle();
    // The toolbar now holds the items of the section just chosen, which shows that they change
    // with the section and are not left over from home.
    EXPECT_TRUE(m_view.isShown(u"charts-toggle"_s));
    EXPECT_TRUE(standsIn(m_view.find(u"charts-toggle"_s), u"section-toolbar"_s));
}

// Segments differ in which toolbar items they bring, and those items must not push the shared ones
// about, or a user clicking twice in one place would hit something else.
TEST_F(MainTabViewTest, TheBudgetsSegmentsAndToolbarItemsKeepTheirPlaceWhicheverSegmentIsChosen)
{
    ASSERT_TRUE(loadWindow());
    m_view.click(u"sidebar-entry-1"_s);
    ASSERT_TRUE(m_view.waitFor(u"plan-segment-picker-goals"_s));
    m_view.settle();
    // Rectangles are taken in scene coordinates, so items with different parents can be compared.
    // A name that finds nothing gives an empty rectangle.
    const auto placeOf = [&](const QString &name) {
        const QQuickItem *item = m_view.find(name);
        return item ? item->mapRectToScene(item->boundingRect()) : QRectF();
    };
    const QRectF picker = placeOf(u"plan-segment-picker"_s);
    // The middle of Goals as it stands before any switch; it plays the part of a pointer that is
    // held still while the segments change.
    const QPointF goals = placeOf(u"plan-segment-picker-goals"_s).center();
    // An empty rectangle here means the picker was not found or has no size, and comparing places
    // would then prove nothing.
    ASSERT_FALSE(picker.isEmpty());
    // The items every segment has stay where they are; the segment's own come before them.
    const QRectF rewards = placeOf(u"plan-rewards-button"_s);
    const QRectF layout = placeOf(u"budget-layout-toggle"_s);
    // Shared comes twice, so it is looked at after two different segments: the second time it is
    // entered from budgets.
    for (const QString &segment : {u"shared"_s, u"goals"_s, u"budgets"_s, u"shared"_s}) {
        SCOPED_TRACE(segment.toStdString());
        m_view.click(u"plan-segment-picker-"_s + segment);
        m_view.settle();
        EXPECT_TRUE(
                standsIn(m_view.find(u"plan-segment-picker"_s), u"section-toolbar-principal"_s));
        // Just the corner is compared for the picker, so its size may vary with the segment. The
        // two buttons below have to keep their whole rectangle.
        EXPECT_EQ(placeOf(u"plan-segment-picker"_s).topLeft(), picker.topLeft());
        // A second click where Goals was still lands on Goals.
        EXPECT_TRUE(placeOf(u"plan-segment-picker-goals"_s).contains(goals));
        EXPECT_EQ(placeOf(u"plan-rewards-button"_s), rewards);
        EXPECT_EQ(placeOf(u"budget-layout-toggle"_s), layout);
    }
}

// The inspector is opened through its model, as a section would do it, and the window has to
// follow what the model holds.
TEST_F(MainTabViewTest, TheInspectorOffersChangeCategoryForATransactionAndClosesOnASectionChange)
{
    ASSERT_TRUE(loadWindow());
    EXPECT_FALSE(m_view.isShown(u"inspector"_s));

    // A tag comes first because it has no category to change: the button has to be absent here and
    // appear with the transaction, which shows it depends on what is inspected.
    m_inspector->openTag({u"tag-1"_s, u"Coffee"_s}, u"insights"_s);
    m_view.settle();
    EXPECT_TRUE(m_view.isShown(u"inspector"_s));
    EXPECT_TRUE(m_view.isShown(u"inspector-tag-detail"_s));
    EXPECT_FALSE(m_view.isShown(u"change-category-button"_s));

    // Opening a transaction replaces the tag in the same inspector without closing it first, so
    // the earlier detail has to make way.
    m_inspector->openTransaction(coffee());
    m_view.settle();
    EXPECT_FALSE(m_view.isShown(u"inspector-tag-detail"_s)) << "the tag's screen goes";
    EXPECT_TRUE(m_view.isShown(u"change-category-button"_s));
    screenshotAll(u"MainTabView-inspector"_s);
    EXPECT_TRUE(m_view.isShown(u"inspector-transaction-detail"_s));
    m_view.click(u"change-category-button"_s);
    // The press is counted by the inspector, which links the button in the toolbar to the detail
    // below it: the button asks, and the detail presents the sheet.
    EXPECT_EQ(m_inspector->changeCategoryRequests(), 1);
    // The detail under the toolbar answers with the change-category sheet of its transaction,
    // presented by the press before the event loop runs.
    EXPECT_EQ(m_view.presentedSheetProperties().value(u"transaction"_s).value<Transaction>().id,
              coffee().id);
    ASSERT_TRUE(m_view.waitFor(u"change-category-sheet"_s));
    // The sheet is closed before the sidebar is used, since a sheet covers the sections under it.
    m_view.click(u"sheet-close-button"_s);
    m_view.settle();
    EXPECT_FALSE(m_view.isShown(u"change-category-sheet"_s));

    // Both the model and the screen are checked after the section change: a panel hidden over a
    // model that is still open would come back later with an old transaction.
    m_view.click(u"sidebar-entry-3"_s);
    m_view.settle();
    EXPECT_FALSE(m_inspector->isOpen());
    EXPECT_FALSE(m_view.isShown(u"inspector"_s));

    // Opened again because the section change has just closed it, so that the close button has
    // something to act on.
    m_inspector->openTransaction(coffee());
    m_view.settle();
    m_view.click(u"close-details-button"_s);
    // There is no settling between click and check, so the model has to be closed by the click
    // itself.
    EXPECT_FALSE(m_inspector->isOpen());
}

// The service records its requests and answers none by itself, so indexes tell the loads apart: 0
// is the load made as the window opens, 1 the one made by the refresh button.
TEST_F(MainTabViewTest, TheRefreshButtonWaitsWhileARefreshRunsAndLoadsRecurringAwayFromHome)
{
    // Away from home the window loads them itself (the home screen's snapshot reads its own). The
    // budgets section is one that starts no refresh of its own.
    m_router->setSelection(1);
    ASSERT_TRUE(loadWindow());
    // Exactly one request at this point shows that the window itself started the load, and makes
    // sure that index 0 exists to be failed.
    ASSERT_EQ(m_service->summaries.count(), 1);
    // The first load has to fail. A store that had loaded would not ask again on refresh, as the
    // end of this test shows, and the request with index 1 would not be made.
    m_service->summaries.fail(0);
    m_service->lists.fail(0);
    m_view.settle();

    m_view.click(u"refresh-button"_s);
    m_view.settle();
    EXPECT_EQ(m_router->refreshRequests(), 1);
    ASSERT_EQ(m_service->summaries.count(), 2);
    // The four unconfirmed expenses are what bring up the badge on the recurring entry, number 6.
    // Both requests are answered, as the load consists of the summary and the list.
    m_service->summaries.answer(1, {.totalConfirmedThisMonth = u"0"_s, .unconfirmedCount = 4});
    m_service->lists.answer(1, {});
    m_view.settle();
    EXPECT_TRUE(m_view.isShown(u"sidebar-badge-6"_s));

    // Starting a refresh on the router directly keeps it running for as long as the test needs,
    // with no request that might end it early.
    m_router->beginRefresh();
    m_view.settle();
    EXPECT_FALSE(m_view.find(u"refresh-button"_s)->isEnabled());
    EXPECT_TRUE(m_view.isShown(u"refresh-progress"_s));
    m_view.screenshot(u"MainTabView-refreshing"_s);
    // Each begin needs its end: the button stays disabled for as long as the router counts a
    // refresh as running.
    m_router->endRefresh();
    m_view.settle();
    EXPECT_TRUE(m_view.find(u"refresh-button"_s)->isEnabled());
    EXPECT_FALSE(m_view.isShown(u"refresh-progress"_s));

    // The store now holds the answers given to the second load, so this press still asks for a
    // refresh but leaves the number of requests at 2.
    m_view.click(u"refresh-button"_s);
    m_view.settle();
    EXPECT_EQ(m_service->summaries.count(), 2) << "a loaded store is not loaded again";
}

// The sheet is set before the window loads, so it has to be picked up from the store's present
// state and not only from a later change.
TEST_F(MainTabViewTest, AWhatsNewSheetCoversTheSectionsAndALinkWaitsUntilItCloses)
{
    WhatsNewItem news;
    news.id = u"wn-1"_s;
    news.slug = u"rollover"_s;
    news.title = u"Budgets that roll over"_s;
    news.body = u"Unspent money moves to next month."_s;
    m_whatsNew->setSheet(WhatsNewSheet {QUuid::createUuid(), {news}});
    ASSERT_TRUE(loadWindow());
    // The router has to know of the cover, not just the window: other code asks it, and a stale
    // value would leave the sections counted as covered.
    EXPECT_TRUE(m_router->tabsCoveredBySheet());
    EXPECT_TRUE(m_view.isShown(u"whats-new-sheet"_s));
    EXPECT_EQ(m_sheets.depth(), 1);
    m_view.screenshot(u"MainTabView-whatsnew"_s);

    const QUrl link(u"lumbry://budgets"_s);
    // True means the store took the link to keep it until the sheet is gone. With no sheet up
    // there would be nothing to wait for.
    EXPECT_TRUE(m_whatsNew->deferDeepLink(link));
    m_view.settle();
    // The list is filled by the callback that the fixture gave the store. Comparing it whole
    // proves the link was followed exactly once, neither lost with the sheet nor repeated.
    EXPECT_EQ(m_followed, QList {link});
    EXPECT_FALSE(m_view.isShown(u"whats-new-sheet"_s));
    EXPECT_EQ(m_sheets.depth(), 0);
    EXPECT_FALSE(m_router->tabsCoveredBySheet());
}

// Saying one loves the app both closes the prompt and leaves a review owed, and the closing is
// what settles that debt.
TEST_F(MainTabViewTest, ClosingTheReviewSheetConsumesAnOwedReview)
{
    ASSERT_TRUE(loadWindow());
    m_review->present();
    m_view.settle();
    EXPECT_TRUE(m_view.isShown(u"review-prompt"_s));
    // Called on the store instead of pressing the button, so the sheet has to close because the
    // store's state changed.
    m_review->recordLoved();
    m_view.settle();
    // Checked after settling, since the debt is consumed as the sheet closes. If it were still
    // owed here, the request would remain open with no prompt left to settle it.
    EXPECT_FALSE(m_review->reviewOwed());
    EXPECT_FALSE(m_view.isShown(u"review-prompt"_s));
}

TEST_F(MainTabViewTest, ThePromptSheetsOpenAndCloseWithoutAWarning)
{
    // Created before the window loads, so that warnings given while the sheet is built, shown and
    // destroyed are gathered as well.
    const TestSupport::WarningCapture warnings;
    WhatsNewItem news;
    news.id = u"wn-1"_s;
    news.title = u"Budgets that roll over"_s;
    m_whatsNew->setSheet(WhatsNewSheet {QUuid::createUuid(), {news}});
    ASSERT_TRUE(loadWindow());
    m_view.click(u"whats-new-sheet-button"_s);
    // A closed sheet is deleted later; the test body runs inside an event, so only an explicit
    // flush reaches that deletion.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    m_view.settle();
    // A null result is stricter than "not shown": the sheet has to be destroyed, and bindings that
    // complain when their context goes have had their chance to do so.
    EXPECT_EQ(m_view.find(u"whats-new-sheet"_s), nullptr);

    // The second sheet opens in the same window, so anything the first one left behind would get
    // in its way.
    m_review->present();
    m_view.settle();
    ASSERT_TRUE(m_view.isShown(u"review-prompt"_s));
    m_view.click(u"sheet-close-button"_s);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    m_view.settle();
    EXPECT_EQ(m_view.find(u"review-prompt"_s), nullptr);
    // The captured text is printed on failure, as the emptiness check alone would not tell which
    // warning came.
    EXPECT_TRUE(warnings.messages().isEmpty()) << warnings.all();
}

TEST_F(MainTabViewTest, ThePasskeyOfferShowsWhileItsStoreSaysSoAndItsCloseButtonTurnsItOff)
{
    const TestSupport::WarningCapture warnings;
    ASSERT_TRUE(loadWindow());
    // The fixture builds this store inside SetUp and keeps no member for it, so the tests reach it
    // through its shared instance.
    const auto store = PasskeyPromptStore::shared();
    store->setPresented(true);
    m_view.settle();
    ASSERT_TRUE(m_view.isShown(u"passkey-prompt"_s));
    EXPECT_TRUE(m_router->tabsCoveredBySheet());

    m_view.click(u"sheet-close-button"_s);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    m_view.settle();
    // Closing the sheet has to be written back to the store. If it still said "presented", the
    // offer and the store would disagree, and setting it to true again would change nothing.
    EXPECT_FALSE(store->isPresented());
    EXPECT_EQ(m_view.find(u"passkey-prompt"_s), nullptr);

    // A second round after a full close shows that the offer can come back, and covers the other
    // way out, its "not now" button.
    store->setPresented(true);
    ASSERT_TRUE(m_view.waitFor(u"passkey-prompt-not-now"_s));
    m_view.click(u"passkey-prompt-not-now"_s);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    m_view.settle();
    EXPECT_EQ(m_view.find(u"passkey-prompt"_s), nullptr);
    EXPECT_FALSE(m_router->tabsCoveredBySheet());
    EXPECT_TRUE(warnings.messages().isEmpty()) << warnings.all();
}

// The section has the keyboard as the window opens, as a section chosen by a command has it,
// with no ring, and a click leaves none. A prompt the application shows over it hands the
// keyboard, once its own button closes it, to the section's first control, and a screen reader
// hears that control rather than the section's pane or the sidebar.
TEST_F(MainTabViewTest, APromptOverTheSectionHandsTheKeyboardToTheSectionsFirstControl)
{
    // Both ways for the section to get the keyboard have to end alike. Each round loads its own
    // window and clears it at the end.
    for (const bool byCommand : {false, true}) {
        SCOPED_TRACE(byCommand ? "chosen by a command" : "as the window opens");
        ASSERT_TRUE(loadWindow());
        m_view.activate();
        if (byCommand) {
            // Home is the selection already, so setting 0 alone would change nothing. Going to
            // recurring first makes the return a real choice of section.
            m_router->setSelection(TabRouter::recurringEntry);
            m_view.settle();
            m_router->setSelection(0);
        }
        ASSERT_TRUE(TestSupport::runUntil([&] { return m_view.isShown(u"dashboard"_s); }));
        m_view.settle();
        // The section holds the keyboard as a whole, not through one of its controls, which is why
        // no ring shows below.
        ASSERT_EQ(m_view.window().activeFocusItem(), m_view.find(u"dashboard"_s));
        EXPECT_EQ(m_view.ringedControls(), QStringList());
        // The title is no control, so this click tries whether a mouse press on the window makes
        // the focus visible.
        m_view.click(u"navigation-title"_s);
        EXPECT_EQ(m_view.ringedControls(), QStringList()) << "a click shows no ring";

        PasskeyPromptStore::shared()->setPresented(true);
        ASSERT_TRUE(m_view.waitFor(u"passkey-prompt-not-now"_s));
        // The helper forgets what was said before, so the list holds only what the closing caused.
        // Comparing it whole also rules out a second announcement, such as the section's pane
        // being read before the button.
        EXPECT_EQ(heardAsClosedBy(u"passkey-prompt-not-now"_s),
                  QStringList {u"focus Button: See all"_s});
        EXPECT_EQ(m_view.window().activeFocusItem(), m_view.find(u"transactions-see-all"_s));
        m_view.clear();
    }
}

// Tab from the section that has the keyboard as a whole goes on into it, and Backtab to what
// stands before it, not to the window's first control.
TEST_F(MainTabViewTest, TabFromTheSectionGoesIntoItAndBacktabBeforeIt)
{
    ASSERT_TRUE(loadWindow());
    m_view.activate();
    ASSERT_TRUE(TestSupport::runUntil([&] { return m_view.isShown(u"dashboard"_s); }));
    m_view.settle();
    QQuickItem *section = m_view.find(u"dashboard"_s);
    ASSERT_EQ(m_view.window().activeFocusItem(), section);
    m_view.press(Qt::Key_Tab);
    EXPECT_EQ(m_view.window().activeFocusItem(), m_view.find(u"transactions-see-all"_s));

    // Tab has moved the focus into the section, so it is put back on the section as a whole;
    // Backtab from the button would test another step.
    section->forceActiveFocus();
    m_view.press(Qt::Key_Backtab, Qt::ShiftModifier);
    // The focus chain itself names the expected item, so the test does not depend on which control
    // stands before the section. The next check makes sure that this item lies outside it.
    EXPECT_EQ(m_view.window().activeFocusItem(), section->nextItemInFocusChain(false));
    EXPECT_FALSE(section->isAncestorOf(m_view.window().activeFocusItem()));
}

// The main view in a loader that has the keyboard as it makes the view, as the application's
// root screen has it once the user is signed in.
constexpr auto mainViewInALoader = R"(
    import QtQuick
    import Pelfin
    Item {
        anchors.fill: parent
        property PresentedSheets sheets
        property bool signedIn: false
        WindowLayout.presentedSheets: sheets
        WindowLayer {
            anchors.fill: parent
            Loader {
                objectName: "root-screen"
                anchors.fill: parent
                focus: true
                active: signedIn
                sourceComponent: MainTabView {
                    sheetHost: host
                }
            }
        }
        SheetHost { id: host }
    })";

// A sheet that is up as the window opens keeps the keyboard while the section comes under it,
// and hands it, as it closes, to the section's first control, as it does over a section that was
// there before it.
TEST_F(MainTabViewTest, ASheetUpBeforeTheSectionCameHandsItTheKeyboardAsItCloses)
{
    // Presented before anything loads, so the prompt is due the moment the main view is made and
    // comes up ahead of the section.
    m_review->present();
    QQuickItem *window = m_view.loadSource(
            mainViewInALoader, {{u"sheets"_s, QVariant::fromValue(&m_sheets)}}, {1200, 760});
    ASSERT_TRUE(window);
    m_view.activate();
    // With signedIn false the loader is inactive and makes no view, so the loader itself holds the
    // keyboard. That is the starting state this test is about.
    ASSERT_EQ(m_view.window().activeFocusItem(), m_view.find(u"root-screen"_s));
    // Activates the loader, which builds the main view while it has the focus. A new view could
    // thereby take the keyboard from under the sheet.
    window->setProperty("signedIn", true);
    ASSERT_TRUE(m_view.waitFor(u"review-prompt"_s));
    ASSERT_TRUE(TestSupport::runUntil([&] { return m_view.isShown(u"dashboard"_s); }));
    m_view.settle();
    const QQuickItem *focused = m_view.window().activeFocusItem();
    ASSERT_TRUE(focused);
    // The content item having the focus would mean that nothing in particular has it. Together
    // with the next check this places the keyboard in the sheet, outside the main view.
    EXPECT_NE(focused, m_view.window().contentItem());
    EXPECT_FALSE(m_view.find(u"main-tab-view"_s)->isAncestorOf(focused))
            << focused->objectName().toStdString();

    // Here the prompt is left by its own "love" button, and the outcome has to be the same as over
    // a section that was there first.
    EXPECT_EQ(heardAsClosedBy(u"review-prompt-love"_s), QStringList {u"focus Button: See all"_s});
    EXPECT_EQ(m_view.window().activeFocusItem(), m_view.find(u"transactions-see-all"_s));
}

// Over a screen with no control of its own (recurring, while its expenses load), a prompt hands
// the keyboard to the sidebar's entry of that screen, not to the toolbar over it; a section
// chosen by a command from there still takes the keyboard, while a choice in the sidebar leaves
// it on the entry.
TEST_F(MainTabViewTest, APromptOverAScreenWithoutAControlHandsTheKeyboardToItsSidebarEntry)
{
    ASSERT_TRUE(loadWindow());
    m_view.activate();
    m_router->setSelection(TabRouter::recurringEntry);
    // The recurring service leaves its requests unanswered, so the screen stays in its loading
    // state and offers no control to hand the keyboard to.
    ASSERT_TRUE(TestSupport::runUntil([&] { return m_view.isShown(u"recurring-expenses"_s); }));
    m_view.settle();

    PasskeyPromptStore::shared()->setPresented(true);
    ASSERT_TRUE(m_view.waitFor(u"passkey-prompt-not-now"_s));
    EXPECT_EQ(heardAsClosedBy(u"passkey-prompt-not-now"_s),
              QStringList {u"focus Button: Recurring"_s});
    // Entry 6 is the recurring screen's own row, so the keyboard remains with the section that the
    // user is looking at.
    EXPECT_EQ(m_view.window().activeFocusItem(), m_view.find(u"sidebar-entry-6"_s));

    // The focus stands on a sidebar row now. Changing the selection through the router is not a
    // choice made on that row, so the section takes the keyboard.
    m_router->setSelection(0);
    ASSERT_TRUE(TestSupport::runUntil([&] { return m_view.isShown(u"dashboard"_s); }));
    m_view.settle();
    EXPECT_EQ(m_view.window().activeFocusItem(), m_view.find(u"dashboard"_s))
            << "a command is no choice in the sidebar";

    // The row is focused and pressed with Space, as a keyboard user would do it; a mouse click
    // would leave the focus elsewhere and could not show this rule.
    m_view.find(u"sidebar-entry-5"_s)->forceActiveFocus(Qt::TabFocusReason);
    m_view.press(Qt::Key_Space);
    ASSERT_EQ(m_router->selection(), 5);
    m_view.settle();
    // Someone walking through the sidebar by keyboard has to stay on the row after choosing it, or
    // each choice would throw them out of the list.
    EXPECT_EQ(m_view.window().activeFocusItem(), m_view.find(u"sidebar-entry-5"_s));
}

// Both prompts are due before there is a host to show them. They have to be kept until one comes,
// and must not be dropped or shown together.
TEST_F(MainTabViewTest, PromptSheetsWaitingForTheWindowsSheetHostShowOnceItComes)
{
    WhatsNewItem news;
    news.id = u"wn-1"_s;
    news.title = u"Budgets that roll over"_s;
    m_whatsNew->setSheet(WhatsNewSheet {QUuid::createUuid(), {news}});
    m_review->present();
    QQuickItem *window
            = m_view.loadSource(R"(
        import QtQuick
        import Pelfin
        Item {
            property PresentedSheets sheets
            property bool hostReady: false
            anchors.fill: parent
            WindowLayout.presentedSheets: sheets
            MainTabView {
                anchors.fill: parent
                sheetHost: parent.hostReady ? host : null
            }
            SheetHost { id: host }
        })",
                                {{u"sheets"_s, QVariant::fromValue(&m_sheets)}}, {1200, 760});
    ASSERT_TRUE(window);
    // The main view exists but its sheetHost is null, so neither prompt has been put into the
    // sheets yet.
    EXPECT_EQ(m_sheets.depth(), 0);

    window->setProperty("hostReady", true);
    m_view.settle();
    // One at a time, each in its turn.
    const QStringList prompts = {u"whats-new-sheet"_s, u"review-prompt"_s};
    QStringList shown;
    // Which prompt comes first is left open: each turn notes the one that shows and closes it. A
    // depth of 1 in both turns rules out showing them together.
    for (int turn = 0; turn < 2; ++turn) {
        EXPECT_EQ(m_sheets.depth(), 1);
        for (const QString &prompt : prompts) {
            if (m_view.isShown(prompt))
                shown.append(prompt);
        }
        // Closing goes through the window's sheets, so the next prompt has to move up because its
        // place came free, not because of a button in the first one.
        m_sheets.requestClose();
        m_view.settle();
    }
    // Sorting removes the order from the comparison. Two different names must remain; the same
    // prompt shown twice, or one missing, fails.
    shown.sort();
    EXPECT_EQ(shown, (QStringList {u"review-prompt"_s, u"whats-new-sheet"_s}));
}

TEST_F(MainTabViewTest, TheHandoffBannerOpensRecurringAndTakesSpaceOnlyWithANotice)
{
    ASSERT_TRUE(loadWindow());
    // An item without a notice could be invisible and still keep its height, which would leave a
    // gap over the section, so the height itself has to be 0.
    EXPECT_EQ(m_view.find(u"handoff-notice-host"_s)->height(), 0);

    m_redeemer->setNotice(HandoffNotice::added);
    m_view.settle();
    const QQuickItem *host = m_view.find(u"handoff-notice-host"_s);
    EXPECT_GT(host->height(), 0);
    // Both edges are compared in scene coordinates, as the two items have different origins. If
    // the banner ends at y = 100, the section may start at 100 or lower down.
    EXPECT_LE(host->mapToScene({0, host->height()}).y(),
              m_view.find(u"navigation-stack"_s)->mapToScene({}).y())
            << "the section stands under the banner, not beneath it";
    // The banner fades in: it takes clicks once it shows.
    ASSERT_TRUE(m_view.waitFor(u"handoff-notice"_s));
    screenshotAll(u"MainTabView-handoff"_s);
    m_view.click(u"handoff-notice"_s);
    m_view.settle();
    // Following the banner also uses up the notice; left in place, it would keep taking space over
    // the screen it leads to.
    EXPECT_EQ(m_redeemer->notice(), std::nullopt);
    EXPECT_EQ(m_router->selection(), TabRouter::recurringEntry);
    ASSERT_TRUE(m_view.waitFor(u"recurring-expenses"_s));
    EXPECT_FALSE(m_view.isShown(u"pushed-bar-back"_s)) << "the sidebar's own entry";
}

// The main window as the application makes it, menu bar and all, around the main tabs: the
// window's own width drives the layout.
class MainWindowLayoutTest : public MainTabViewTest
{
protected:
    // The base runs first because the commands below need what it sets up: HelpCenter::shared(),
    // for one, is the instance the base has just shared.
    void SetUp() override
    {
        MainTabViewTest::SetUp();
        MacAppState::setShared(m_appState);
        // The menu's commands see a signed-in user past every gate.
        MainCommands::setShared(std::make_shared<MainCommands>(MainCommands::Dependencies {
                TestSupport::makeRouter(), m_router, TestSupport::makeLock(), m_sidebar, m_appState,
                &m_sheets, &m_otherSheets}));
        HelpCommands::setShared(std::make_shared<HelpCommands>(
                HelpCommands::Dependencies {HelpCenter::shared(), m_appState, &m_sheets}));
    }

    // The window reads the same shared stores as the content in the view, so it is destroyed
    // before the base resets home and its stores.
    void TearDown() override
    {
        m_window.reset();
        MainTabViewTest::TearDown();
    }

    // Builds a window of the given width and waits until it is exposed. m_window owns it and the
    // returned pointer is for looking only; the next call replaces the window. On failure it
    // returns null, so callers assert on the result.
    QQuickWindow *openWindow(int width)
    {
        // The component uses the view's engine, so the window's QML sees the same registered types
        // and singletons as the other tests.
        QQmlComponent component(&m_view.engine());
        component.setData(R"(
            import QtQuick
            import Pelfin
            MainWindow {
                visible: true
                MainWindowView {
                    content: Component {
                        MainTabView {}
                    }
                }
            })",
                          QUrl(u"qrc:/MainWindowLayoutTest/Window.qml"_s));
        // The width goes in as an initial property, so the layout starts from it. Set afterwards,
        // a narrow window would first be laid out at some other width and count as resized.
        std::unique_ptr<QObject> created(
                component.createWithInitialProperties({{u"width"_s, width}}));
        EXPECT_NE(created, nullptr) << component.errorString().toStdString();
        // The cast gives null if the root is no window. A window from an earlier call is deleted
        // here, when its successor already exists.
        m_window.reset(qobject_cast<QQuickWindow *>(created.release()));
        EXPECT_TRUE(m_window) << component.errorString().toStdString();
        if (m_window) {
            EXPECT_TRUE(QTest::qWaitForWindowExposed(m_window.get()));
        }
        return m_window.get();
    }

    // Resizes the window and waits until its width has settled in the layout state.
    void resize(int width)
    {
        // The height is kept, so the width is the one thing that changes between two checks.
        m_window->resize(width, m_window->height());
        // Waits on the sidebar state's width and not on the window's own: that state is what
        // decides the layout, and it follows the window with a delay.
        EXPECT_TRUE(TestSupport::runUntil([&] { return m_sidebar->windowWidth() == width; }))
                << "the window's width never reached the layout";
        TestSupport::ViewHarness::screenshot(*m_window, u"MainWindow-"_s + QString::number(width));
    }

    // Looks in m_window, as the view's own helpers search the harness's window and not this one. A
    // sidebar that does not exist counts as not shown.
    bool sidebarShown() const
    {
        const auto *sidebar = m_window->findChild<QQuickItem *>(u"sidebar"_s);
        return sidebar && sidebar->isVisible();
    }

    // What View › the sidebar entry offers.
    QString viewMenuOffer() const
    {
        return m_window->findChild<QObject *>(u"toggle-sidebar"_s)->property("text").toString();
    }

    void chooseFromViewMenu()
    {
        // Triggers the menu's action by name, without opening the menu, so it acts as a command
        // would and the pointer stays out of it.
        QMetaObject::invokeMethod(m_window->findChild<QObject *>(u"toggle-sidebar"_s), "trigger");
    }

    // Shared by the menu and help commands; both get this same instance.
    std::shared_ptr<MacAppState> m_appState = std::make_shared<MacAppState>();
    PresentedSheets m_otherSheets;
    // Owns the window outright, as it has no parent item or object to delete it; TearDown empties
    // it ahead of the stores.
    std::unique_ptr<QQuickWindow> m_window;
};

TEST_F(MainWindowLayoutTest, NarrowingPastTheBreakpointHidesTheSidebarAndWideningBringsItBack)
{
    ASSERT_TRUE(openWindow(1200));
    // The sidebar's state means nothing until a width has been measured, so this comes before the
    // first check.
    ASSERT_TRUE(TestSupport::runUntil([&] { return m_sidebar->isMeasured(); }));
    EXPECT_TRUE(sidebarShown());
    EXPECT_EQ(viewMenuOffer(), u"Hide Sidebar"_s);

    resize(760);
    EXPECT_FALSE(sidebarShown());
    EXPECT_EQ(viewMenuOffer(), u"Show Sidebar"_s);
    // Had narrowing been stored as a choice, widening would not bring the sidebar back, because a
    // choice outranks the width.
    EXPECT_EQ(m_sidebar->choice(), std::nullopt) << "the width decided, not the user";

    resize(1200);
    EXPECT_TRUE(sidebarShown());
    EXPECT_EQ(viewMenuOffer(), u"Hide Sidebar"_s);

    // 820 itself counts as wide.
    resize(820);
    EXPECT_TRUE(sidebarShown());
    // One pixel less is narrow: the pair 820 and 819 pins the comparison to "at least 820".
    resize(819);
    EXPECT_FALSE(sidebarShown());
}

TEST_F(MainWindowLayoutTest, TheSidebarTogglesHelpOpensBelowItAndGoesWhenItIsPressed)
{
    ASSERT_TRUE(openWindow(1200));
    auto *toggle = m_window->findChild<QQuickItem *>(u"sidebar-toggle"_s);
    auto *help = m_window->findChild<QObject *>(u"sidebar-toggle-help"_s);
    ASSERT_TRUE(toggle && help);
    // The offscreen platform does not turn hover on by itself, and without it moving the pointer
    // would not open the help.
    toggle->setProperty("hoverEnabled", true);
    // The middle is worked out in the toggle's coordinates and mapped to the scene, since mouse
    // events are sent in those of the window.
    const QPoint centre = toggle->mapToScene({toggle->width() / 2, toggle->height() / 2}).toPoint();
    QTest::mouseMove(m_window.get(), centre);
    ASSERT_TRUE(TestSupport::runUntil([&] { return help->property("opened").toBool(); }));
    EXPECT_EQ(help->property("text").toString(), u"Hide sidebar"_s);
    // The help's y counts from the toggle's top edge, so a value of at least the toggle's height
    // puts it below the button.
    EXPECT_GE(help->property("y").toReal(), toggle->height())
            << "above the toggle it covers the menu bar";
    for (const QStringView scheme : {u"light", u"dark"}) {
        useScheme(scheme);
        TestSupport::ViewHarness::screenshot(*m_window,
                                             u"MainWindow-sidebar-toggle-help-"_s + scheme);
    }

    // Press and release are sent apart, because a full click would end with the help open again
    // and its closing in between would go unseen.
    QTest::mousePress(m_window.get(), Qt::LeftButton, {}, centre);
    EXPECT_TRUE(TestSupport::runUntil([&] { return !help->property("visible").toBool(); }));
    QTest::mouseRelease(m_window.get(), Qt::LeftButton, {}, centre);
    // The release completes the click and the pointer is still over the toggle, so the help comes
    // back, with the text for the sidebar's new state.
    EXPECT_TRUE(TestSupport::runUntil([&] { return help->property("opened").toBool(); }));
    EXPECT_EQ(help->property("text").toString(), u"Show sidebar"_s) << "it tells what it does now";
}

TEST_F(MainWindowLayoutTest, AWindowOpenedNarrowStartsWithoutTheSidebarAndShowsItOnceWidened)
{
    ASSERT_TRUE(openWindow(720));
    ASSERT_TRUE(TestSupport::runUntil([&] { return m_sidebar->isMeasured(); }));
    EXPECT_EQ(m_sidebar->windowWidth(), 720) << "the first width counts at once";
    EXPECT_FALSE(sidebarShown());
    EXPECT_EQ(viewMenuOffer(), u"Show Sidebar"_s);

    resize(1200);
    EXPECT_TRUE(sidebarShown());
    EXPECT_EQ(viewMenuOffer(), u"Hide Sidebar"_s);
}

TEST_F(MainWindowLayoutTest, TheUsersChoiceHoldsOnItsSideOfTheBreakpointAndEndsWhenTheWidthCrosses)
{
    // Take the first row: at 1200 the menu hides the sidebar, at 1000 it stays hidden, at 760 the
    // choice is dropped and the width hides it, and back at 1200 it shows. The second row is the
    // same journey from the narrow side.
    const struct
    {
        const char *name;
        int openedAt;
        // Still on the side the choice was made on, then across the breakpoint and back.
        int sameSide;
        int across;
    } cases[] = {
            {"hidden while wide", 1200, 1000, 760},
            {"shown while narrow", 760, 800, 1200},
    };
    for (const auto &row : cases) {
        SCOPED_TRACE(row.name);
        // Both rows use the same sidebar state, so a choice left from the row before has to go
        // first.
        m_sidebar->setChoice(std::nullopt);
        ASSERT_TRUE(openWindow(row.openedAt));
        // Waits for the width itself, as isMeasured would already be true from the row before:
        // that one ends at 1200, while this window opens at 760.
        ASSERT_TRUE(
                TestSupport::runUntil([&] { return m_sidebar->windowWidth() == row.openedAt; }));
        const bool wide = row.openedAt >= 820;
        ASSERT_EQ(sidebarShown(), wide);

        chooseFromViewMenu();
        m_view.settle();
        EXPECT_EQ(sidebarShown(), !wide);
        // The menu turns the sidebar round, and the choice says "hidden", so it equals `wide`:
        // true after hiding in a wide window, false after showing in a narrow one.
        EXPECT_EQ(m_sidebar->choice(), wide);

        resize(row.sameSide);
        EXPECT_EQ(sidebarShown(), !wide) << "the choice holds";
        EXPECT_EQ(m_sidebar->choice(), wide);

        resize(row.across);
        EXPECT_EQ(m_sidebar->choice(), std::nullopt) << "crossing returns it to the width";
        // With the choice gone the sidebar follows the new width alone: hidden at 760, shown at
        // 1200.
        EXPECT_EQ(sidebarShown(), row.across >= 820);
        resize(row.openedAt);
        EXPECT_EQ(sidebarShown(), wide);
    }
}

TEST_F(MainTabViewTest, TheToolbarButtonsLieFlatOnTheBarAndShowAFillUnderThePointer)
{
    // A fresh load for each scheme lets the colours be read from a window that was built with
    // them.
    for (const AppColorScheme scheme : {AppColorScheme::light, AppColorScheme::dark}) {
        SCOPED_TRACE(scheme.rawValue().toStdString());
        useScheme(scheme.rawValue());
        ASSERT_TRUE(loadWindow());
        // Taken before the pointer goes near the buttons, so it shows them at rest.
        const QImage frame = m_view.screenshot(u"MainTabView-toolbar-"_s + scheme.rawValue());
        const Palette palette = Theme::shared()->palette();
        for (const QString &button : {u"sidebar-toggle"_s, u"refresh-button"_s}) {
            SCOPED_TRACE(button.toStdString());
            // Three pixels in from the button's corner is where a box of its own would show, while
            // its symbol does not reach that far.
            const QPoint corner = m_view.find(button)->mapToScene({3, 3}).toPoint();
            EXPECT_TRUE(FrameColours::near(frame.pixelColor(corner), palette.surface))
                    << "no box of its own: " << frame.pixelColor(corner).name().toStdString();
        }

        QQuickItem *refresh = m_view.find(u"refresh-button"_s);
        // The offscreen platform asks for no hover effects, which a desktop does.
        refresh->setProperty("hoverEnabled", true);
        // Halfway across but only 3 pixels down: inside the fill, yet away from what is drawn in
        // the button's middle, which would give its own colour instead.
        const QPoint centre = refresh->mapToScene({refresh->width() / 2, 3}).toPoint();
        QTest::mouseMove(&m_view.window(), centre);
        m_view.settle();
        const QColor hovered
                = m_view.screenshot(u"MainTabView-toolbar-hover-"_s + scheme.rawValue())
                          .pixelColor(centre);
        EXPECT_FALSE(FrameColours::near(hovered, palette.surface));
        // The expected colour is the text colour at 7 percent of its opacity laid over the bar.
        // With black text on a white surface each channel would come to about 255 × 0.93, or 237.
        EXPECT_TRUE(FrameColours::near(
                hovered,
                FrameColours::over(QColor::fromRgbF(palette.text.redF(), palette.text.greenF(),
                                                    palette.text.blueF(),
                                                    palette.text.alphaF() * 0.07),
                                   palette.surface)))
                << "a faint fill of the text colour: " << hovered.name().toStdString();
        // Moves the pointer off the button, so the next scheme's picture at rest is not taken with
        // a hover left over.
        QTest::mouseMove(&m_view.window(), {600, 600});
    }
}

TEST_F(MainTabViewTest, TabReachesTheSidebarRowsAndTheToolbarWithARingWhileAClickTakesNoFocus)
{
    // Insights, whose first load fails (this test's client reaches no service): from the section,
    // which has the keyboard as the window opens, Tab goes to its one control, its "Try again",
    // then round through the sidebar and the toolbar.
    m_router->setSelection(3);
    ASSERT_TRUE(loadWindow());
    m_view.activate();
    ASSERT_TRUE(TestSupport::runUntil([&] { return m_view.isShown(u"insights-failed-retry"_s); }));
    QStringList reached;
    // Nine presses make one full round: the section's retry button, the sidebar toggle, six rows
    // and the refresh button.
    for (int press = 0; press < 9; ++press) {
        m_view.press(Qt::Key_Tab);
        const QStringList ringed = m_view.ringedControls();
        // Asserted inside the loop because first() below needs a ring to be there; a control that
        // took the focus without showing it would leave the list empty.
        ASSERT_EQ(ringed.size(), 1) << "each focused control shows its ring, and only it";
        reached.append(ringed.first());
    }
    EXPECT_EQ(reached,
              (QStringList {u"insights-failed-retry"_s, u"sidebar-toggle"_s, u"sidebar-entry-0"_s,
                            u"sidebar-entry-5"_s, u"sidebar-entry-6"_s, u"sidebar-entry-1"_s,
                            u"sidebar-entry-2"_s, u"sidebar-entry-3"_s, u"refresh-button"_s}));
    // The round starts again after the refresh button, so four presses pass the retry button, the
    // toggle and entry 0 and end on entry 5.
    for (int press = 0; press < 4; ++press)
        m_view.press(Qt::Key_Tab);
    EXPECT_EQ(m_view.ringedControls(), QStringList {u"sidebar-entry-5"_s});
    m_view.press(Qt::Key_Space);
    EXPECT_EQ(m_router->selection(), 5) << "Space chooses the focused row";
    screenshotBothSchemes(u"MainTabView-focused-row"_s);

    // The selection moves to the clicked row, while ring and keyboard stay on entry 5: choosing
    // and focusing are separate things here.
    m_view.click(u"sidebar-entry-6"_s);
    EXPECT_EQ(m_router->selection(), TabRouter::recurringEntry);
    EXPECT_FALSE(m_view.find(u"sidebar-entry-6"_s)->hasActiveFocus())
            << "a click leaves the keyboard where it was";
    EXPECT_EQ(m_view.ringedControls(), QStringList {u"sidebar-entry-5"_s});
}

} // namespace

// The main window whose transactions and insights sections read a service of their own, which
// the tests can stop.
class KeptSectionsTest : public MainTabViewTest
{
protected:
    // The base wires home to its own fake and shares the stores; after that the two sections get
    // services over m_sections, so that stopping it leaves home working.
    void SetUp() override
    {
        MainTabViewTest::SetUp();
        // The dependencies are built once and kept in the installed function, so each call hands
        // out the same services and the same router, sidebar and inspector the tests hold.
        ScreenWiring<TransactionsScreen>::install(
                [dependencies = TransactionsScreen::Dependencies {
                         .transactions = std::make_shared<BankingService>(m_sections.client()),
                         .tags = std::make_shared<TagService>(m_sections.client()),
                         .offboarded = OffboardedStore::shared(),
                         .sidebar = m_sidebar,
                         .inspector = m_inspector,
                         .router = m_router,
                         .categories = CategoryStore::create(
                                 {std::make_shared<BankingService>(m_sections.client()),
                                  UserDefaults::standard(), [] { return u"en"_s; }, false}),
                         .defaults = UserDefaults::standard(),
                         .now = [] {
                             return QDateTime::currentDateTime();
                         }}] { return dependencies; });
        // This screen gets the client by address, so m_sections has to stand for as long as the
        // window does. TearDown clears the window while the fixture's members still exist.
        ScreenWiring<InsightsScreen>::install(
                [dependencies = InsightsScreen::Dependencies {
                         .client = &m_sections.client(),
                         .advance = std::make_shared<AdvanceService>(m_sections.client()),
                         .coins = CoinStore::shared(),
                         .flags = std::make_shared<FeatureFlagStore>(
                                 FeatureFlagService(m_sections.client()), UserDefaults::standard(),
                                 [](const AnalyticsSignal &) {}),
                         .router = m_router,
                         .offboarded = OffboardedStore::shared(),
                         .changes = std::make_shared<TransactionChanges>(),
                         .currencies = CurrencyStore::create(
                                 std::make_shared<UserService>(m_sections.client())),
                         .tax = std::make_shared<TaxService>(m_sections.client()),
                         .safeToSpend = std::make_shared<BankingService>(m_sections.client())}] {
                    return dependencies;
                });
    }

    // Chooses the sidebar's entry and waits for the section's screen, by its name.
    QQuickItem *choose(int selection, const QString &screen)
    {
        // Goes through the sidebar as a user would, so leaving the old section and returning to a
        // kept one both run their normal course.
        m_view.click(u"sidebar-entry-"_s + QString::number(selection));
        m_view.settle();
        return m_view.waitFor(screen);
    }

    // Finds the screen's model object beneath its item and waits until its load is over and has
    // brought something. A missing view or an empty load fails here, and the pointer may then be
    // null, so the caller asserts on it.
    TransactionsScreen *transactionsScreen()
    {
        QQuickItem *view = m_view.waitFor(u"transactions"_s);
        auto *screen = view ? view->findChild<TransactionsScreen *>() : nullptr;
        EXPECT_TRUE(screen && TestSupport::runUntil([screen] {
                        return !screen->isLoading() && !screen->model().allTransactions().isEmpty();
                    }));
        return screen;
    }

    // Separate from the fixture's m_homeServer: it can be stopped, or made to hold a request,
    // without touching home.
    ClientOverFake m_sections;
};

// These match the sidebar's row names and the router's selection, so the same value serves for
// both ways of choosing.
constexpr int homeEntry = 0;
constexpr int insightsEntry = 3;
constexpr int transactionsEntry = 5;

TEST_F(KeptSectionsTest, ASectionChosenAgainShowsWhatItHadWithTheServiceDown)
{
    m_router->setSelection(transactionsEntry);
    ASSERT_TRUE(loadWindow());
    // A QPointer turns null if the screen is destroyed, so a section that was thrown away and
    // built anew cannot pass for the old one by landing at the same address.
    const QPointer<TransactionsScreen> transactions = transactionsScreen();
    ASSERT_TRUE(transactions);
    // The count before the stop is the measure for later: the list has to come back whole, not
    // merely be there.
    const qsizetype held = transactions->model().allTransactions().size();
    ASSERT_TRUE(m_view.waitFor(u"transactions-wide"_s));
    // Insights is opened and filled while the service still runs; otherwise it would have nothing
    // to keep when it is chosen again later.
    choose(insightsEntry, u"insights"_s);
    ASSERT_TRUE(m_view.waitFor(u"insights-cards"_s));
    choose(homeEntry, u"dashboard"_s);

    // Stopped while home is showing, so whatever appears on the way back must have been held by
    // the section and cannot have come from a new load.
    m_sections.fake.stop();
    choose(transactionsEntry, u"transactions"_s);
    m_view.settle();
    EXPECT_TRUE(m_view.isShown(u"transactions-wide"_s));
    // A section built anew would show its loader first and its failure next, so both are ruled
    // out, along with the content being shown.
    EXPECT_FALSE(m_view.isShown(u"transactions-failed"_s));
    EXPECT_FALSE(m_view.isShown(u"transactions-loader"_s));
    ASSERT_EQ(m_view.find(u"transactions"_s)->findChild<TransactionsScreen *>(),
              transactions.data())
            << "the section's screen is the one it was";
    EXPECT_EQ(transactions->model().allTransactions().size(), held);
    EXPECT_TRUE(m_view.isShown(u"charts-toggle"_s)) << "its toolbar items come back with it";

    // A refresh that fails says so over what shows.
    m_view.click(u"refresh-button"_s);
    EXPECT_TRUE(TestSupport::runUntil([this] { return m_view.isShown(u"transactions-error"_s); }));
    m_view.settle();
    // The error stands beside the kept list. The full-screen failure is for a section that has
    // nothing to show.
    EXPECT_TRUE(m_view.isShown(u"transactions-wide"_s));
    EXPECT_FALSE(m_view.isShown(u"transactions-failed"_s));

    choose(insightsEntry, u"insights"_s);
    EXPECT_TRUE(m_view.isShown(u"insights-cards"_s));
    EXPECT_FALSE(m_view.isShown(u"insights-failed"_s));
    // Its cards stay through a refresh that fails.
    m_view.click(u"refresh-button"_s);
    // Nothing on the screen marks the end of this refresh, so the router's count is awaited.
    // Without it the checks could pass before the failure arrived.
    EXPECT_TRUE(TestSupport::runUntil([this] { return m_router->refreshesInFlight() == 0; }));
    m_view.settle();
    EXPECT_TRUE(m_view.isShown(u"insights-cards"_s));
    EXPECT_FALSE(m_view.isShown(u"insights-failed"_s));
    screenshotAll(u"MainTabView-kept-insights-offline"_s);
}

// The items of a tree, each with those under it.
QList<QQuickItem *> itemsUnder(QQuickItem *root)
{
    // The list grows while it is walked, hence the index and the size read anew each turn. A root
    // with children a and b, where a holds c, gives root, a, b, c.
    QList<QQuickItem *> items {root};
    for (qsizetype at = 0; at < items.size(); ++at)
        items.append(items.at(at)->childItems());
    return items;
}

TEST_F(KeptSectionsTest, AHiddenSectionIsOutOfTheTabChainAndOutOfSightOfReadersAndRunsNothing)
{
    // Left while its first load runs, its loader spinning: nothing of it may run meanwhile.
    m_sections.holdNext("GET", "bank/transactions/");
    m_router->setSelection(transactionsEntry);
    ASSERT_TRUE(loadWindow());
    ASSERT_TRUE(m_view.waitFor(u"transactions-loader"_s));
    ASSERT_TRUE(m_sections.heldRequest());
    // Looked up while transactions is showing, so the pointer goes on meaning that section after
    // insights takes its place.
    QQuickItem *kept = m_view.find(u"section"_s);
    ASSERT_TRUE(kept);
    choose(insightsEntry, u"insights"_s);
    ASSERT_TRUE(m_view.waitFor(u"insights-cards"_s));
    ASSERT_FALSE(kept->isVisible());
    EXPECT_FALSE(m_view.isShown(u"charts-toggle"_s)) << "its toolbar items hide with it";

    // Gathered once and used by the three checks below: what runs, where Tab stops and what a
    // reader finds.
    const QList<QQuickItem *> hidden = itemsUnder(kept);
    QStringList running;
    for (QQuickItem *item : hidden) {
        // Animations and timers are not visual items, so they are sought among the objects each
        // item holds and not in the tree of items itself.
        for (const QObject *held : item->children()) {
            const bool animates = held->inherits("QQuickAbstractAnimation");
            // A timer that fires once comes to rest on its own; a repeating one would go on waking
            // the application for a section nobody sees.
            const bool ticks = QByteArrayView(held->metaObject()->className()) == "QQmlTimer"
                    && held->property("repeat").toBool();
            if ((animates || ticks) && held->property("running").toBool())
                running.append(item->objectName() + u" "_s
                               + QString::fromLatin1(held->metaObject()->className()));
        }
    }
    EXPECT_EQ(running, QStringList());

    // Tab goes round the window without a stop in the hidden section.
    QQuickItem *start = m_view.window().contentItem();
    QQuickItem *at = start;
    // The bound ends the walk if the chain runs into a loop that does not pass the start.
    for (int stops = 0; stops < 2000; ++stops) {
        at = at->nextItemInFocusChain(true);
        if (!at || at == start)
            break;
        EXPECT_FALSE(hidden.contains(at)) << at->objectName().toStdString();
    }

    // A screen reader finds nothing of it on the screen: the tree of Qt 6.4 holds the hidden items
    // of a window too, each told invisible, which a reader passes by.
    QList<QAccessibleInterface *> reached {QAccessible::queryAccessibleInterface(&m_view.window())};
    for (qsizetype index = 0; index < reached.size() && index < 20000; ++index) {
        QAccessibleInterface *node = reached.at(index);
        // Nodes that stand for something other than a Quick item, such as the window, give null
        // here. They are not checked, but their children are still followed.
        auto *item = qobject_cast<QQuickItem *>(node->object());
        if (item && hidden.contains(item))
            EXPECT_TRUE(node->state().invisible) << item->objectName().toStdString();
        for (int child = 0; child < node->childCount(); ++child) {
            if (QAccessibleInterface *next = node->child(child))
                reached.append(next);
        }
    }
}
