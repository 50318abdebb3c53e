// The main window's content as the application lays it out, over the fake service's demo home
// and fresh shared stores, for the tests of what the window shows and the sheets it presents.
#pragma once

#include "Models/LocalCache.h"
#include "Platform/UserDefaults.h"
#include "Services/ClientOverFake.h"
#include "Services/HandoffRedeemer.h"
#include "Services/PasskeyPromptStore.h"
#include "Services/RecurringExpenseStore.h"
#include "Services/ReviewPromptStore.h"
#include "Services/WhatsNewStore.h"
#include "TestSupport/FakeIdeaBoard.h"
#include "TestSupport/FakeNotifications.h"
#include "TestSupport/FakeWhatsNewFeed.h"
#include "TestSupport/HomeScreenDependencies.h"
#include "TestSupport/HomeStores.h"
#include "TestSupport/PendingRecurringService.h"
#include "TestSupport/RecordingBrowser.h"
#include "TestSupport/RunTask.h"
#include "TestSupport/TestSession.h"
#include "ViewModels/App/AppRouter.h"
#include "ViewModels/App/TabRouter.h"
#include "ViewModels/Dashboard/DashboardScreen.h"
#include "ViewModels/Help/HelpCenter.h"
#include "ViewModels/Inspector/TransactionInspector.h"
#include "ViewModels/ScreenWiring.h"
#include "ViewModels/Window/PresentedSheets.h"
#include "ViewModels/Window/SidebarState.h"
#include "Views/App/MainWindowSource.h"
#include "Views/ViewTest.h"

#include <QTemporaryDir>
#include <QTimeZone>

#include <memory>

// The main window's content over fresh shared stores, in a window with its own sheet host.
class MainTabViewTest : public ViewTest
{
protected:
    void SetUp() override
    {
        ViewTest::SetUp();
        m_appRouter = TestSupport::makeRouter(TestSupport::makeTokenStore(false));
        AppRouter::setShared(m_appRouter);
        HelpCenter::setShared(
                HelpCenter::create({m_board, m_appRouter, TestSupport::makeLock(),
                                    std::make_shared<TestSupport::RecordingBrowser>()}));

        TabRouter::setShared(m_router);
        SidebarState::setShared(m_sidebar);
        showHomeOverTheFake();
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
        endHomeWork();
        ViewTest::TearDown();
    }

    // The home section's screen over the fake service.
    void showHomeOverTheFake()
    {
        ASSERT_TRUE(m_cacheDirectory.isValid());
        LocalCache::setContainer(LocalCache::open(m_cacheDirectory.path()));
        m_homeStores = std::make_unique<TestSupport::HomeStores>(m_homeServer.client());
        DashboardViewModel::setShared(m_home);
        ScreenWiring<DashboardScreen>::install(
                [dependencies = TestSupport::homeScreenDependencies(
                         m_home, std::make_shared<TestSupport::FakeNotifications>(), m_router,
                         m_recurring)] { return dependencies; });
    }

    // The home model's snapshots wait for the recurring expenses, which the tests' own service
    // answers only when told: they are failed, and the model's work let end, before the client
    // it talks to goes.
    void endHomeWork()
    {
        m_service->summaries.failUnanswered();
        m_service->lists.failUnanswered();
        TestSupport::runUntil([this] { return !m_home->isLoading() && !m_home->isRefreshing(); });
        // Home goes before its stores: the language the test restores asks it nothing more.
        DashboardViewModel::setShared(nullptr);
        m_home.reset();
        ScreenWiring<DashboardScreen>::install(nullptr);
        m_homeStores.reset();
        LocalCache::setContainer(nullptr);
    }

    QQuickItem *loadWindow(QSize size = {1200, 760})
    {
        return m_view.loadSource(TestSupport::mainWindowSource,
                                 {{QStringLiteral("sheets"), QVariant::fromValue(&m_sheets)}},
                                 size);
    }

    // What a screen reader hears as a prompt's button closes the prompt, once it hears anything.
    QStringList heardAsClosedBy(const QString &button)
    {
        m_view.screenReader().forget();
        m_view.click(button);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        TestSupport::runUntil([this] { return !m_view.screenReader().said().isEmpty(); });
        return m_view.screenReader().said();
    }

    QTemporaryDir m_cacheDirectory;
    ClientOverFake m_homeServer;
    std::shared_ptr<DashboardViewModel> m_home
            = DashboardViewModel::create(m_homeServer.client(), [] { return true; });
    std::unique_ptr<TestSupport::HomeStores> m_homeStores;
    std::shared_ptr<TestSupport::FakeIdeaBoard> m_board
            = std::make_shared<TestSupport::FakeIdeaBoard>();
    std::shared_ptr<AppRouter> m_appRouter;
    std::shared_ptr<TabRouter> m_router = std::make_shared<TabRouter>();
    std::shared_ptr<SidebarState> m_sidebar = std::make_shared<SidebarState>();
    std::shared_ptr<TransactionInspector> m_inspector = std::make_shared<TransactionInspector>();
    std::shared_ptr<TestSupport::PendingRecurringService> m_service
            = std::make_shared<TestSupport::PendingRecurringService>();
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
