#include "Models/HandoffNotice.h"
#include "Platform/UserDefaults.h"
#include "Services/HandoffRedeemer.h"
#include "Services/PasskeyPromptStore.h"
#include "Services/RecurringExpenseStore.h"
#include "Services/ReviewPromptStore.h"
#include "Services/WhatsNewStore.h"
#include "TestSupport/FakeIdeaBoard.h"
#include "TestSupport/FakeWhatsNewFeed.h"
#include "TestSupport/PendingRecurringService.h"
#include "TestSupport/QtPrinters.h"
#include "TestSupport/RecordingBrowser.h"
#include "TestSupport/TestSession.h"
#include "ViewModels/App/AppRouter.h"
#include "ViewModels/App/TabRouter.h"
#include "ViewModels/Help/HelpCenter.h"
#include "ViewModels/Inspector/TransactionInspector.h"
#include "ViewModels/Window/PresentedSheets.h"
#include "ViewModels/Window/SidebarState.h"
#include "Views/Components/FrameColours.h"
#include "Views/ViewTest.h"

#include "Shared/AppColorScheme.h"

#include <QQuickItem>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;
using TestSupport::FakeIdeaBoard;
using TestSupport::PendingRecurringService;

namespace {

Transaction coffee()
{
    return {.id = u"tx-1"_s,
            .transactionDate = u"2026-03-01T09:30:00Z"_s,
            .amount = u"-4.50"_s,
            .transactionType = u"debit"_s,
            .isIncome = false};
}

// The main window's content over fresh shared stores, in a window with its own sheet host.
class MainTabViewTest : public ViewTest
{
protected:
    void SetUp() override
    {
        ViewTest::SetUp();
        m_appRouter = TestSupport::makeRouter(TestSupport::makeTokenStore(false));
        AppRouter::setShared(m_appRouter);
        HelpCenter::setShared(HelpCenter::create({m_board, m_appRouter, TestSupport::makeLock(),
                                                  std::make_shared<TestSupport::RecordingBrowser>()}));

        TabRouter::setShared(m_router);
        SidebarState::setShared(m_sidebar);
        TransactionInspector::setShared(m_inspector);
        RecurringExpenseStore::setShared(m_recurring);
        HandoffRedeemer::setShared(m_redeemer);
        WhatsNewStore::setShared(m_whatsNew);
        ReviewPromptStore::setShared(m_review);
        PasskeyPromptStore::setShared(PasskeyPromptStore::create(
                {PasskeyPromptHistoryStore(UserDefaults::standard()),
                 PasskeyPromptPolicy(DayCalendar(QTimeZone::systemTimeZone())), nullptr,
                 []() -> QCoro::Task<std::optional<QString>> { co_return std::nullopt; },
                 [] { return false; }, [] { return true; },
                 [] { return QDateTime::currentDateTime(); }, std::chrono::milliseconds(0)}));
    }

    void TearDown() override
    {
        // The main window's content goes before the stores it reads.
        m_view.clear();
        PasskeyPromptStore::setShared(nullptr);
        ReviewPromptStore::setShared(nullptr);
        WhatsNewStore::setShared(nullptr);
        HandoffRedeemer::setShared(nullptr);
        RecurringExpenseStore::setShared(nullptr);
        TransactionInspector::setShared(nullptr);
        SidebarState::setShared(nullptr);
        TabRouter::setShared(nullptr);
        HelpCenter::setShared(nullptr);
        AppRouter::setShared(nullptr);
        ViewTest::TearDown();
    }

    QQuickItem *loadWindow(QSize size = {1200, 760})
    {
        return m_view.loadSource(R"(
            import QtQuick
            import Pelfin
            Item {
                anchors.fill: parent
                property PresentedSheets sheets
                WindowLayout.presentedSheets: sheets
                MainTabView {
                    anchors.fill: parent
                    sheetHost: host
                }
                SheetHost { id: host }
            })",
                                 {{u"sheets"_s, QVariant::fromValue(&m_sheets)}}, size);
    }

    std::shared_ptr<FakeIdeaBoard> m_board = std::make_shared<FakeIdeaBoard>();
    std::shared_ptr<AppRouter> m_appRouter;
    std::shared_ptr<TabRouter> m_router = std::make_shared<TabRouter>();
    std::shared_ptr<SidebarState> m_sidebar = std::make_shared<SidebarState>();
    std::shared_ptr<TransactionInspector> m_inspector = std::make_shared<TransactionInspector>();
    std::shared_ptr<PendingRecurringService> m_service
            = std::make_shared<PendingRecurringService>();
    std::shared_ptr<RecurringExpenseStore> m_recurring
            = std::make_shared<RecurringExpenseStore>(m_service);
    std::shared_ptr<HandoffRedeemer> m_redeemer = std::make_shared<HandoffRedeemer>(
            HandoffCodeStore(UserDefaults::standard()), nullptr);
    QList<QUrl> m_followed;
    std::shared_ptr<WhatsNewStore> m_whatsNew = WhatsNewStore::create(
            // The service has nothing new; the tests hand the store the sheet they want.
            {std::make_shared<TestSupport::FakeWhatsNewFeed>(),
             LaunchedVersionStore(UserDefaults::standard()), std::nullopt,
             [](const AnalyticsSignal &) {}, [this](const QUrl &url) { m_followed.append(url); },
             [] {
                 return true;
             }});
    std::shared_ptr<ReviewPromptStore> m_review = ReviewPromptStore::create(
            {ReviewPromptHistoryStore(UserDefaults::standard()), ReviewPromptPolicy(),
             [] { return true; }, [] { return QDateTime::currentDateTime(); },
             [](const AnalyticsSignal &) {}, std::chrono::milliseconds(0)});
    PresentedSheets m_sheets;
};

TEST_F(MainTabViewTest, ANarrowWindowStartsWithTheSidebarHiddenAndTheToggleShowsIt)
{
    m_sidebar->noteWidth(760);
    ASSERT_TRUE(loadWindow({760, 600}));
    EXPECT_FALSE(m_view.isShown(u"sidebar"_s));
    EXPECT_EQ(m_view.accessibleName(u"sidebar-toggle"_s), u"Show Sidebar"_s);
    m_view.screenshot(u"MainTabView-collapsed"_s);

    m_view.click(u"sidebar-toggle"_s);
    m_view.settle();
    EXPECT_TRUE(m_view.isShown(u"sidebar"_s));
    EXPECT_EQ(m_sidebar->choice(), false);
    EXPECT_EQ(m_view.accessibleName(u"sidebar-toggle"_s), u"Hide Sidebar"_s);
}

TEST_F(MainTabViewTest, EachEntryShowsItsSectionUnderItsTitle)
{
    ASSERT_TRUE(loadWindow());
    const struct
    {
        int selection;
        const char *name;
    } entries[] = {{0, "home"},    {5, "transactions"}, {6, "recurring"},
                   {1, "budgets"}, {2, "plan"},         {3, "insights"}};
    for (const auto &entry : entries) {
        SCOPED_TRACE(entry.name);
        const QString row = u"sidebar-entry-"_s + QString::number(entry.selection);
        m_view.click(row);
        m_view.settle();
        EXPECT_EQ(m_router->selection(), entry.selection);
        const QString title = m_view.accessibleName(row);
        EXPECT_EQ(m_view.text(u"navigation-title"_s), title);
        EXPECT_EQ(m_view.text(u"section-placeholder-title"_s), title);
        screenshotAll(u"MainTabView-"_s + QLatin1StringView(entry.name));
    }
    EXPECT_FALSE(m_view.find(u"sidebar-list"_s)->hasActiveFocus());
}

TEST_F(MainTabViewTest, TheInspectorOffersChangeCategoryForATransactionAndClosesOnASectionChange)
{
    ASSERT_TRUE(loadWindow());
    EXPECT_FALSE(m_view.isShown(u"inspector"_s));

    m_inspector->openTag({u"tag-1"_s, u"Coffee"_s}, u"insights"_s);
    m_view.settle();
    EXPECT_TRUE(m_view.isShown(u"inspector"_s));
    EXPECT_FALSE(m_view.isShown(u"change-category-button"_s));

    m_inspector->openTransaction(coffee());
    m_view.settle();
    EXPECT_TRUE(m_view.isShown(u"change-category-button"_s));
    screenshotAll(u"MainTabView-inspector"_s);
    m_view.click(u"change-category-button"_s);
    EXPECT_EQ(m_inspector->changeCategoryRequests(), 1);

    m_view.click(u"sidebar-entry-3"_s);
    m_view.settle();
    EXPECT_FALSE(m_inspector->isOpen());
    EXPECT_FALSE(m_view.isShown(u"inspector"_s));

    m_inspector->openTransaction(coffee());
    m_view.settle();
    m_view.click(u"close-details-button"_s);
    EXPECT_FALSE(m_inspector->isOpen());
}

TEST_F(MainTabViewTest, TheRefreshButtonWaitsWhileARefreshRunsAndLoadsRecurringAwayFromHome)
{
    ASSERT_TRUE(loadWindow());
    EXPECT_EQ(m_service->summaries.count(), 0) << "home fetches its own";
    m_view.click(u"sidebar-entry-2"_s);
    m_view.settle();
    EXPECT_EQ(m_service->summaries.count(), 0);

    m_view.click(u"refresh-button"_s);
    m_view.settle();
    EXPECT_EQ(m_router->refreshRequests(), 1);
    ASSERT_EQ(m_service->summaries.count(), 1);
    m_service->summaries.answer(0, {.totalConfirmedThisMonth = u"0"_s, .unconfirmedCount = 4});
    m_service->lists.answer(0, {});
    m_view.settle();
    EXPECT_TRUE(m_view.isShown(u"sidebar-badge-6"_s));

    m_router->beginRefresh();
    m_view.settle();
    EXPECT_FALSE(m_view.find(u"refresh-button"_s)->isEnabled());
    EXPECT_TRUE(m_view.isShown(u"refresh-progress"_s));
    m_view.screenshot(u"MainTabView-refreshing"_s);
    m_router->endRefresh();
    m_view.settle();
    EXPECT_TRUE(m_view.find(u"refresh-button"_s)->isEnabled());
    EXPECT_FALSE(m_view.isShown(u"refresh-progress"_s));

    m_view.click(u"refresh-button"_s);
    m_view.settle();
    EXPECT_EQ(m_service->summaries.count(), 1) << "a loaded store is not loaded again";
}

TEST_F(MainTabViewTest, AWhatsNewSheetCoversTheSectionsAndALinkWaitsUntilItCloses)
{
    WhatsNewItem news;
    news.id = u"wn-1"_s;
    news.slug = u"rollover"_s;
    news.title = u"Budgets that roll over"_s;
    news.body = u"Unspent money moves to next month."_s;
    m_whatsNew->setSheet(WhatsNewSheet {QUuid::createUuid(), {news}});
    ASSERT_TRUE(loadWindow());
    EXPECT_TRUE(m_router->tabsCoveredBySheet());
    EXPECT_TRUE(m_view.isShown(u"whats-new-sheet"_s));
    EXPECT_EQ(m_sheets.depth(), 1);
    m_view.screenshot(u"MainTabView-whatsnew"_s);

    const QUrl link(u"lumbry://budgets"_s);
    EXPECT_TRUE(m_whatsNew->deferDeepLink(link));
    m_view.settle();
    EXPECT_EQ(m_followed, QList {link});
    EXPECT_FALSE(m_view.isShown(u"whats-new-sheet"_s));
    EXPECT_EQ(m_sheets.depth(), 0);
    EXPECT_FALSE(m_router->tabsCoveredBySheet());
}

TEST_F(MainTabViewTest, ClosingTheReviewSheetConsumesAnOwedReview)
{
    ASSERT_TRUE(loadWindow());
    m_review->present();
    m_view.settle();
    EXPECT_TRUE(m_view.isShown(u"review-prompt"_s));
    m_review->recordLoved();
    m_view.settle();
    EXPECT_FALSE(m_review->reviewOwed());
    EXPECT_FALSE(m_view.isShown(u"review-prompt"_s));
}

TEST_F(MainTabViewTest, PromptSheetsWaitingForTheWindowsSheetHostShowOnceItComes)
{
    WhatsNewItem news;
    news.id = u"wn-1"_s;
    news.title = u"Budgets that roll over"_s;
    m_whatsNew->setSheet(WhatsNewSheet {QUuid::createUuid(), {news}});
    m_review->present();
    QQuickItem *window = m_view.loadSource(R"(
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
                                           {{u"sheets"_s, QVariant::fromValue(&m_sheets)}},
                                           {1200, 760});
    ASSERT_TRUE(window);
    EXPECT_EQ(m_sheets.depth(), 0);

    window->setProperty("hostReady", true);
    m_view.settle();
    EXPECT_TRUE(m_view.isShown(u"whats-new-sheet"_s));
    EXPECT_TRUE(m_view.isShown(u"review-prompt"_s));
    EXPECT_EQ(m_sheets.depth(), 2);
}

TEST_F(MainTabViewTest, TheHandoffBannerOpensRecurringAndTakesNoSpaceWithoutANotice)
{
    ASSERT_TRUE(loadWindow());
    EXPECT_EQ(m_view.find(u"handoff-notice-host"_s)->height(), 0);

    m_redeemer->setNotice(HandoffNotice::added);
    m_view.settle();
    EXPECT_GT(m_view.find(u"handoff-notice-host"_s)->height(), 0);
    screenshotAll(u"MainTabView-handoff"_s);
    m_view.click(u"handoff-notice"_s);
    m_view.settle();
    EXPECT_EQ(m_redeemer->notice(), std::nullopt);
    EXPECT_EQ(m_router->selection(), TabRouter::recurringEntry);
}

TEST_F(MainTabViewTest, TheToolbarButtonsLieFlatOnTheBarAndShowAFillUnderThePointer)
{
    for (const AppColorScheme scheme : {AppColorScheme::light, AppColorScheme::dark}) {
        SCOPED_TRACE(scheme.rawValue().toStdString());
        useScheme(scheme.rawValue());
        ASSERT_TRUE(loadWindow());
        const QImage frame = m_view.screenshot(u"MainTabView-toolbar-"_s + scheme.rawValue());
        const Palette palette = Theme::shared()->palette();
        for (const QString &button : {u"sidebar-toggle"_s, u"refresh-button"_s}) {
            SCOPED_TRACE(button.toStdString());
            const QPoint corner = m_view.find(button)->mapToScene({3, 3}).toPoint();
            EXPECT_TRUE(FrameColours::near(frame.pixelColor(corner), palette.surface))
                    << "no box of its own: " << frame.pixelColor(corner).name().toStdString();
        }

        QQuickItem *refresh = m_view.find(u"refresh-button"_s);
        // The offscreen platform asks for no hover effects, which a desktop does.
        refresh->setProperty("hoverEnabled", true);
        const QPoint centre = refresh->mapToScene({refresh->width() / 2, 3}).toPoint();
        QTest::mouseMove(&m_view.window(), centre);
        m_view.settle();
        const QColor hovered = m_view.screenshot(u"MainTabView-toolbar-hover-"_s + scheme.rawValue())
                                       .pixelColor(centre);
        EXPECT_FALSE(FrameColours::near(hovered, palette.surface));
        EXPECT_TRUE(FrameColours::near(hovered, FrameColours::over(
                                                        QColor::fromRgbF(palette.text.redF(),
                                                                         palette.text.greenF(),
                                                                         palette.text.blueF(),
                                                                         palette.text.alphaF() * 0.07),
                                                        palette.surface)))
                << "a faint fill of the text colour: " << hovered.name().toStdString();
        QTest::mouseMove(&m_view.window(), {600, 600});
    }
}

TEST_F(MainTabViewTest, TabReachesTheSidebarRowsAndTheToolbarWithARingWhileAClickTakesNoFocus)
{
    ASSERT_TRUE(loadWindow());
    m_view.activate();
    QStringList reached;
    for (int press = 0; press < 8; ++press) {
        m_view.press(Qt::Key_Tab);
        const QStringList ringed = m_view.ringedControls();
        ASSERT_EQ(ringed.size(), 1) << "each focused control shows its ring, and only it";
        reached.append(ringed.first());
    }
    EXPECT_EQ(reached,
              (QStringList {u"sidebar-entry-0"_s, u"sidebar-entry-5"_s, u"sidebar-entry-6"_s,
                            u"sidebar-entry-1"_s, u"sidebar-entry-2"_s, u"sidebar-entry-3"_s,
                            u"refresh-button"_s, u"sidebar-toggle"_s}));
    m_view.press(Qt::Key_Tab);
    m_view.press(Qt::Key_Tab);
    m_view.press(Qt::Key_Space);
    EXPECT_EQ(m_router->selection(), 5) << "Space chooses the focused row";
    screenshotBothSchemes(u"MainTabView-focused-row"_s);

    m_view.click(u"sidebar-entry-6"_s);
    EXPECT_EQ(m_router->selection(), TabRouter::recurringEntry);
    EXPECT_FALSE(m_view.find(u"sidebar-entry-6"_s)->hasActiveFocus())
            << "a click leaves the keyboard where it was";
    EXPECT_EQ(m_view.ringedControls(), QStringList {u"sidebar-entry-5"_s});
}

} // namespace
