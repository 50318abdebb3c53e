/*
 * Exercises the command objects behind the app's menus: the main commands, the help entries and
 * the update check. Fixtures build a router and a lock for a chosen session and pass them on
 * together with shared tab, sidebar, window and sheet state. The tests then change that shared
 * state directly and read back enabled flags, titles, signals and counters. Sheet records and app
 * state belong to the fixture and outlive each command object, so a test that builds several
 * command objects in a loop has to undo its sheets between rounds.
 */
#include "ViewModels/App/HelpCommands.h"
#include "ViewModels/App/MainCommands.h"
#include "ViewModels/App/UpdateCommands.h"

#include "Services/Updater.h"
#include "TestSupport/FakeIdeaBoard.h"
#include "TestSupport/QtPrinters.h"
#include "TestSupport/RecordingBrowser.h"
#include "TestSupport/ScopedPreferences.h"
#include "TestSupport/TestSession.h"
#include "TestSupport/WarningCapture.h"
#include "ViewModels/App/AppLock.h"
#include "ViewModels/App/AppRouter.h"
#include "ViewModels/App/MacAppState.h"
#include "ViewModels/App/TabRouter.h"
#include "ViewModels/Help/HelpCenter.h"
#include "ViewModels/Window/PresentedSheets.h"
#include "ViewModels/Window/SidebarState.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QWindow>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;
using TestSupport::FakeIdeaBoard;

namespace {

using TestSupport::Session;

// The router and lock of a session of the test's choice, over preferences of the test's own.
class SessionFixture : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(m_preferences.isValid()); }

    // Replaces the router and the lock, so a second call in one test begins with a new pair, while
    // the app state and the sheet records carry over.
    void startSession(const Session &session = {})
    {
        m_router = TestSupport::makeRouter(session);
        m_lock = TestSupport::makeLock();
    }

    // Declared first and therefore destroyed last, after the router and the lock that run over
    // these preferences.
    TestSupport::ScopedPreferences m_preferences;
    std::shared_ptr<AppRouter> m_router;
    std::shared_ptr<AppLock> m_lock;
    std::shared_ptr<MacAppState> m_appState = std::make_shared<MacAppState>();
    // Handed to the command objects by address, so they must outlive them. The commands are locals
    // of the test bodies and are gone before the fixture is.
    PresentedSheets m_mainSheets;
    PresentedSheets m_secondarySheets;
};

class MainCommandsTest : public SessionFixture
{
protected:
    std::unique_ptr<MainCommands> makeCommands(const Session &session = {})
    {
        // Has to come first: it fills m_router and m_lock, which are copied into the dependencies
        // below.
        startSession(session);
        return std::make_unique<MainCommands>(
                MainCommands::Dependencies {m_router, m_tabs, m_lock, m_sidebar, m_appState,
                                            &m_mainSheets, &m_secondarySheets});
    }

    std::shared_ptr<TabRouter> m_tabs = std::make_shared<TabRouter>();
    std::shared_ptr<SidebarState> m_sidebar = std::make_shared<SidebarState>();
};

TEST_F(MainCommandsTest, SectionCommandsNeedTheMainTabsWithNoSheetWhileRefreshNeedsOnlyTheTabs)
{
    const struct
    {
        const char *name;
        Session session;
        int sheets;
        bool tabsShowing;
        bool sectionsEnabled;
    } cases[] {
            {"signed in, past onboarding", {}, 0, true, true},
            {"a sheet on the main window", {}, 1, true, false},
            {"signed out", {.signedIn = false}, 0, false, false},
            {"intro owed", {.introSeen = false}, 0, false, false},
            {"locked", {.locked = true}, 0, false, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const auto commands = makeCommands(c.session);
        for (int i = 0; i < c.sheets; ++i)
            m_mainSheets.sheetDidAppear();
        EXPECT_EQ(commands->mainTabsShowing(), c.tabsShowing);
        EXPECT_EQ(commands->sectionCommandsEnabled(), c.sectionsEnabled);
        // The record belongs to the fixture, so a sheet left up here would still be counted in the
        // rows that follow.
        while (m_mainSheets.depth() > 0)
            m_mainSheets.sheetDidDisappear();
    }
}

TEST_F(MainCommandsTest, EnabledStatesNotifyOnlyWhenTheyMove)
{
    const auto commands = makeCommands();
    QSignalSpy sections(commands.get(), &MainCommands::sectionCommandsEnabledChanged);
    QSignalSpy tabs(commands.get(), &MainCommands::mainTabsShowingChanged);

    m_mainSheets.sheetDidAppear();
    // The depth goes from 1 to 2, but the commands were already disabled by the first sheet, so no
    // second signal may follow.
    m_mainSheets.sheetDidAppear();
    EXPECT_FALSE(commands->sectionCommandsEnabled());
    EXPECT_EQ(sections.count(), 1);
    EXPECT_EQ(tabs.count(), 0);

    m_secondarySheets.sheetDidAppear();
    // One of the two main sheets goes, leaving a depth of 1, so the section commands stay disabled
    // and silent.
    m_mainSheets.sheetDidDisappear();
    EXPECT_EQ(sections.count(), 1) << "the settings window's sheets and a sheet still up count "
                                      "for nothing";

    m_router->signOut();
    EXPECT_FALSE(commands->mainTabsShowing());
    EXPECT_EQ(tabs.count(), 1);
}

TEST_F(MainCommandsTest, NewBudgetOpensTheBudgetsSegmentAndRequestsTheFormOnce)
{
    const auto commands = makeCommands();
    // Starts on the other segment, so that the switch to budgets can be seen.
    m_tabs->setBudgetsSegment(TabRouter::BudgetsSegment::goals);
    commands->newBudget();
    EXPECT_EQ(m_tabs->selection(), 1);
    EXPECT_EQ(m_tabs->budgetsSegment(), TabRouter::BudgetsSegment::budgets);
    EXPECT_TRUE(m_tabs->newBudgetRequested());

    QSignalSpy requested(m_tabs.get(), &TabRouter::newBudgetRequestedChanged);
    // Nothing has consumed the first request, so the flag is already set and the second call must
    // neither signal nor clear it.
    commands->newBudget();
    EXPECT_EQ(requested.count(), 0);
    EXPECT_TRUE(m_tabs->newBudgetRequested());
}

TEST_F(MainCommandsTest, GoEntriesFollowTheSidebarWithShortcutsByPosition)
{
    const auto commands = makeCommands();
    // Watches the model's structure and signals for the whole test and aborts the run at the first
    // inconsistency.
    QAbstractItemModelTester tester(commands->goEntriesModel(),
                                    QAbstractItemModelTester::FailureReportingMode::Fatal);
    const struct
    {
        // The selection is the value the tab router takes, not the entry's position: the second
        // entry selects 5 and the fourth selects 1.
        int selection;
        QString title;
    } expected[] {{0, u"Home"_s},    {5, u"Transactions"_s}, {6, u"Recurring"_s},
                  {1, u"Budgets"_s}, {2, u"Plan"_s},         {3, u"Insights"_s}};
    const QList<GoEntry> &entries = commands->goEntries();
    ASSERT_EQ(entries.size(), std::size(expected));
    for (qsizetype i = 0; i < entries.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(entries[i].selection, expected[i].selection);
        EXPECT_EQ(entries[i].title, expected[i].title);
        // Shortcuts count from 1 in list order, so index 0 gives Ctrl+1 and index 5 gives Ctrl+6,
        // whatever the selection values are.
        EXPECT_EQ(entries[i].shortcut, u"Ctrl+"_s + QString::number(i + 1));
    }

    // Ctrl+3 is the third entry: the recurring expenses, not the third section.
    commands->go(entries[2].selection);
    EXPECT_EQ(m_tabs->selection(), TabRouter::recurringEntry);
}

TEST_F(MainCommandsTest, SidebarToggleOffersTheOppositeOfWhatShowsAndStoresItAsTheChoice)
{
    const auto commands = makeCommands();
    QSignalSpy retitled(commands.get(), &MainCommands::sidebarToggleTitleChanged);

    // 820 and 819 lie on either side of the edge: the sidebar shows at 820 and is hidden at 819.
    // The title began as Hide Sidebar, so only the second call changes it, which gives one signal.
    // Neither call may store a choice, since only the toggle does that.
    m_sidebar->apply(820);
    EXPECT_EQ(commands->sidebarToggleTitle(), u"Hide Sidebar"_s);
    m_sidebar->apply(819);
    EXPECT_EQ(commands->sidebarToggleTitle(), u"Show Sidebar"_s);
    EXPECT_EQ(retitled.count(), 1);
    EXPECT_EQ(m_sidebar->choice(), std::nullopt);

    // At 819 the sidebar is hidden, so the toggle brings it back and the title offers to hide it.
    // The stored choice is false when the sidebar is brought back and true when it is put away.
    commands->toggleSidebar();
    EXPECT_EQ(m_sidebar->choice(), false);
    EXPECT_EQ(commands->sidebarToggleTitle(), u"Hide Sidebar"_s);
    commands->toggleSidebar();
    EXPECT_EQ(m_sidebar->choice(), true);
}

TEST_F(MainCommandsTest, RefreshOnlyRaisesTheRequestCounter)
{
    const auto commands = makeCommands();
    commands->refresh();
    commands->refresh();
    // Two calls count as two requests and are not merged. The command starts no refresh itself, so
    // none is in flight.
    EXPECT_EQ(m_tabs->refreshRequests(), 2);
    EXPECT_EQ(m_tabs->refreshesInFlight(), 0);
}

// The window passed in decides which sheet record is asked. A record with a sheet gets a close
// request and the window stays; with no sheet in that record, the window itself closes. In the row
// "settings window with a sheet" both records hold one sheet, yet only the settings record is
// asked.
TEST_F(MainCommandsTest, CloseTakesTheTopSheetOfTheWindowsRecordBeforeTheWindow)
{
    enum class Which { main, settings, none };
    const struct
    {
        const char *name;
        bool mainKnown;
        Which window;
        int mainSheets;
        int settingsSheets;
        int mainCloses;
        int settingsCloses;
        bool windowStaysOpen;
    } cases[] {
            {"main window with a sheet", true, Which::main, 1, 0, 1, 0, true},
            {"main window without a sheet", true, Which::main, 0, 1, 0, 0, false},
            {"settings window with a sheet", true, Which::settings, 1, 1, 0, 1, true},
            {"settings window without a sheet", true, Which::settings, 1, 0, 0, 0, false},
            {"no main window known", false, Which::settings, 1, 0, 1, 0, true},
            {"no window, a sheet counted", true, Which::none, 1, 0, 1, 0, true},
            {"no window, no sheet", true, Which::none, 0, 0, 0, 0, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const auto commands = makeCommands();
        QWindow mainWindow;
        QWindow settingsWindow;
        // Both windows are shown first, so that a close can be seen as isVisible turning false.
        mainWindow.show();
        settingsWindow.show();
        // With no main window known, the settings window cannot be told apart from it, and its
        // close goes to the main record.
        m_appState->setMainWindow(c.mainKnown ? &mainWindow : nullptr);
        for (int i = 0; i < c.mainSheets; ++i)
            m_mainSheets.sheetDidAppear();
        for (int i = 0; i < c.settingsSheets; ++i)
            m_secondarySheets.sheetDidAppear();
        // The counters run on from row to row, because the records belong to the fixture, so each
        // row compares differences and not totals.
        const int mainBefore = m_mainSheets.closeRequests();
        const int settingsBefore = m_secondarySheets.closeRequests();
        QWindow *window = c.window == Which::main ? &mainWindow
                : c.window == Which::settings     ? &settingsWindow
                                                  : nullptr;

        commands->close(window);

        EXPECT_EQ(m_mainSheets.closeRequests() - mainBefore, c.mainCloses);
        EXPECT_EQ(m_secondarySheets.closeRequests() - settingsBefore, c.settingsCloses);
        // The rows without a window have nothing to inspect; for them only the close requests
        // count.
        if (window) {
            EXPECT_EQ(window->isVisible(), c.windowStaysOpen);
        }
        // Brings both records back to a depth of zero, so that the next row starts with exactly
        // the sheets it lists.
        while (m_mainSheets.depth() > 0)
            m_mainSheets.sheetDidDisappear();
        while (m_secondarySheets.depth() > 0)
            m_secondarySheets.sheetDidDisappear();
        m_appState->setMainWindow(nullptr);
    }
}

TEST_F(MainCommandsTest, TheMainWindowIsOfferedOnlyWhileItIsClosedAndReopensThroughTheOpener)
{
    const auto commands = makeCommands();
    int reopened = 0;
    m_appState->setMainWindowOpener([&] {
        ++reopened;
        // The opener marks the window as open itself, and this change is what withdraws the offer
        // after reopening.
        m_appState->setMainWindowOpen(true);
        return true;
    });
    QSignalSpy offered(commands.get(), &MainCommands::offersMainWindowChanged);

    m_appState->setMainWindowOpen(true);
    EXPECT_FALSE(commands->offersMainWindow());
    m_appState->setMainWindowOpen(false);
    EXPECT_TRUE(commands->offersMainWindow());

    EXPECT_TRUE(commands->reopenMainWindow());
    EXPECT_EQ(reopened, 1);
    EXPECT_FALSE(commands->offersMainWindow());
    // The three changes are the offer withdrawn by the first opening, made again by the closing,
    // and withdrawn by the opener.
    EXPECT_EQ(offered.count(), 3);
}

class HelpCommandsTest : public SessionFixture
{
protected:
    std::unique_ptr<HelpCommands> makeCommands(const Session &session = {})
    {
        startSession(session);
        // Needs the router and the lock that startSession has just made, and must exist before the
        // commands that take it.
        m_help = HelpCenter::create({m_board, m_router, m_lock, m_browser});
        // The window is open from the start, so the entries are enabled until a test closes it or
        // raises a sheet.
        m_appState->setMainWindowOpen(true);
        return std::make_unique<HelpCommands>(
                HelpCommands::Dependencies {m_help, m_appState, &m_mainSheets});
    }

    // Reduces the entries to id and enabled flag in list order, so one comparison covers which
    // entries there are, their order and their state.
    static QList<std::pair<QString, bool>> itemsAndEnabled(const HelpCommands &commands)
    {
        QList<std::pair<QString, bool>> shown;
        for (const HelpEntryRow &entry : commands.entries())
            shown.append({entry.id, entry.enabled});
        return shown;
    }

    std::shared_ptr<FakeIdeaBoard> m_board = std::make_shared<FakeIdeaBoard>();
    std::shared_ptr<TestSupport::RecordingBrowser> m_browser
            = std::make_shared<TestSupport::RecordingBrowser>();
    std::shared_ptr<HelpCenter> m_help;
};

TEST_F(HelpCommandsTest, EntriesActOnTheMainWindowAndNeedItOpenWithoutASheet)
{
    using Shown = QList<std::pair<QString, bool>>;
    const auto commands = makeCommands();
    QAbstractItemModelTester tester(commands->entriesModel(),
                                    QAbstractItemModelTester::FailureReportingMode::Fatal);
    QSignalSpy removed(commands->entriesModel(), &QAbstractItemModel::rowsRemoved);
    EXPECT_EQ(itemsAndEnabled(*commands),
              (Shown {{u"support"_s, true}, {u"whatsNew"_s, true}, {u"feedback"_s, true}}));

    // Support stays enabled because it does not depend on the main window; the other two are
    // turned off by a sheet as well as by a closed window.
    m_mainSheets.sheetDidAppear();
    EXPECT_EQ(itemsAndEnabled(*commands),
              (Shown {{u"support"_s, true}, {u"whatsNew"_s, false}, {u"feedback"_s, false}}));
    m_mainSheets.sheetDidDisappear();
    m_appState->setMainWindowOpen(false);
    EXPECT_EQ(itemsAndEnabled(*commands),
              (Shown {{u"support"_s, true}, {u"whatsNew"_s, false}, {u"feedback"_s, false}}));
    EXPECT_EQ(removed.count(), 0) << "the rows stay while they are turned off and on";

    m_appState->setMainWindowOpen(true);
    auto loading = m_help->loadIdeaBoard(true, {});
    // The list ended with feedback before. Once the board answers that it is available, the list
    // ends with ideaBoard, which is enabled at once because the window is open and has no sheet.
    m_board->availability.answer(0, true);
    EXPECT_EQ(itemsAndEnabled(*commands).last(), std::pair(u"ideaBoard"_s, true));

    commands->perform(u"feedback"_s);
    // The commands were given the main window's sheet record, so the sheet is set for that window
    // and the settings window's stays unset.
    EXPECT_EQ(m_help->mainWindowSheet(), u"feedback"_s);
    EXPECT_EQ(m_help->settingsWindowSheet(), QString());
}

TEST_F(HelpCommandsTest, AnUnknownEntryIsRefusedWithAWarningAndChangesNothing)
{
    const auto commands = makeCommands();
    // Each id fails for another reason: "7" is no id at all, "Feedback" differs from a listed id
    // only in case, and "ideaBoard" is not listed while the board has not answered.
    for (const QString &unknown : {u"7"_s, u"Feedback"_s, u"ideaBoard"_s}) {
        SCOPED_TRACE(unknown.toStdString());
        // A new capture for each id, so that a warning from an earlier round cannot satisfy the
        // check.
        const TestSupport::WarningCapture warnings;
        commands->perform(unknown);
        EXPECT_NE(warnings.all().find("unknown help entry"), std::string::npos) << warnings.all();
    }
    EXPECT_EQ(m_help->mainWindowSheet(), QString());
    EXPECT_TRUE(m_browser->pages.isEmpty());
}

TEST(UpdateCommandsTest, CheckingOpensTheDownloadPageOverHttps)
{
    QList<QUrl> opened;
    // The callback records the page and reports success, so no real browser opens, and
    // checkForUpdates passes that success on.
    const auto updater = std::make_shared<Updater>([&](const QUrl &page) {
        opened.append(page);
        return true;
    });
    const UpdateCommands commands(updater);
    EXPECT_TRUE(commands.checkForUpdates());
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened[0].scheme(), u"https"_s);
}

} // namespace
