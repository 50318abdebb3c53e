// Every section of the signed-in window over the demo data, at the widths people's windows
// have, in both schemes: each text a person sees reads whole, with no pane squeezed until its
// text stands a character a line and nothing cut at a card's edge.
#include "Models/LocalCache.h"
#include "Models/TransactionChanges.h"
#include "Services/ClientOverFake.h"
#include "Services/CoinStore.h"
#include "Services/OffboardedStore.h"
#include "Services/RecurringExpenseStore.h"
#include "Services/UserStore.h"
#include "TestSupport/FakeNotifications.h"
#include "TestSupport/HomeScreenDependencies.h"
#include "TestSupport/HomeStores.h"
#include "TestSupport/RunTask.h"
#include "TestSupport/SignedInClient.h"
#include "TestSupport/TestSession.h"
#include "ViewModels/App/AppRouter.h"
#include "ViewModels/App/MacAppState.h"
#include "ViewModels/App/TabRouter.h"
#include "ViewModels/Dashboard/DashboardScreen.h"
#include "ViewModels/Inspector/TransactionInspector.h"
#include "ViewModels/Window/PresentedSheets.h"
#include "ViewModels/Window/SidebarState.h"
#include "Views/App/MainWindowSource.h"
#include "Views/ViewTest.h"

#include <QQuickItem>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <chrono>
#include <memory>

using namespace Qt::StringLiterals;
using TestSupport::runUntil;

namespace MainWindowWidthsTests {

class MainWindowWidthsTest : public ViewTest
{
protected:
    void SetUp() override
    {
        ViewTest::SetUp();
        ASSERT_TRUE(m_cacheDirectory.isValid());
        LocalCache::setContainer(LocalCache::open(m_cacheDirectory.path()));
        TestSupport::shareSignedInClient(m_server.fake.baseUrl());
        AppRouter::setShared(TestSupport::makeRouter());
        TabRouter::setShared(m_router);
        SidebarState::setShared(m_sidebar);
        TransactionInspector::setShared(m_inspector);
        // Home's model and stores over the fake, as a new session has them.
        UserStore::setShared(std::make_shared<UserStore>());
        m_homeStores = std::make_unique<TestSupport::HomeStores>(m_server.client());
        DashboardScreen::overrideDependencies(TestSupport::homeScreenDependencies(
                m_home, std::make_shared<TestSupport::FakeNotifications>(), m_router,
                RecurringExpenseStore::shared()));
    }

    void TearDown() override
    {
        m_view.clear();
        DashboardScreen::overrideDependencies(std::nullopt);
        m_home.reset();
        m_homeStores.reset();
        UserStore::setShared(nullptr);
        TransactionInspector::setShared(nullptr);
        SidebarState::setShared(nullptr);
        TabRouter::setShared(nullptr);
        AppRouter::setShared(nullptr);
        LocalCache::setContainer(nullptr);
        ViewTest::TearDown();
    }

    bool loadWindow()
    {
        return m_view.loadSource(TestSupport::mainWindowSource,
                                 {{u"sheets"_s, QVariant::fromValue(&m_sheets)}},
                                 QSize(1440, 900));
    }

    // Sizes the window and waits until the layouts have taken the width.
    bool resize(int width)
    {
        m_view.window().resize(width, 900);
        const bool taken = runUntil([&] { return m_sidebar->windowWidth() == width; });
        m_view.settle();
        return taken;
    }

    // Closes what a section opened over the window by itself: home's daily challenges with the
    // window's close command, the celebration of a level reached with its own button.
    void closeSheets()
    {
        while (m_sheets.depth() > 0) {
            const int depth = m_sheets.depth();
            if (m_view.isShown(u"level-up-continue"_s))
                m_view.click(u"level-up-continue"_s);
            else
                m_sheets.requestClose();
            ASSERT_TRUE(runUntil([&] { return m_sheets.depth() < depth; }));
        }
    }

    // What still cannot be read once the layout has settled: a card that is still taking in
    // its data may stand a frame or two at its old size, and its text reads once it has grown.
    QStringList settledUnreadableTexts()
    {
        runUntil([&] { return m_view.unreadableTexts().isEmpty(); });
        return m_view.unreadableTexts();
    }

    // Every text of what shows reads whole at each width, in each scheme.
    void expectReadableAtEveryWidth(const QString &name)
    {
        for (const int width : {760, 1024, 1440, 2560}) {
            ASSERT_TRUE(resize(width)) << "the window's width never reached the layout";
            for (const QStringView scheme : {u"light", u"dark"}) {
                SCOPED_TRACE(QString(name + u' ' + QString::number(width) + u' ' + scheme)
                                     .toStdString());
                useScheme(scheme);
                EXPECT_EQ(settledUnreadableTexts(), QStringList());
                m_view.screenshot(u"MainWindowWidths-"_s + name + u'-' + QString::number(width)
                                  + u'-' + scheme);
            }
        }
        useScheme(u"light");
    }

    QTemporaryDir m_cacheDirectory;
    ClientOverFake m_server;
    std::shared_ptr<DashboardViewModel> m_home
            = DashboardViewModel::create(m_server.client(), [] { return true; });
    std::unique_ptr<TestSupport::HomeStores> m_homeStores;
    PresentedSheets m_sheets;
    std::shared_ptr<TabRouter> m_router = std::make_shared<TabRouter>();
    std::shared_ptr<SidebarState> m_sidebar = std::make_shared<SidebarState>();
    std::shared_ptr<TransactionInspector> m_inspector = std::make_shared<TransactionInspector>();
};

TEST_F(MainWindowWidthsTest, EverySectionReadsWholeAtEveryWidthInBothSchemes)
{
    ASSERT_TRUE(loadWindow());
    // Each entry, and an item that shows once its data has come.
    const struct
    {
        int selection;
        const char *name;
        const char *loaded;
    } sections[] = {
            {0, "home", "accounts-row"},
            {5, "transactions", "transactions-table"},
            {6, "recurring", "recurring-summary"},
            {1, "budgets", "budget-row"},
            {2, "plan", "planner-cards"},
            {3, "insights", "next-30-days-card"},
    };
    for (const auto &section : sections) {
        SCOPED_TRACE(section.name);
        ASSERT_TRUE(resize(1440));
        closeSheets();
        m_view.click(u"sidebar-entry-"_s + QString::number(section.selection));
        ASSERT_TRUE(m_view.waitFor(QString::fromLatin1(section.loaded)));
        expectReadableAtEveryWidth(QString::fromLatin1(section.name));
    }
}

TEST_F(MainWindowWidthsTest, ASharedBudgetReadsWholeBesideTheInspectorAtEveryWidth)
{
    ASSERT_TRUE(loadWindow());
    m_view.click(u"sidebar-entry-1"_s);
    ASSERT_TRUE(m_view.waitFor(u"plan-segment-picker-shared"_s));
    m_view.click(u"plan-segment-picker-shared"_s);
    QQuickItem *purchase = m_view.waitFor(u"shared-budget-transaction-other"_s);
    ASSERT_TRUE(purchase);
    m_view.scrollTo(purchase);
    m_view.click(purchase);
    ASSERT_TRUE(m_view.waitFor(u"inspector-purchase-detail"_s));
    expectReadableAtEveryWidth(u"shared-inspector"_s);
}

TEST_F(MainWindowWidthsTest, TheRecurringSummaryKeepsTheNextChargesNameThroughALiveSwitch)
{
    ASSERT_TRUE(loadWindow());
    closeSheets();
    m_view.click(u"sidebar-entry-6"_s);
    QQuickItem *name = m_view.waitFor(u"recurring-summary-next-name"_s);
    ASSERT_TRUE(name);
    const QString shown = name->property("text").toString();
    ASSERT_FALSE(shown.isEmpty());
    const qreal width = name->width();
    ASSERT_GT(width, 0);
    for (const QString &language : {u"es"_s, u"en"_s}) {
        SCOPED_TRACE(language.toStdString());
        useLanguage(language);
        useScheme(u"dark");
        useScheme(u"light");
        EXPECT_EQ(name->property("text").toString(), shown);
        EXPECT_EQ(name->width(), width) << "the name keeps the room it had";
        EXPECT_EQ(name->property("lineCount").toInt(), 1);
        EXPECT_EQ(settledUnreadableTexts(), QStringList());
    }
}

} // namespace MainWindowWidthsTests
