/*
 * Checks the menu bar from its text helpers up to the whole bar in a window. The first tests call
 * the title and letter functions directly. The others use a fixture that installs the shared
 * command objects and then loads the bar, whose entries act through them; keys and clicks go to
 * the window, and the results are read back from the routers, sheets and QML properties. Menus and
 * their rows are found by objectName, and a menu has no rows until it first opens, so tests open
 * it before they look for one.
 */
#include "TestSupport/QtPrinters.h"
#include "Views/ViewTest.h"

#include "Services/Updater.h"
#include "Shared/Palette.h"
#include "TestSupport/FakeIdeaBoard.h"
#include "TestSupport/RecordingBrowser.h"
#include "TestSupport/RunTask.h"
#include "TestSupport/TestSession.h"
#include "ViewModels/App/HelpCommands.h"
#include "ViewModels/App/MacAppState.h"
#include "ViewModels/App/MainCommands.h"
#include "ViewModels/App/SettingsRouter.h"
#include "ViewModels/App/TabRouter.h"
#include "ViewModels/App/UpdateCommands.h"
#include "ViewModels/Help/HelpCenter.h"
#include "ViewModels/Window/PresentedSheets.h"
#include "ViewModels/Window/SidebarState.h"
#include "Views/App/MenuMnemonics.h"
#include "Views/App/MenuTitleText.h"

#include <QColor>
#include <QGuiApplication>
#include <QQuickItem>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

TEST(MenuTitleTextTest, showsATitleWithoutTheMarkOfItsLetter)
{
    // A doubled mark stands for a real ampersand, so "R&&D" shows as "R&D", while a mark at the
    // very end has no letter to mark and stays as text.
    const struct
    {
        QString title;
        QString shown;
    } cases[] = {
            {u"&File"_s, u"File"_s},  {u"Ve&ntana"_s, u"Ventana"_s},    {u"R&&D"_s, u"R&D"_s},
            {u"Plain"_s, u"Plain"_s}, {u"Trailing&"_s, u"Trailing&"_s}, {QString(), QString()},
    };
    for (const auto &row : cases)
        EXPECT_EQ(MenuTitleText::shown(row.title), row.shown) << row.title.toStdString();
}

// Each row takes the first free letter that begins one of its words, else any free letter of it,
// so that no two rows of a menu share one, whatever the language.
TEST(MenuMnemonicsTest, givesEachRowALetterNoRowAboveHasTaken)
{
    // Positions count characters from 0, and -1 means no letter. In "Save Budget" the S is already
    // taken by "Show Sidebar", so the B at 5 is used. "Settings" and "Sort" have one word each and
    // find S taken, so they fall back to the letters at 1, e and o.
    const struct
    {
        const char *name;
        QStringList titles;
        QList<int> positions;
    } cases[] = {
            {"first letters",
             {u"Check for Updates…"_s, u""_s, u"Settings…"_s, u"Quit"_s},
             {0, -1, 0, 0}},
            {"a later word's first letter", {u"Show Sidebar"_s, u"Save Budget"_s}, {0, 5}},
            {"any letter once the words' first are taken",
             {u"Save"_s, u"Settings"_s, u"Sort"_s},
             {0, 1, 1}},
            {"letters taken whatever their case, accented ones kept apart",
             {u"Abrir"_s, u"archivo"_s, u"Ámbito"_s},
             {0, 1, 0}},
            {"rows without a letter take none",
             {u""_s, u"123"_s, u"…"_s, u"1 a"_s},
             {-1, -1, -1, 2}},
    };
    for (const auto &row : cases)
        EXPECT_EQ(MenuMnemonics::positions(row.titles), row.positions) << row.name;

    // The lookup goes from a typed letter to its row and ignores case: H is given to row 2, past
    // the empty separator. A letter no row has, two letters at once and no text at all give -1.
    const QStringList view {u"Refresh"_s, u""_s, u"Hide Sidebar"_s};
    EXPECT_EQ(MenuMnemonics::rowFor(view, u"h"_s), 2);
    EXPECT_EQ(MenuMnemonics::rowFor(view, u"R"_s), 0);
    EXPECT_EQ(MenuMnemonics::rowFor(view, u"x"_s), -1);
    EXPECT_EQ(MenuMnemonics::rowFor(view, u"rh"_s), -1);
    EXPECT_EQ(MenuMnemonics::rowFor(view, QString()), -1);
}

TEST(MenuTitleTextTest, underlinesTheLetterAtItsPlaceAndEscapesTheRest)
{
    // The place is counted in the title as shown, not as written: "R&&D &Tools" shows as "R&D
    // Tools", where the T is at 4, although its mark stands at 5 in the source.
    EXPECT_EQ(MenuTitleText::markAt(u"&File"_s), 0);
    EXPECT_EQ(MenuTitleText::markAt(u"R&&D &Tools"_s), 4);
    EXPECT_EQ(MenuTitleText::markAt(u"Plain"_s), -1);
    EXPECT_EQ(MenuTitleText::underlined(u"Ventana"_s, 2), u"Ve<u>n</u>tana"_s);
    // The result is rich text, so characters of the title that would read as markup are escaped.
    // The place refers to the title before escaping, which makes it longer.
    EXPECT_EQ(MenuTitleText::underlined(u"R&D <b>"_s, 0), u"<u>R</u>&amp;D &lt;b&gt;"_s);
    EXPECT_EQ(MenuTitleText::underlined(u"R&D"_s, -1), u"R&amp;D"_s);
    // "R&D" has places 0 to 2, so 3 is past its end and underlines nothing, just as -1 does.
    EXPECT_EQ(MenuTitleText::underlined(u"R&D"_s, 3), u"R&amp;D"_s);
}

// The menu bar over a signed-in session of its own, in a window standing for the main window.
class MainMenuBarTest : public ViewTest
{
protected:
    // Installs the shared objects before any test loads the bar. They are given the fixture's own
    // router, sidebar, app state and sheets, so a test can change these and see the entries
    // follow, or press a key and read the effect here.
    void SetUp() override
    {
        ViewTest::SetUp();
        const auto router = TestSupport::makeRouter();
        const auto lock = TestSupport::makeLock();
        MainCommands::setShared(std::make_shared<MainCommands>(MainCommands::Dependencies {
                router, m_tabs, lock, m_sidebar, m_appState, &m_mainSheets, &m_otherSheets}));
        // Made before HelpCommands, which takes it as a dependency. It shares the router and lock
        // given to MainCommands.
        m_help = HelpCenter::create({std::make_shared<TestSupport::FakeIdeaBoard>(), router, lock,
                                     std::make_shared<TestSupport::RecordingBrowser>()});
        HelpCommands::setShared(std::make_shared<HelpCommands>(
                HelpCommands::Dependencies {m_help, m_appState, &m_mainSheets}));
        SettingsRouter::setShared(m_settings);
        UpdateCommands::setShared(std::make_shared<UpdateCommands>(
                std::make_shared<Updater>([this](const QUrl &page) {
                    // The page is noted instead of opened, so no browser starts; true reports that
                    // opening it worked.
                    m_openedPages.append(page);
                    return true;
                })));
    }

    // The bar at the top of the window, which is the main window and has the keyboard.
    QQuickItem *loadBar()
    {
        // The button below the bar takes no part in the menus. It gives the keyboard a place to be
        // before a menu opens, so a test can check that it returns there.
        QQuickItem *root = m_view.loadSource(R"(
            import QtQuick
            import Pelfin
            Item {
                anchors.fill: parent
                MainMenuBar { width: parent.width }
                DialogButton { objectName: "window-control"; y: 200; text: "Save" }
            })",
                                             {}, {640, 420});
        if (!root)
            return nullptr;
        // Tells the commands that this window is the main one and is open. Tests that want the bar
        // without an open main window take the second back after loading.
        m_appState->setMainWindow(&m_view.window());
        m_appState->setMainWindowOpen(true);
        focusBar();
        return root;
    }

    // Shortcuts reach the bar while its window has the focus. Activation is a request that the
    // platform grants later, so this waits until the window really is the focus window.
    void focusBar()
    {
        m_view.window().requestActivate();
        EXPECT_TRUE(TestSupport::runUntil(
                [this] { return QGuiApplication::focusWindow() == &m_view.window(); }));
    }

    QObject *command(QQuickItem *root, const QString &name) const
    {
        return root->findChild<QObject *>(name);
    }

    // Control is the default as most shortcuts here use it; plain keys such as Escape pass empty
    // modifiers. Settling afterwards lets the bar deal with the key before the caller looks at the
    // result.
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::ControlModifier)
    {
        QTest::keyClick(&m_view.window(), key, modifiers);
        m_view.settle();
    }

    // Opens the menu whose objectName is `name` from the bar, the way a click on it would.
    void openMenu(QQuickItem *root, const QString &name)
    {
        // Calls the menu's own open() by name, so no pointer is involved and no title is hovered.
        // Tests about clicking use clickTitle instead.
        auto *menu = root->findChild<QObject *>(name);
        ASSERT_TRUE(menu);
        QMetaObject::invokeMethod(menu, "open");
        m_view.settle();
        EXPECT_TRUE(menu->property("opened").toBool()) << name.toStdString();
    }

    // The bar's title of the menu `name`, which takes the pointer as a desktop's would.
    QQuickItem *title(const QString &name)
    {
        QQuickItem *item = m_view.find(name + u"-title"_s);
        EXPECT_TRUE(item) << name.toStdString();
        // Set on every lookup, because the pointer tests depend on hovering, which moves between
        // open menus and fills the title.
        if (item)
            item->setProperty("hoverEnabled", true);
        return item;
    }

    QPoint centreOf(QQuickItem *item) const
    {
        // Mouse events are sent to the window, so the centre is turned from the item's own
        // coordinates into those of the scene.
        return item->mapToScene({item->width() / 2, item->height() / 2}).toPoint();
    }

    void pointAt(const QString &menu)
    {
        QTest::mouseMove(&m_view.window(), centreOf(title(menu)));
        m_view.settle();
    }

    void clickTitle(const QString &menu)
    {
        // The pointer arrives before the button goes down, as with a real mouse, so with another
        // menu open the hover has already switched menus when the click comes.
        pointAt(menu);
        QTest::mouseClick(&m_view.window(), Qt::LeftButton, {}, centreOf(title(menu)));
        m_view.settle();
    }

    bool isOpen(QQuickItem *root, const QString &menu) const
    {
        // Reads the state at this moment. Opening and closing may take a few turns of the event
        // loop, so callers that expect a change put this inside runUntil.
        return root->findChild<QObject *>(menu)->property("opened").toBool();
    }

    std::shared_ptr<TabRouter> m_tabs = std::make_shared<TabRouter>();
    std::shared_ptr<SidebarState> m_sidebar = std::make_shared<SidebarState>();
    std::shared_ptr<MacAppState> m_appState = std::make_shared<MacAppState>();
    // Handed to the commands by address. Calling sheetDidAppear on it stands for a sheet opening
    // over the main window.
    PresentedSheets m_mainSheets;
    PresentedSheets m_otherSheets;
    std::shared_ptr<HelpCenter> m_help;
    std::shared_ptr<SettingsRouter> m_settings = std::make_shared<SettingsRouter>();
    QList<QUrl> m_openedPages;
};

TEST_F(MainMenuBarTest, ShortcutsWorkWithTheMenusClosed)
{
    QQuickItem *root = loadBar();
    ASSERT_TRUE(root);

    press(Qt::Key_3);
    EXPECT_EQ(m_tabs->selection(), TabRouter::recurringEntry);
    // Asking for a new budget also moves to section 1, away from the one just chosen with 3.
    press(Qt::Key_N);
    EXPECT_EQ(m_tabs->selection(), 1);
    EXPECT_TRUE(m_tabs->newBudgetRequested());
    press(Qt::Key_R);
    EXPECT_EQ(m_tabs->refreshRequests(), 1);
    press(Qt::Key_S, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_EQ(m_sidebar->choice(), true);
    press(Qt::Key_Comma);
    EXPECT_TRUE(m_settings->isOpenRequested());
    EXPECT_EQ(command(root, u"toggle-sidebar"_s)->property("text").toString(), u"Show Sidebar"_s);

    // Comes last, because it closes the window that the other keys are sent to.
    press(Qt::Key_W);
    EXPECT_FALSE(m_view.window().isVisible()) << "a window with no sheet closes";
}

TEST_F(MainMenuBarTest, WithASheetOpenSectionCommandsAreOffAndCloseTakesTheSheet)
{
    QQuickItem *root = loadBar();
    ASSERT_TRUE(root);
    // No real sheet is shown; the count of presented sheets is what the commands look at.
    m_mainSheets.sheetDidAppear();
    m_view.settle();

    EXPECT_FALSE(command(root, u"new-budget"_s)->property("enabled").toBool());
    EXPECT_FALSE(command(root, u"go-6"_s)->property("enabled").toBool());
    EXPECT_TRUE(command(root, u"refresh"_s)->property("enabled").toBool());
    press(Qt::Key_3);
    // Still the section it started with: the shortcut of a disabled entry does nothing.
    EXPECT_EQ(m_tabs->selection(), 0);

    press(Qt::Key_W);
    // The shortcut asks the sheet to close and leaves the window alone, unlike the case with no
    // sheet.
    EXPECT_EQ(m_mainSheets.closeRequests(), 1);
    EXPECT_TRUE(m_view.window().isVisible());
}

TEST_F(MainMenuBarTest, CheckForUpdatesOpensTheDownloadPage)
{
    QQuickItem *root = loadBar();
    ASSERT_TRUE(root);
    QMetaObject::invokeMethod(command(root, u"check-for-updates"_s), "trigger");
    ASSERT_EQ(m_openedPages.size(), 1);
    EXPECT_EQ(m_openedPages[0].scheme(), u"https"_s);
}

TEST_F(MainMenuBarTest, TitlesFollowTheLanguageWithoutARestart)
{
    QQuickItem *root = loadBar();
    ASSERT_TRUE(root);
    // Kept from before the switch, so the comparison below is of object identity. An entry made
    // anew would have the right title but fail it.
    QObject *home = command(root, u"go-0"_s);
    useLanguage(u"es"_s);
    EXPECT_EQ(command(root, u"go-0"_s), home) << "the entry is kept, only its title changes";
    EXPECT_EQ(home->property("text").toString(), u"Inicio"_s);
    // The bar must show what the command model gives, not a translation of its own.
    EXPECT_EQ(home->property("text").toString(),
              MainCommands::shared()->goEntries().value(0).title);
}

TEST_F(MainMenuBarTest, OpenMenusAreDrawnInTheAppearanceWithTheirShortcuts)
{
    QQuickItem *root = loadBar();
    ASSERT_TRUE(root);
    openMenu(root, u"view-menu"_s);
    QQuickItem *refresh = m_view.waitFor(u"refresh"_s);
    ASSERT_TRUE(refresh);
    EXPECT_EQ(m_view.text(u"refresh-shortcut"_s), u"Ctrl+R"_s);
    EXPECT_EQ(m_view.text(u"toggle-sidebar-shortcut"_s), u"Ctrl+Alt+S"_s);

    // The row's title and the panel under it follow a switch to dark while the menu is open.
    useScheme(u"dark");
    const Palette &dark = Palette::forScheme(Palette::ColorScheme::dark);
    // A point 2 pixels in from the row's left edge, halfway down, where the panel's colour should
    // show and not the title. It is mapped to the scene because the picture is of the whole
    // window.
    const QPointF edge = refresh->mapToScene({2, refresh->height() / 2});
    const QColor panel
            = m_view.screenshot(u"MainMenuBar-view-menu-dark-probe"_s).pixelColor(edge.toPoint());
    // Only the lightness is bounded, so the test does not depend on the exact shade of the panel.
    EXPECT_LT(panel.lightnessF(), 0.25) << panel.name().toStdString();
    EXPECT_EQ(m_view.find(u"refresh-title"_s)->property("color").value<QColor>(), dark.text);
}

TEST_F(MainMenuBarTest, AHelpEntryClosesItsMenuAndAsksForItsSheet)
{
    QQuickItem *root = loadBar();
    ASSERT_TRUE(root);
    // The window presents the sheet the entry asks for, which changes the entries at once.
    QObject::connect(m_help.get(), &HelpCenter::sheetRequestsChanged, &m_mainSheets,
                     &PresentedSheets::sheetDidAppear);
    openMenu(root, u"help-menu"_s);
    ASSERT_TRUE(m_view.waitFor(u"help-feedback"_s));
    m_view.click(u"help-feedback"_s);

    EXPECT_EQ(m_help->mainWindowSheet(), u"feedback"_s);
    EXPECT_FALSE(root->findChild<QObject *>(u"help-menu"_s)->property("opened").toBool());
}

TEST_F(MainMenuBarTest, EveryClickOnAMenuTitleActsAtOnce)
{
    QQuickItem *root = loadBar();
    ASSERT_TRUE(root);
    const QString file = u"file-menu"_s;
    const QString view = u"view-menu"_s;
    const QString help = u"help-menu"_s;
    // These two wait for the state instead of reading it once, since a menu may need some turns of
    // the event loop to open or close.
    const auto shown = [&](const QString &menu) {
        return TestSupport::runUntil([&] { return isOpen(root, menu); });
    };
    const auto gone = [&](const QString &menu) {
        return TestSupport::runUntil([&] { return !isOpen(root, menu); });
    };

    clickTitle(file);
    ASSERT_TRUE(shown(file));
    clickTitle(file);
    EXPECT_TRUE(gone(file)) << "its own title closes an open menu";
    clickTitle(file);
    EXPECT_TRUE(shown(file)) << "and opens it again";

    pointAt(help);
    EXPECT_TRUE(shown(help)) << "pointing moves between open menus";
    // Read at once, without waiting: by the time the new menu is open the one before must be shut.
    EXPECT_FALSE(isOpen(root, file));
    pointAt(view);
    EXPECT_TRUE(shown(view));
    EXPECT_FALSE(isOpen(root, help));

    // Closed with the pointer still on its title: the next click on another title opens that
    // menu, and pointing alone opens nothing.
    press(Qt::Key_Escape, {});
    ASSERT_TRUE(gone(view));
    pointAt(help);
    EXPECT_FALSE(isOpen(root, help)) << "pointing opened a menu while none was open";
    clickTitle(help);
    EXPECT_TRUE(shown(help));
    press(Qt::Key_Escape, {});
    ASSERT_TRUE(gone(help));

    // The same after a row chosen with the keyboard.
    clickTitle(view);
    ASSERT_TRUE(shown(view));
    // No row is chosen after opening with the pointer, so the first Down lands on refresh, the top
    // row, and Return triggers it. The count of 1 below shows that it ran once.
    press(Qt::Key_Down, {});
    press(Qt::Key_Return, {});
    EXPECT_EQ(m_tabs->refreshRequests(), 1);
    ASSERT_TRUE(gone(view));
    clickTitle(file);
    EXPECT_TRUE(shown(file));
}

// The rows of each menu are made when it first opens, in the order the bar declares them, the
// rows the bar adds itself (the go actions, the help entries after the support page) included.
TEST_F(MainMenuBarTest, AMenuMakesItsRowsInTheirOrderWhenItFirstOpens)
{
    QQuickItem *root = loadBar();
    ASSERT_TRUE(root);
    m_appState->setMainWindowOpen(false);
    // Built from the command model and not written out, so the test follows the sections it
    // offers. An entry whose selection is 6 is expected to be named go-6.
    QStringList go;
    for (const GoEntry &entry : MainCommands::shared()->goEntries())
        go.append(u"go-"_s + QString::number(entry.selection));
    ASSERT_FALSE(go.isEmpty());

    // Lists the objectNames of a menu's rows from top to bottom. A separator has an empty name, so
    // a row that could not be fetched is called "(none)" to keep the two apart.
    const auto rowsOf = [root](const QString &name) {
        QObject *menu = root->findChild<QObject *>(name);
        QStringList rows;
        for (int row = 0; row < menu->property("count").toInt(); ++row) {
            QQuickItem *entry = nullptr;
            QMetaObject::invokeMethod(menu, "itemAt", Q_RETURN_ARG(QQuickItem *, entry),
                                      Q_ARG(int, row));
            rows.append(entry ? entry->objectName() : u"(none)"_s);
        }
        return rows;
    };
    const struct
    {
        QString menu;
        QStringList rows;
    } menus[] = {
            {u"application-menu"_s,
             {u"check-for-updates"_s, u""_s, u"open-settings"_s, u""_s, u"quit"_s}},
            {u"view-menu"_s, {u"refresh"_s, u""_s, u"toggle-sidebar"_s}},
            {u"go-menu"_s, go},
            {u"window-menu"_s, {u"minimize"_s}},
    };
    for (const auto &[menu, rows] : menus) {
        SCOPED_TRACE(menu.toStdString());
        // Must be read before openMenu, as the rows stay once they are made.
        EXPECT_EQ(rowsOf(menu), QStringList()) << "no rows before the menu opens";
        openMenu(root, menu);
        EXPECT_EQ(rowsOf(menu), rows);
        QMetaObject::invokeMethod(root->findChild<QObject *>(menu), "close");
        m_view.settle();
    }

    openMenu(root, u"help-menu"_s);
    const QStringList help = rowsOf(u"help-menu"_s);
    // The support page, the separator and at least one entry after it. The help entries are not
    // fixed here, so the checks below look at their order and the start of their names.
    ASSERT_GE(help.size(), 3);
    EXPECT_TRUE(help.at(0).startsWith(u"help-"_s)) << "the support page first";
    EXPECT_EQ(help.at(1), u""_s) << "then the separator";
    for (const QString &row : help.mid(2))
        EXPECT_TRUE(row.startsWith(u"help-"_s)) << row.toStdString();
}

TEST_F(MainMenuBarTest, OpenMenus)
{
    QQuickItem *root = loadBar();
    ASSERT_TRUE(root);
    m_appState->setMainWindowOpen(false);
    for (const QString &menu : {u"application-menu"_s, u"file-menu"_s, u"view-menu"_s, u"go-menu"_s,
                                u"window-menu"_s, u"help-menu"_s}) {
        openMenu(root, menu);
        screenshotAll(u"MainMenuBar-"_s + menu);
        // Closed again so that the next picture has just its own menu open.
        QMetaObject::invokeMethod(root->findChild<QObject *>(menu), "close");
    }
}

TEST_F(MainMenuBarTest, EveryMenuIsAsWideAsItsLongestEntryInEitherLanguage)
{
    QQuickItem *root = loadBar();
    ASSERT_TRUE(root);
    // Both languages run over the same loaded bar, so on the second pass a menu opens with rows
    // already made and must fit its width to the new titles.
    m_appState->setMainWindowOpen(false);
    for (const QString &language : {u"en"_s, u"es"_s}) {
        useLanguage(language);
        for (const QString &name : {u"application-menu"_s, u"file-menu"_s, u"view-menu"_s,
                                    u"go-menu"_s, u"window-menu"_s, u"help-menu"_s}) {
            SCOPED_TRACE(QString(language + u' ' + name).toStdString());
            openMenu(root, name);
            QObject *menu = root->findChild<QObject *>(name);
            for (int row = 0; row < menu->property("count").toInt(); ++row) {
                QQuickItem *entry = nullptr;
                QMetaObject::invokeMethod(menu, "itemAt", Q_RETURN_ARG(QQuickItem *, entry),
                                          Q_ARG(int, row));
                // Looked up inside the row by its name plus "-title". A separator has no name and
                // no such item, so the search gives null and the row is skipped.
                const QQuickItem *title = m_view.findIn(entry, entry->objectName() + u"-title"_s);
                if (!title)
                    continue; // a separator
                SCOPED_TRACE(title->property("text").toString().toStdString());
                // The implicit width is what the row needs for its content. A narrower row would
                // cut its text, which the truncated check catches from the other side.
                EXPECT_GE(entry->width(), entry->implicitWidth());
                EXPECT_FALSE(title->property("truncated").toBool());
            }
            QMetaObject::invokeMethod(menu, "close");
            m_view.settle();
        }
    }
    // The loop ended in Spanish, so this picture shows the Spanish titles its name promises.
    openMenu(root, u"view-menu"_s);
    screenshotBothSchemes(u"MainMenuBar-view-menu-es"_s);
}

TEST_F(MainMenuBarTest, TheKeyboardRingsTheEntryItIsOnAndThePointerDoesNot)
{
    QQuickItem *root = loadBar();
    ASSERT_TRUE(root);
    openMenu(root, u"view-menu"_s);
    ASSERT_TRUE(m_view.waitFor(u"refresh"_s));
    press(Qt::Key_Down, Qt::NoModifier);
    EXPECT_EQ(m_view.ringedControls(), QStringList {u"refresh"_s});
    // The second Down passes over the separator between the two entries.
    press(Qt::Key_Down, Qt::NoModifier);
    EXPECT_EQ(m_view.ringedControls(), QStringList {u"toggle-sidebar"_s});
    screenshotBothSchemes(u"MainMenuBar-view-menu-keyboard"_s);

    QQuickItem *refresh = m_view.find(u"refresh"_s);
    // Hovering has to be switched on for the row, or moving the mouse would not highlight it and
    // the check would prove nothing about the ring.
    refresh->setProperty("hoverEnabled", true);
    QTest::mouseMove(&m_view.window(), refresh->mapToScene({20, 8}).toPoint());
    m_view.settle();
    EXPECT_TRUE(refresh->property("highlighted").toBool());
    // The row under the pointer is highlighted, yet no ring remains, not even on the entry the
    // keyboard had reached.
    EXPECT_EQ(m_view.ringedControls(), QStringList());
}

} // namespace

// F10 opens the first menu and Alt with a title's letter its menu, in the language shown, each
// with its first entry chosen; Escape closes it and the keyboard is back where it was. Titles
// show and are heard without their marks.
TEST_F(MainMenuBarTest, F10AndTheTitlesLettersOpenTheMenusFromTheKeyboard)
{
    QQuickItem *root = loadBar();
    ASSERT_TRUE(root);
    // F10 names no title letter, so its title is left empty and the checks of what is shown and
    // heard are skipped for it.
    const struct
    {
        const char *name;
        QString language;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        QString menu;
        QString title;
    } cases[] = {
            {"F10", u"en"_s, Qt::Key_F10, Qt::NoModifier, u"application-menu"_s, QString()},
            {"Alt+F", u"en"_s, Qt::Key_F, Qt::AltModifier, u"file-menu"_s, u"File"_s},
            {"Alt+W", u"en"_s, Qt::Key_W, Qt::AltModifier, u"window-menu"_s, u"Window"_s},
            {"Alt+A in Spanish", u"es"_s, Qt::Key_A, Qt::AltModifier, u"file-menu"_s, u"Archivo"_s},
            {"Alt+N in Spanish", u"es"_s, Qt::Key_N, Qt::AltModifier, u"window-menu"_s,
             u"Ventana"_s},
    };
    QQuickItem *control = m_view.find(u"window-control"_s);
    for (const auto &row : cases) {
        SCOPED_TRACE(row.name);
        useLanguage(row.language);
        // Repeated for each row so that the window has the focus before the button below takes it.
        focusBar();
        // Focus given with the Tab reason counts as coming from the keyboard and shows a ring.
        // That ring is what the check after Escape looks for.
        control->forceActiveFocus(Qt::TabFocusReason);
        press(row.key, row.modifiers);
        ASSERT_TRUE(TestSupport::runUntil([&] { return isOpen(root, row.menu); }));
        auto *menu = root->findChild<QObject *>(row.menu);
        EXPECT_EQ(menu->property("currentIndex").toInt(), 0);
        if (!row.title.isEmpty()) {
            EXPECT_EQ(m_view.heardName(title(row.menu)), row.title);
            EXPECT_TRUE(m_view.shownTexts().contains(row.title));
        }
        press(Qt::Key_Escape, Qt::NoModifier);
        ASSERT_TRUE(TestSupport::runUntil([&] { return !isOpen(root, row.menu); }));
        EXPECT_EQ(m_view.ringedControls(), QStringList {u"window-control"_s})
                << "the keyboard is back where it was";
    }
}

// With a menu of the bar open, Left and Right open the menu beside it, round from either end,
// with its first row chosen; a row's letter, alone or with Alt, chooses the row.
TEST_F(MainMenuBarTest, TheKeysOfAnOpenMenuReachTheMenusBesideItAndItsRows)
{
    QQuickItem *root = loadBar();
    ASSERT_TRUE(root);
    const QStringList menus {u"application-menu"_s, u"file-menu"_s,   u"view-menu"_s,
                             u"go-menu"_s,          u"window-menu"_s, u"help-menu"_s};
    // Waits until exactly the named menu is open: each menu's state must equal whether it is the
    // one asked for. An empty name matches none, so onlyOpen(QString()) waits until all six are
    // closed.
    const auto onlyOpen = [&](const QString &name) {
        return TestSupport::runUntil([&] {
            return std::ranges::all_of(menus, [&](const QString &menu) {
                return isOpen(root, menu) == (menu == name);
            });
        });
    };
    press(Qt::Key_F10, {});
    ASSERT_TRUE(onlyOpen(menus.front()));
    // The menus from the second on, then the first again: six presses of Right go once round the
    // bar and end where they began, so Left can then be tried from the first menu.
    for (const QString &menu : menus.mid(1) + QStringList {menus.front()}) {
        press(Qt::Key_Right, {});
        EXPECT_TRUE(onlyOpen(menu)) << "Right to " << menu.toStdString();
        EXPECT_EQ(root->findChild<QObject *>(menu)->property("currentIndex").toInt(), 0);
    }
    press(Qt::Key_Left, {});
    EXPECT_TRUE(onlyOpen(menus.back())) << "Left from the first menu";
    press(Qt::Key_Escape, {});
    ASSERT_TRUE(onlyOpen(QString()));

    const struct
    {
        const char *name;
        QString language;
        Qt::Key menuLetter;
        Qt::Key rowLetter;
        Qt::KeyboardModifiers rowModifiers;
        // A running total over the rows, as they share one router: the plain letter makes it 1,
        // Alt makes it 2, the unknown letter leaves it at 2 and the Spanish one makes it 3.
        int refreshes;
    } cases[] = {
            {"the letter alone", u"en"_s, Qt::Key_V, Qt::Key_R, {}, 1},
            {"the letter with Alt", u"en"_s, Qt::Key_V, Qt::Key_R, Qt::AltModifier, 2},
            {"a letter of no row", u"en"_s, Qt::Key_V, Qt::Key_X, {}, 2},
            {"in Spanish", u"es"_s, Qt::Key_V, Qt::Key_A, {}, 3},
    };
    for (const auto &row : cases) {
        SCOPED_TRACE(row.name);
        useLanguage(row.language);
        focusBar();
        press(row.menuLetter, Qt::AltModifier);
        ASSERT_TRUE(onlyOpen(u"view-menu"_s));
        press(row.rowLetter, row.rowModifiers);
        EXPECT_EQ(m_tabs->refreshRequests(), row.refreshes);
        // A letter that belongs to no row chooses nothing and may leave the menu open, so it is
        // closed here before the next row starts.
        if (isOpen(root, u"view-menu"_s))
            press(Qt::Key_Escape, {});
        EXPECT_TRUE(onlyOpen(QString()));
    }
}

// While Alt is held the titles underline their letters; a menu opened from the keyboard
// underlines its rows' letters, none shared within a menu in either language.
TEST_F(MainMenuBarTest, AltShowsTheLettersAndNoTwoRowsOfAMenuShareOne)
{
    QQuickItem *root = loadBar();
    ASSERT_TRUE(root);
    // Reads the text of the item that draws the title, markup included, so an underlined letter
    // appears as a u element around it.
    const auto titleText = [this] {
        return title(u"file-menu"_s)
                ->property("contentItem")
                .value<QQuickItem *>()
                ->property("text")
                .toString();
    };
    EXPECT_EQ(titleText(), u"File"_s);
    // Pressed without a release, since the letters are underlined only as long as Alt stays down.
    // A full key click would be over before the text could be read.
    QTest::keyPress(&m_view.window(), Qt::Key_Alt);
    m_view.settle();
    EXPECT_EQ(titleText(), u"<u>F</u>ile"_s);
    QTest::keyRelease(&m_view.window(), Qt::Key_Alt, Qt::AltModifier);
    m_view.settle();
    EXPECT_EQ(titleText(), u"File"_s);

    // Captures the one character between the tags, which is the letter a row was given.
    const QRegularExpression underlined(u"<u>(.)</u>"_s);
    for (const QString &language : {u"en"_s, u"es"_s}) {
        useLanguage(language);
        focusBar();
        for (const QString &menu : {u"application-menu"_s, u"file-menu"_s, u"view-menu"_s,
                                    u"go-menu"_s, u"window-menu"_s, u"help-menu"_s}) {
            SCOPED_TRACE(QString(language + u" "_s + menu).toStdString());
            // Called on the title and not on the menu, because rows underline their letters when
            // the menu was opened from the keyboard. Opening it with open() would not take that
            // path.
            QMetaObject::invokeMethod(title(menu), "openFromKeyboard");
            ASSERT_TRUE(TestSupport::runUntil([&] { return isOpen(root, menu); }));
            QObject *opened = root->findChild<QObject *>(menu);
            QStringList letters;
            for (int row = 0; row < opened->property("count").toInt(); ++row) {
                QQuickItem *entry = nullptr;
                QMetaObject::invokeMethod(opened, "itemAt", Q_RETURN_ARG(QQuickItem *, entry),
                                          Q_ARG(int, row));
                const QString name = entry ? entry->objectName() : QString();
                // Separators have no name and carry no letter. Every other row must have one.
                if (name.isEmpty())
                    continue;
                const QRegularExpressionMatch match
                        = underlined.match(m_view.text(name + u"-title"_s));
                ASSERT_TRUE(match.hasMatch()) << name.toStdString();
                // Folded, as letters are matched without regard to case: an S in one row and an s
                // in another would be the same key.
                letters.append(match.captured(1).toCaseFolded());
            }
            // Keeps the next check from passing on an empty list, where both sizes would be 0.
            EXPECT_FALSE(letters.isEmpty());
            // A set drops repeats, so the sizes agree only if no letter occurs twice: r, s and r
            // would give 2 against 3.
            EXPECT_EQ(QSet<QString>(letters.begin(), letters.end()).size(), letters.size())
                    << letters.join(u' ').toStdString();
            press(Qt::Key_Escape, {});
            ASSERT_TRUE(TestSupport::runUntil([&] { return !isOpen(root, menu); }));
        }
    }
}

// A shortcut pressed with a menu open closes the menu before it acts, whichever menu it is and
// whichever command the shortcut gives, so what the command opens gets the keyboard.
TEST_F(MainMenuBarTest, AShortcutClosesTheOpenMenuBeforeItActs)
{
    QQuickItem *root = loadBar();
    ASSERT_TRUE(root);
    // Each row looks at a different effect, so one left over from an earlier row cannot make a
    // later one pass. The functions read the fixture when called, after the key press.
    struct Case
    {
        const char *name;
        QString menu;
        Qt::Key key;
        std::function<bool()> acted;
    };
    const Case cases[] {
            {"settings from the application menu's own shortcut", u"application-menu"_s,
             Qt::Key_Comma,
             [&] {
                 return m_settings->isOpenRequested();
             }},
            {"a new budget while the view menu is open", u"view-menu"_s, Qt::Key_N,
             [&] {
                 return m_tabs->newBudgetRequested();
             }},
            {"a section while the help menu is open", u"help-menu"_s, Qt::Key_3,
             [&] {
                 return m_tabs->selection() == TabRouter::recurringEntry;
             }},
    };
    for (const Case &row : cases) {
        SCOPED_TRACE(row.name);
        clickTitle(row.menu);
        ASSERT_TRUE(TestSupport::runUntil([&] { return isOpen(root, row.menu); }));
        // Control goes with the key by default, so these are the bar's shortcuts and not the
        // letters of the open menu's rows.
        press(row.key);
        EXPECT_TRUE(row.acted());
        EXPECT_TRUE(TestSupport::runUntil([&] { return !isOpen(root, row.menu); }));
        // A popup stops being `opened` as soon as it starts to leave but stays `visible` until it
        // has gone, so this asks for more than the wait above.
        EXPECT_FALSE(root->findChild<QObject *>(row.menu)->property("visible").toBool());
    }
}

// The fill under a title marks its open menu, and the pointer on it; once the menu has closed
// with Escape and the pointer has gone, the title lies flat on the bar again.
TEST_F(MainMenuBarTest, AMenuClosedWithEscapeLeavesItsTitleFlat)
{
    QQuickItem *root = loadBar();
    ASSERT_TRUE(root);
    QQuickItem *file = title(u"file-menu"_s);
    // Reads the background's colour afresh at each call. An alpha of 0 means nothing is painted
    // and the title lies flat.
    const auto fill = [&] {
        return file->property("background")
                .value<QQuickItem *>()
                ->property("color")
                .value<QColor>();
    };
    EXPECT_EQ(fill().alpha(), 0);

    clickTitle(u"file-menu"_s);
    ASSERT_TRUE(TestSupport::runUntil([&] { return isOpen(root, u"file-menu"_s); }));
    EXPECT_NE(fill().alpha(), 0) << "its menu is open";
    press(Qt::Key_Escape, {});
    ASSERT_TRUE(TestSupport::runUntil([&] { return !isOpen(root, u"file-menu"_s); }));
    // The click left the pointer on the title, which would keep it filled. This point is inside
    // the 640 by 420 window but far below the bar.
    QTest::mouseMove(&m_view.window(), {600, 400});
    m_view.settle();
    EXPECT_EQ(fill().alpha(), 0) << "no menu open and no pointer on it";
    screenshotBothSchemes(u"MainMenuBar-closed-with-escape"_s);
}
