/*
 * Drives the application's main and settings windows as real QQuickWindows, built from QML in the
 * view harness's engine. The fixtures install the shared view models before a window exists, as
 * the QML takes its state from them. create() builds a source, keeps the window in m_window and
 * waits for it to be exposed; the tests then act by keys, clicks or changes to the routers, and
 * read back window properties and items found by name. Changes that come through the event loop
 * are awaited with settle() or runUntil(). TearDown destroys the window before the base fixture
 * goes.
 */
#include "Models/TransactionChanges.h"
#include "Platform/Async.h"
#include "Services/AccountDeletionStore.h"
#include "Services/CurrencyStore.h"
#include "Services/FakeDeletionService.h"
#include "Services/FakeProfileService.h"
#include "TestSupport/FakeIdeaBoard.h"
#include "TestSupport/FakeMonotonicClock.h"
#include "TestSupport/FakeOwnerAuthentication.h"
#include "TestSupport/Gate.h"
#include "TestSupport/RecordingBrowser.h"
#include "TestSupport/RunTask.h"
#include "TestSupport/TestSession.h"
#include "ViewModels/App/AppLock.h"
#include "ViewModels/App/AppRouter.h"
#include "ViewModels/App/MacAppState.h"
#include "ViewModels/App/MainCommands.h"
#include "ViewModels/App/SettingsRouter.h"
#include "ViewModels/App/TabRouter.h"
#include "ViewModels/Components/Theme.h"
#include "ViewModels/Help/HelpCenter.h"
#include "ViewModels/Window/PresentedSheets.h"
#include "ViewModels/Window/SidebarState.h"
#include "Views/ViewTest.h"

#include <QAccessible>
#include <QQmlComponent>
#include <QQmlIncubationController>
#include <QQmlIncubator>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// The two windows' frames, made as the application makes them, in the harness's engine. The
// main window holds a plain placeholder in place of the root view: its frame is what is tried.
class AppWindowTest : public ViewTest
{
protected:
    void SetUp() override
    {
        ViewTest::SetUp();
        // Shared before any test creates a window: the tests of the open flag read this same
        // object, which a window bound to another state would never change.
        MacAppState::setShared(m_state);
    }

    void TearDown() override
    {
        // The engine that made the window belongs to the base fixture, so the window goes first.
        // Left to the member's own destructor, it would outlive ViewTest::TearDown().
        m_window.reset();
        ViewTest::TearDown();
    }

    // Returns a pointer the fixture owns, or null when the source does not compile or its root is
    // no window, so callers assert on it before use. A second call destroys the window of the
    // first, and pointers to that one dangle.
    QQuickWindow *create(const QByteArray &source)
    {
        QQmlComponent component(&m_view.engine());
        // No file stands at this URL: it is the base for relative references in the source and the
        // name that errors are reported under.
        component.setData(source, QUrl(u"qrc:/AppWindowTest/Window.qml"_s));
        std::unique_ptr<QObject> created(component.create());
        EXPECT_NE(created, nullptr) << component.errorString().toStdString();
        // Until the cast has succeeded, `created` keeps ownership, so a root of another type is
        // deleted on return.
        auto *window = qobject_cast<QQuickWindow *>(created.get());
        if (window) {
            created.release();
            m_window.reset(window);
            window->show();
            // Showing a window takes effect only once the platform exposes it, and sizes and
            // screenshots are read after that. It is an EXPECT because ASSERT cannot be used in a
            // function that returns a value.
            EXPECT_TRUE(QTest::qWaitForWindowExposed(window));
        }
        return window;
    }

    QQuickWindow *createMainWindow()
    {
        return create(R"(
            import QtQuick
            import Pelfin
            MainWindow {
                MainWindowView {
                    content: Component {
                        Rectangle { objectName: "placeholder"; color: Theme.palette.screenBackground }
                    }
                }
            })");
    }

    // <name>-<language>-<scheme>.png of the window, in English and Spanish, light and dark.
    void screenshotWindow(const QString &name)
    {
        // Needs a window from create(). Two languages by two schemes make four images, for example
        // MainWindow-es-dark.
        for (const QString &language : {u"en"_s, u"es"_s}) {
            useLanguage(language);
            for (const QStringView scheme : {u"light", u"dark"}) {
                useScheme(scheme);
                EXPECT_FALSE(TestSupport::ViewHarness::screenshot(
                                     *m_window, name + u'-' + language + u'-' + scheme)
                                     .isNull());
            }
        }
        // Ends in English and light whatever stood before, so a test that goes on after its
        // screenshots compares English texts.
        useLanguage(u"en"_s);
        useScheme(u"light");
    }

    const std::shared_ptr<MacAppState> m_state = std::make_shared<MacAppState>();
    // Owns the window last made; declared after m_state, so it is also destroyed before it.
    std::unique_ptr<QQuickWindow> m_window;
};

TEST_F(AppWindowTest, TheMainWindowHasTheProductsTitleAndSizeAndAMenuBarOverItsContent)
{
    QQuickWindow *window = createMainWindow();
    ASSERT_NE(window, nullptr);

    EXPECT_EQ(window->objectName(), u"main"_s);
    EXPECT_EQ(window->title(), u"Orvanta"_s);
    EXPECT_EQ(window->size(), QSize(1200, 820));
    const auto *content = window->findChild<QQuickItem *>(u"placeholder"_s);
    ASSERT_NE(content, nullptr);
    const auto *menuBar = window->findChild<QQuickItem *>(u"main-menu-bar"_s);
    ASSERT_NE(menuBar, nullptr);
    EXPECT_GT(menuBar->height(), 0);
    // The bar's height is added to the content's minimum: with a bar 30 high the window may shrink
    // to 720 by 590, and at its opening size the content gets 820 - 30 = 790.
    EXPECT_EQ(window->minimumSize(), QSize(720, 560 + int(menuBar->height())))
            << "the content's minimum is 720 by 560";
    EXPECT_EQ(content->size(), QSizeF(1200, 820 - menuBar->height()));
    const auto *sheetHost
            = qobject_cast<QQuickItem *>(window->property("sheetHost").value<QObject *>());
    ASSERT_NE(sheetHost, nullptr) << "the screens present their sheets in the window's host";
    EXPECT_EQ(sheetHost->size(), content->size()) << "sheets cover the content, not the menu bar";
    for (const QStringView scheme : {u"dark", u"light"}) {
        useScheme(scheme);
        // The palette is read anew after each switch, so the window must have followed the scheme
        // while open, not just taken its colour when it was made.
        EXPECT_EQ(window->color(), Theme::shared()->palette().surface)
                << scheme.toString().toStdString();
    }

    useLanguage(u"es"_s);
    EXPECT_EQ(window->title(), u"Orvanta"_s) << "the product's name is never translated";
    useLanguage(u"en"_s);
    screenshotWindow(u"MainWindow"_s);
}

TEST_F(AppWindowTest, TheMainWindowIsOpenExactlyWhileItIsShown)
{
    QQuickWindow *window = createMainWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(m_state->isMainWindowOpen());

    // The platform delivers the close as an event.
    window->close();
    EXPECT_TRUE(TestSupport::runUntil([&] { return !m_state->isMainWindowOpen(); }));
    // With no opener the call reports false and the window stays closed; the Ctrl+0 test below
    // installs one that reports true.
    EXPECT_FALSE(m_state->reopenMainWindow()) << "no opener is installed here";

    // Closing only hid the window, so the same object is shown again and the pointer still holds.
    window->show();
    EXPECT_TRUE(TestSupport::runUntil([&] { return m_state->isMainWindowOpen(); }));
}

// The settings window over a session, a lock and routers of the test's own.
class SettingsWindowTest : public AppWindowTest
{
protected:
    // Everything here is shared before a test creates the window. The router and the lock come
    // first, as the help centre and the commands are built from them.
    void SetUp() override
    {
        AppWindowTest::SetUp();
        // Tests start signed out; those that need the tabs' content call signIn() before they
        // create the window.
        m_router = TestSupport::makeRouter({.signedIn = false});
        AppRouter::setShared(m_router);
        m_lock = TestSupport::makeLock(m_authentication, m_clock);
        AppLock::setShared(m_lock);
        SettingsRouter::setShared(m_settings);
        HelpCenter::setShared(
                HelpCenter::create({std::make_shared<TestSupport::FakeIdeaBoard>(), m_router,
                                    m_lock, std::make_shared<TestSupport::RecordingBrowser>()}));
        // The General tab loads the display currency once the user is fully in.
        TransactionChanges::setShared(m_changes);
        CurrencyStore::setShared(m_currency);
        // The Account tab asks for the deletion in progress each time it shows.
        AccountDeletionStore::setShared(m_deletion);
        // The window's shortcut that brings back the main window asks the menu's commands.
        MainCommands::setShared(std::make_shared<MainCommands>(MainCommands::Dependencies {
                m_router, std::make_shared<TabRouter>(), m_lock, std::make_shared<SidebarState>(),
                m_state, &m_mainSheets, &m_otherSheets}));
        // The application counts as in front from the start; otherwise the privacy veil would
        // cover the tabs, as the lock test shows by setting this to false.
        m_state->setActive(true);
    }

    // The window goes first, so nothing on screen reacts as the pending work below is ended: the
    // prompt held by the lock test, then the profile and deletion requests left without an answer.
    // The base's own reset then finds the pointer empty.
    void TearDown() override
    {
        m_window.reset();
        m_unlockAnswer.open();
        m_profiles->fetches.failUnanswered();
        m_deletions->statuses.failUnanswered();
        AppWindowTest::TearDown();
    }

    QQuickWindow *createSettingsWindow()
    {
        return create(R"(
            import QtQuick
            import Pelfin
            SettingsWindow { visible: true })");
    }

    // Searches the current window's content and gives null when nothing has that name, which tests
    // use to check that the veil or the lock screen is absent. A window must exist.
    QQuickItem *item(const QString &name) const
    {
        return TestSupport::ViewHarness::findIn(m_window->contentItem(), name);
    }

    // The title of the tab's explanation of what it cannot show; empty when it has content.
    QString unavailableTitle(int tab) const
    {
        // Works for a tab that is not chosen too, as all four contents stand in the window at
        // once. The index must be 0 to 3: a content not found is not checked for.
        QQuickItem *content = item(u"settings-tab-content-%1"_s.arg(tab));
        if (content->property("hasContent").toBool())
            return {};
        // Searched within this tab's content, since several tabs carry an item of this name and a
        // search of the whole window could answer for another tab.
        return TestSupport::ViewHarness::findIn(content, u"settings-unavailable"_s)
                ->property("title")
                .toString();
    }

    // Counts from 0 in the bar's order: general, account, banks, notifications.
    int tabBarIndex() const
    {
        return item(u"settings-tab-bar"_s)->property("currentIndex").toInt();
    }

    void signIn() { m_router->startSession(u"access-1"_s, u"refresh-1"_s); }

    // The lock, already on, engages as it does after a minute away.
    void engageLock()
    {
        // The order matters: the leaving is noted at the clock's present time, the clock then
        // moves two minutes, past the one-minute limit, and only then is the absence measured. The
        // clock is a fake, so no real time passes. The lock must have been enabled before.
        m_lock->noteLeftForeground();
        m_clock->advance(std::chrono::minutes(2));
        m_lock->lockIfAwayTooLong();
        ASSERT_TRUE(m_lock->isLocked());
    }

    std::shared_ptr<AppRouter> m_router;
    std::shared_ptr<TestSupport::FakeMonotonicClock> m_clock
            = std::make_shared<TestSupport::FakeMonotonicClock>();
    const std::shared_ptr<TestSupport::FakeOwnerAuthentication> m_authentication
            = std::make_shared<TestSupport::FakeOwnerAuthentication>();
    // The lock test points the fake authentication at this gate, so an unlock prompt waits until
    // TearDown opens it.
    TestSupport::Gate m_unlockAnswer;
    std::shared_ptr<AppLock> m_lock;
    std::shared_ptr<SettingsRouter> m_settings = std::make_shared<SettingsRouter>();
    // These two are handed to the menu's commands by address. The settings window does not count
    // its sheets here but in PresentedSheets::secondary(), which is what the sheet tests read.
    PresentedSheets m_mainSheets;
    PresentedSheets m_otherSheets;
    std::shared_ptr<TransactionChanges> m_changes = std::make_shared<TransactionChanges>();
    // Must stay above m_currency, which is built from it: members are initialised in the order
    // they are declared. The same holds for m_deletions and m_deletion.
    std::shared_ptr<FakeProfileService> m_profiles = std::make_shared<FakeProfileService>();
    std::shared_ptr<CurrencyStore> m_currency = CurrencyStore::create(m_profiles);
    std::shared_ptr<TestSupport::FakeDeletionService> m_deletions
            = std::make_shared<TestSupport::FakeDeletionService>();
    std::shared_ptr<AccountDeletionStore> m_deletion = std::make_shared<AccountDeletionStore>(
            AccountDeletionStore::Dependencies {m_deletions, [] {}, &Async::sleep});
};

TEST_F(SettingsWindowTest, SignedOutOnlyTheGeneralTabHasContentAndTheWindowFitsIt)
{
    QQuickWindow *window = createSettingsWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->objectName(), u"settings"_s);
    EXPECT_EQ(window->title(), u"Settings"_s);
    EXPECT_FALSE(m_state->isMainWindowOpen()) << "the settings window is not the main window";
    EXPECT_EQ(window->findChild<QObject *>(u"main-menu-bar"_s), nullptr)
            << "a preferences window has no menu bar";
    const QQuickItem *tabBar = item(u"settings-tab-bar"_s);
    ASSERT_NE(tabBar, nullptr);
    // Signed out, the general tab asks for 440 under the tab bar: a bar 50 high makes the window
    // 540 by 490.
    EXPECT_EQ(window->size(), QSize(540, 440 + int(tabBar->height())));

    EXPECT_EQ(unavailableTitle(0), QString());
    for (const int tab : {1, 2, 3})
        EXPECT_EQ(unavailableTitle(tab), u"Not signed in"_s) << tab;

    useLanguage(u"es"_s);
    EXPECT_EQ(window->title(), u"Configuración"_s);
    EXPECT_EQ(unavailableTitle(1), u"No has iniciado sesión"_s);
    useLanguage(u"en"_s);
    // Chosen so that the screenshots show the explanation of an unavailable tab, as the general
    // tab has content.
    m_settings->setSelection(SettingsTab::account);
    m_view.settle();
    screenshotWindow(u"SettingsWindow-signed-out"_s);
}

TEST_F(SettingsWindowTest, TheRouterChoosesTheTabAndTheWindowTakesItsSize)
{
    signIn();
    QQuickWindow *window = createSettingsWindow();
    ASSERT_NE(window, nullptr);
    // Signed in, the general tab is 540 high, and what is left is the height around the content.
    // If the window opens at 590, chrome is 50, so notifications must give 560 + 50 = 610 and
    // banks 380 + 50 = 430.
    const int chrome = window->height() - 540;
    for (const int tab : {0, 1, 2, 3})
        EXPECT_EQ(unavailableTitle(tab), QString()) << "fully in, tab " << tab;

    m_settings->requestOpen(SettingsTab::notifications);
    m_view.settle();
    EXPECT_EQ(tabBarIndex(), 3);
    EXPECT_EQ(window->height(), 560 + chrome);

    QQuickItem *banks = item(u"settings-tab-banks"_s);
    ASSERT_NE(banks, nullptr);
    m_view.click(banks);
    // The click has to reach the router as well as the bar, so the two directions are tried in
    // turn: router to bar, bar to router, router to bar again.
    EXPECT_EQ(m_settings->selection(), SettingsTab::banks);
    EXPECT_EQ(window->height(), 380 + chrome);
    // The router still leads the bar after a click.
    m_settings->setSelection(SettingsTab::general);
    m_view.settle();
    EXPECT_EQ(tabBarIndex(), 0);
    screenshotWindow(u"SettingsWindow-signed-in"_s);
}

// As in a desktop preferences window: Tab stops at the chosen tab alone, the arrow keys (and Home
// and End) choose another and take the keyboard and its ring along, and no key runs past the ends.
TEST_F(SettingsWindowTest, TheArrowKeysChooseTheTabsAndTheRingGoesAlong)
{
    signIn();
    QQuickWindow *window = createSettingsWindow();
    ASSERT_NE(window, nullptr);
    // Key events go to the active window's focus item, and activation comes from the platform some
    // time after the request.
    window->requestActivate();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    const QStringList keys {u"general"_s, u"account"_s, u"banks"_s, u"notifications"_s};
    const auto tab = [&](const QString &key) {
        return item(u"settings-tab-"_s + key);
    };
    // Lists the keys of all tabs whose ring shows, so comparing it with a list of one also proves
    // that no other tab has a ring. A tab without a ring item counts as not ringed.
    const auto ringed = [&] {
        QStringList shown;
        for (const QString &key : keys) {
            const QQuickItem *ring = TestSupport::ViewHarness::findIn(tab(key), u"focus-ring"_s);
            if (ring && ring->isVisible())
                shown.append(key);
        }
        return shown;
    };
    // Settles after each key, so that selection, focus and ring are read once the QML has
    // followed.
    const auto press = [&](Qt::Key key) {
        QTest::keyClick(window, key);
        m_view.settle();
    };

    press(Qt::Key_Tab);
    ASSERT_TRUE(tab(u"general"_s)->hasActiveFocus());
    EXPECT_EQ(ringed(), QStringList {u"general"_s});

    struct Step
    {
        Qt::Key key;
        SettingsTab chosen;
        int index;
    };
    // Each step starts where the one before ended, from tab 0: 1, 2, 1, 3, 3, 0, 0, 1. The
    // repeated 3 and 0 are the keys pressed at the ends. The row must end on account, as the click
    // and Space checks below start from there.
    const Step steps[] {
            {Qt::Key_Right, SettingsTab::account, 1},
            {Qt::Key_Right, SettingsTab::banks, 2},
            {Qt::Key_Left, SettingsTab::account, 1},
            {Qt::Key_End, SettingsTab::notifications, 3},
            {Qt::Key_Right, SettingsTab::notifications, 3},
            {Qt::Key_Home, SettingsTab::general, 0},
            {Qt::Key_Left, SettingsTab::general, 0},
            {Qt::Key_Right, SettingsTab::account, 1},
    };
    for (const Step &step : steps) {
        SCOPED_TRACE(step.index);
        press(step.key);
        EXPECT_EQ(m_settings->selection(), step.chosen);
        EXPECT_EQ(tabBarIndex(), step.index);
        EXPECT_TRUE(tab(keys[step.index])->hasActiveFocus());
        EXPECT_EQ(ringed(), QStringList {keys[step.index]});
    }
    // No page, as it shows, has a reader say an alert of nothing.
    for (const QString &said : m_view.screenReader().said())
        EXPECT_FALSE(said.startsWith(u"alert:"_s)) << said.toStdString();
    screenshotWindow(u"SettingsWindow-tabs-by-keyboard"_s);

    // A click chooses another tab and leaves the keyboard, and its ring, on the tab it was on,
    // still a stop, where Space chooses that tab again.
    m_view.click(tab(u"banks"_s));
    EXPECT_EQ(m_settings->selection(), SettingsTab::banks);
    // Choice and focus part here: banks is chosen while account keeps the keyboard, which is why
    // Space can bring the choice back to account.
    EXPECT_TRUE(tab(u"account"_s)->hasActiveFocus());
    EXPECT_EQ(ringed(), QStringList {u"account"_s});
    press(Qt::Key_Space);
    EXPECT_EQ(m_settings->selection(), SettingsTab::account);
    EXPECT_EQ(tabBarIndex(), 1);

    // The next Tab goes on into the chosen tab's content, not along the other tabs.
    press(Qt::Key_Tab);
    EXPECT_EQ(ringed(), QStringList());
    press(Qt::Key_Backtab);
    EXPECT_EQ(ringed(), QStringList {u"account"_s});

    // A screen reader that comes on now hears tabs, and which one is chosen.
    QAccessible::setActive(true);
    for (const QString &key : keys) {
        SCOPED_TRACE(key.toStdString());
        QAccessibleInterface *heard = QAccessible::queryAccessibleInterface(tab(key));
        ASSERT_NE(heard, nullptr);
        EXPECT_EQ(heard->role(), QAccessible::PageTab);
        EXPECT_EQ(heard->state().selected, key == u"account"_s);
    }
    // The flag holds for the whole process; left on, it would change how later tests run.
    QAccessible::setActive(false);
}

TEST_F(SettingsWindowTest, TheAccountTabOpensThePasskeyListInASheet)
{
    signIn();
    ASSERT_NE(createSettingsWindow(), nullptr);
    // Looks in one tab only, so finding the entry in tab 1 and not in tab 0 shows which page holds
    // it.
    const auto entryOfTab = [&](int tab) {
        return TestSupport::ViewHarness::findIn(item(u"settings-tab-content-%1"_s.arg(tab)),
                                                u"settings-passkeys"_s);
    };
    EXPECT_EQ(entryOfTab(0), nullptr) << "the general tab has none";

    m_settings->setSelection(SettingsTab::account);
    m_view.settle();
    QQuickItem *entry = entryOfTab(1);
    ASSERT_TRUE(entry && entry->isVisible());
    m_view.click(entry);
    // The sheet is built and laid out over several turns of the event loop; a list not yet made is
    // null and counts as not shown yet.
    ASSERT_TRUE(TestSupport::runUntil([&] {
        m_view.settle();
        QQuickItem *list = item(u"passkeys"_s);
        return list && list->isVisible();
    }));
}

// Escape takes away what stands on top first: the sheet, then, with nothing over it, the window.
TEST_F(SettingsWindowTest, EscapeClosesTheSheetOverTheWindowThenTheWindow)
{
    signIn();
    QQuickWindow *window = createSettingsWindow();
    ASSERT_NE(window, nullptr);
    window->requestActivate();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    m_settings->setSelection(SettingsTab::account);
    m_view.settle();
    m_view.click(TestSupport::ViewHarness::findIn(item(u"settings-tab-content-1"_s),
                                                  u"settings-passkeys"_s));
    // Escape is sent only once the sheet is counted. Sent earlier, it would find nothing over the
    // window and close the window instead.
    ASSERT_TRUE(TestSupport::runUntil([&] { return PresentedSheets::secondary()->depth() == 1; }));

    QTest::keyClick(window, Qt::Key_Escape);
    ASSERT_TRUE(TestSupport::runUntil([&] { return PresentedSheets::secondary()->depth() == 0; }));
    EXPECT_TRUE(window->isVisible()) << "the sheet's Escape goes no further";

    QTest::keyClick(window, Qt::Key_Escape);
    EXPECT_TRUE(TestSupport::runUntil([&] { return !window->isVisible(); }));
}

// Without a menu bar the window still closes on Ctrl+W, as a desktop's preferences window does.
TEST_F(SettingsWindowTest, CtrlWClosesTheWindow)
{
    QQuickWindow *window = createSettingsWindow();
    ASSERT_NE(window, nullptr);
    window->requestActivate();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    QTest::keyClick(window, Qt::Key_W, Qt::ControlModifier);
    EXPECT_TRUE(TestSupport::runUntil([&] { return !window->isVisible(); }));
}

// The main window holds the menu bar, so a closed main window leaves no menu to bring it back
// from: the settings window takes Ctrl+0 for it, and only while the main window is closed.
TEST_F(SettingsWindowTest, CtrlZeroBringsBackAClosedMainWindowOnly)
{
    const auto reopened = std::make_shared<int>(0);
    // The opener is stored in the state itself, so it captures a plain pointer: a shared one would
    // keep the state alive through its own member. The counter is shared because the closure may
    // outlive this function's locals.
    m_state->setMainWindowOpener([reopened, state = m_state.get()] {
        ++*reopened;
        state->setMainWindowOpen(true);
        return true;
    });
    QQuickWindow *window = createSettingsWindow();
    ASSERT_NE(window, nullptr);
    window->requestActivate();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));

    // No main window is made here; the flag alone stands for it. With the flag true the first
    // Ctrl+0 leaves the count at 0, and with it false the second brings it to 1.
    m_state->setMainWindowOpen(true);
    QTest::keyClick(window, Qt::Key_0, Qt::ControlModifier);
    EXPECT_EQ(*reopened, 0) << "the main window is open already";

    m_state->setMainWindowOpen(false);
    QTest::keyClick(window, Qt::Key_0, Qt::ControlModifier);
    EXPECT_EQ(*reopened, 1);
    EXPECT_TRUE(m_state->isMainWindowOpen());
    EXPECT_TRUE(window->isVisible()) << "the settings window stays";
}

// Builds a little at a time, each step when the test says, as a window's frames do.
class StepwiseIncubation : public QQmlIncubationController
{
public:
    // Allows about a millisecond of building, so the number of steps varies with the machine; the
    // test asks only for more than one.
    void step() { incubateFor(1); }
};

TEST_F(SettingsWindowTest, BuiltInTheBackgroundItOpensOnTheTabTheRouterHolds)
{
    signIn();
    // Set before building, and not to the first tab: a bar that wrote its initial index 0 to the
    // router while its buttons were made would turn account into general and be caught.
    m_settings->setSelection(SettingsTab::account);
    // As the application builds it, a piece at a time between the frames of its main window.
    StepwiseIncubation incubation;
    m_view.engine().setIncubationController(&incubation);
    QQmlComponent component(&m_view.engine());
    component.setData("import Pelfin\nSettingsWindow {}", QUrl(u"qrc:/AppWindowTest/Window.qml"_s));
    QQmlIncubator building(QQmlIncubator::Asynchronous);
    component.create(building);
    int steps = 0;
    // Ends on success and on error alike, so the check for readiness follows the loop.
    while (building.isLoading()) {
        incubation.step();
        ++steps;
    }
    // The controller is a local that the engine does not own, so it is taken off before it goes
    // out of scope.
    m_view.engine().setIncubationController(nullptr);
    ASSERT_TRUE(building.isReady()) << building.errors().value(0).toString().toStdString();
    // The incubator leaves the finished object to its caller, and m_window takes it so that
    // TearDown destroys it like any other.
    m_window.reset(qobject_cast<QQuickWindow *>(building.object()));
    ASSERT_NE(m_window, nullptr);
    EXPECT_GT(steps, 1) << "built in pieces";
    // The source sets no `visible`, unlike createSettingsWindow(), so the window is shown only
    // once it is fully built.
    m_window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(m_window.get()));

    EXPECT_EQ(m_settings->selection(), SettingsTab::account)
            << "the bar's own moves while its buttons were made chose nothing";
    EXPECT_EQ(tabBarIndex(), 1);
    // The page shown is the tab's own, not its neighbour's.
    m_view.settle();
    for (const int tab : {0, 1, 2, 3}) {
        const QQuickItem *content = item(u"settings-tab-content-%1"_s.arg(tab));
        ASSERT_NE(content, nullptr);
        EXPECT_EQ(content->isVisible(), tab == 1) << "tab " << tab;
    }
}

TEST_F(SettingsWindowTest, TheLockCoversEveryTabAndTheVeilHidesThemWhileAwayFromTheApplication)
{
    signIn();
    QQuickWindow *window = createSettingsWindow();
    ASSERT_NE(window, nullptr);
    const QQuickItem *tabs = item(u"settings-tabs"_s);
    ASSERT_NE(tabs, nullptr);

    // Enabled before the gate is set: runTask() waits for the result, and a held prompt would
    // never give one.
    ASSERT_TRUE(TestSupport::runTask(m_lock->enable()));
    m_state->setActive(false);
    m_view.settle();
    EXPECT_NE(item(u"privacy-veil"_s), nullptr);
    EXPECT_FALSE(tabs->isVisible()) << "the veiled tabs leave the accessibility tree";
    m_state->setActive(true);
    m_view.settle();
    EXPECT_EQ(item(u"privacy-veil"_s), nullptr);
    EXPECT_TRUE(tabs->isVisible());

    // The lock screen's prompt stays open until the test ends.
    m_authentication->hold = &m_unlockAnswer;
    engageLock();
    m_view.settle();
    EXPECT_NE(item(u"lock-screen"_s), nullptr);
    // The count runs from the start of the test, so it takes in the prompt from enabling the lock
    // as well as the lock screen's own.
    EXPECT_EQ(m_authentication->prompts.size(), 2) << "the lock screen asks at once";
    EXPECT_EQ(item(u"privacy-veil"_s), nullptr);
    EXPECT_FALSE(tabs->isVisible());
    screenshotWindow(u"SettingsWindow-locked"_s);
}

TEST_F(SettingsWindowTest, ASignOutEndsTheSheetsThenClosesTheWindow)
{
    signIn();
    QQuickWindow *window = createSettingsWindow();
    ASSERT_NE(window, nullptr);
    QObject *host = window->property("sheetHost").value<QObject *>();
    ASSERT_NE(host, nullptr);
    QQmlComponent sheet(&m_view.engine());
    sheet.setData("import QtQuick\nItem { implicitWidth: 300; implicitHeight: 200 }", QUrl());
    // One sheet over another: every one of them ends, not only the top one.
    for (int presented = 1; presented <= 2; ++presented) {
        QVariant made;
        // A function declared in QML is called with QVariant arguments and result, and a signature
        // that does not match makes the call return false. The first argument is the depth reached
        // so far: 0 for the first sheet, 1 for the second.
        ASSERT_TRUE(QMetaObject::invokeMethod(
                host, "present", Q_RETURN_ARG(QVariant, made), Q_ARG(QVariant, presented - 1),
                Q_ARG(QVariant, QVariant::fromValue(&sheet)), Q_ARG(QVariant, QVariant()),
                Q_ARG(QVariant, QVariant())));
        m_view.settle();
        EXPECT_EQ(PresentedSheets::secondary()->depth(), presented);
    }
    EXPECT_EQ(PresentedSheets::main()->depth(), 0) << "the settings window counts its own sheets";

    m_router->signOut();
    EXPECT_TRUE(TestSupport::runUntil([&] { return !window->isVisible(); }));
    // Read without another wait: by the time the window is hidden, both sheets must have ended
    // already.
    EXPECT_EQ(PresentedSheets::secondary()->depth(), 0);
}

} // namespace
