/*
 * Drives row action menus with simulated clicks and key presses on small QML scenes, then reads
 * back what the scene shows and records. The pointer tests each load their own scene, while the
 * keyboard tests share a column of four rows, loaded in SetUp and walked with Tab. Recording
 * actions append a word to the root's performed list, so a test can tell both which action ran and
 * how often. Entries are found by an object name made of row-action- and the entry's title, and
 * waiting for that name is how a test learns that the menu is up.
 */
#include "Shared/Keyboard/KeyboardFocus.h"
#include "TestSupport/QtPrinters.h"
#include "TestSupport/RunTask.h"
#include "Views/ViewTest.h"

#include <QAccessible>
#include <QQuickItem>
#include <QTest>

#include <gtest/gtest.h>

#include <utility>

using namespace Qt::StringLiterals;

namespace {

// A budget row with its own primary action and a menu of two actions, one destructive with a
// tint that is no warning colour.
const QByteArray rowActionMenuRow = R"(
    import QtQuick
    import Pelfin
    Rectangle {
        property var performed: []
        anchors.fill: parent
        property int rowClicks: 0
        color: Theme.palette.surface
        Rectangle {
            objectName: "row"
            x: 20; y: 20; width: 280; height: 44
            color: Theme.palette.fieldFill
            MouseArea { anchors.fill: parent; onClicked: parent.parent.rowClicks += 1 }
            RowActionMenuArea {
                id: area
                anchors.fill: parent
                actions: [
                    RowAction {
                        title: "Edit"
                        systemImage: "pencil"
                        tint: Theme.palette.blue
                        onTriggered: performed = performed.concat(["edit"])
                    },
                    RowAction {
                        title: "Delete"
                        systemImage: "trash"
                        tint: Theme.palette.brand
                        isDestructive: true
                        accessibilityName: "Delete the Groceries budget"
                        onTriggered: performed = performed.concat(["delete"])
                    }
                ]
            }
        }
    })";

class RowActionMenuTest : public ViewTest
{
protected:
    // Gives the scene's root, which holds performed and rowClicks, or null when loading failed.
    // The right click is skipped in that case, so callers check the result before they go on.
    // Whether the menu came up is left to entry(), which waits for it.
    QQuickItem *openMenu()
    {
        QQuickItem *view = m_view.loadSource(rowActionMenuRow, {}, {360, 240});
        if (view)
            m_view.click(m_view.find(u"row"_s), Qt::RightButton);
        return view;
    }

    // Waits for the entry instead of looking once, so a test can call it straight after
    // openMenu().
    QQuickItem *entry(const QString &title) { return m_view.waitFor(u"row-action-"_s + title); }

    QString accessibleName(QQuickItem *item) const
    {
        // An item without an accessible interface gives an empty name, which fails the comparison
        // in the test instead of dereferencing null.
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(item);
        return accessible ? accessible->text(QAccessible::Name) : QString();
    }

    // Reads the QML color property by name, so it serves titles and symbols alike. The item must
    // exist by now, because the result of find() is used directly; the test that calls this has
    // waited for both entries.
    QColor colourOf(const QString &name)
    {
        return m_view.find(name)->property("color").value<QColor>();
    }
};

TEST_F(RowActionMenuTest, aSecondaryClickListsTheActionsInOrderAsTheyAreGiven)
{
    ASSERT_TRUE(openMenu());
    QQuickItem *edit = entry(u"Edit"_s);
    QQuickItem *remove = entry(u"Delete"_s);
    ASSERT_TRUE(edit && remove);
    // Scene coordinates put both entries on one scale. A smaller y is higher up, so Edit, which
    // comes first in the actions list, must stand above Delete.
    EXPECT_LT(edit->mapToScene({}).y(), remove->mapToScene({}).y());
    // Edit sets no accessibilityName and is read by its title, while Delete's own
    // accessibilityName replaces its title.
    EXPECT_EQ(accessibleName(edit), u"Edit"_s);
    EXPECT_EQ(accessibleName(remove), u"Delete the Groceries budget"_s);
    // Destructive whatever its tint, and the tint still colours its symbol.
    const Palette palette = Theme::shared()->palette();
    // The four colours keep title and symbol apart: Delete's title is in danger though its tint is
    // brand, and Edit's title stays in the text colour though its tint is blue. The tint reaches
    // the symbol alone.
    EXPECT_EQ(colourOf(u"row-action-Delete-title"_s), palette.danger);
    EXPECT_EQ(colourOf(u"row-action-Edit-title"_s), palette.text);
    EXPECT_EQ(colourOf(u"row-action-Delete-symbol"_s), palette.brand);
    EXPECT_EQ(colourOf(u"row-action-Edit-symbol"_s), palette.blue);
    // The shots switch the colour scheme, so they come after the comparisons with the palette read
    // above.
    screenshotBothSchemes(u"RowActionMenu"_s);
}

TEST_F(RowActionMenuTest, choosingAnEntryPerformsThatActionOnceAndClosesTheMenu)
{
    QQuickItem *view = openMenu();
    ASSERT_TRUE(view);
    QQuickItem *remove = entry(u"Delete"_s);
    m_view.click(remove);
    // Closing may take a while, so this waits for the entry to go out of sight instead of checking
    // right after the click.
    EXPECT_TRUE(TestSupport::runUntil([&] { return !remove->isVisible(); }));
    // Comparing the whole list rules out a second trigger of Delete as well as a stray trigger of
    // Edit.
    EXPECT_EQ(view->property("performed").toStringList(), QStringList {u"delete"_s});
}

TEST_F(RowActionMenuTest, aPrimaryClickReachesTheRowAndOpensNoMenu)
{
    QQuickItem *view = m_view.loadSource(rowActionMenuRow, {}, {360, 240});
    ASSERT_TRUE(view);
    // The menu area is declared after the row's MouseArea and so lies on top of it. The click is
    // counted only if the menu area lets it through.
    m_view.click(u"row"_s);
    EXPECT_EQ(view->property("rowClicks").toInt(), 1);
    const QQuickItem *edit = m_view.find(u"row-action-Edit"_s);
    // An entry that does not exist and one that exists but is hidden both mean that no menu is
    // open.
    EXPECT_TRUE(!edit || !edit->isVisible());
}

TEST_F(RowActionMenuTest, noActionsMakeAMenuWithNoEntries)
{
    ASSERT_TRUE(m_view.loadSource(R"(
        import QtQuick
        import Pelfin
        Item {
            RowActionMenuArea { objectName: "row"; width: 200; height: 40 }
        })"));
    m_view.click(m_view.find(u"row"_s), Qt::RightButton);
    // With no entries there is no name to wait for, so the scene is left to settle before the menu
    // itself is examined.
    m_view.settle();
    // The menu is looked up as a plain QObject below the row, and its state is read through
    // property names, so the test needs no C++ type for it.
    const QObject *menu = m_view.find(u"row"_s)->findChild<QObject *>(u"row-action-menu"_s);
    ASSERT_TRUE(menu);
    // A right click is not ignored for want of actions: the menu opens and is empty.
    EXPECT_TRUE(menu->property("opened").toBool());
    EXPECT_EQ(menu->property("count").toInt(), 0);
}

// Rows as the keyboard meets them: one a Tab stop of its own with a button inside and a menu
// whose Delete asks first, one whose stop stands around it, one with no menu, and one whose menu
// a hidden area holds and opens on its keys (as a table holds one menu for all its rows).
const QByteArray keyboardRows = R"(
    import QtQuick
    import Pelfin
    Rectangle {
        id: screen
        property var performed: []
        property bool confirming: false
        anchors.fill: parent
        color: Theme.palette.surface
        Alert {
            visible: screen.confirming
            title: "Delete this row?"
            actions: AlertAction {
                objectName: "confirm-cancel"
                title: "Cancel"
                role: AlertRoles.Cancel
                onTriggered: screen.confirming = false
            }
        }
        Column {
            x: 20; y: 20; spacing: 8
            Rectangle {
                objectName: "row"
                width: 280; height: 44
                color: Theme.palette.fieldFill
                TapArea { objectName: "row-stop"; name: "Row" }
                DialogButton { objectName: "row-button"; anchors.right: parent.right; text: "More" }
                RowActionMenuArea {
                    anchors.fill: parent
                    actions: [
                        RowAction {
                            title: "Edit"
                            onTriggered: performed = performed.concat(["edit"])
                        },
                        RowAction {
                            title: "Delete"
                            isDestructive: true
                            onTriggered: {
                                performed = performed.concat(["delete"])
                                screen.confirming = true
                            }
                        }
                    ]
                }
            }
            Item {
                objectName: "framed-row"
                width: 280; height: 44
                TapArea { objectName: "framed-stop"; name: "Framed" }
                Item {
                    id: entry
                    anchors.fill: parent
                    RowActionMenuArea {
                        anchors.fill: parent
                        keyboardRow: entry.parent
                        actions: RowAction { title: "Rename" }
                    }
                }
            }
            Rectangle {
                objectName: "plain-row"
                width: 280; height: 44
                TapArea { objectName: "plain-stop"; name: "Plain" }
            }
            Rectangle {
                id: heldRow
                objectName: "held-row"
                width: 280; height: 44
                TapArea { objectName: "held-stop"; name: "Held" }
                ContextMenuKey {
                    target: heldRow
                    onPressed: heldActions.popupFromKeyboard(heldRow)
                }
                RowActionMenuArea {
                    id: heldActions
                    visible: false
                    actions: RowAction { title: "Open" }
                }
            }
        }
    })";

// Starts a test with the keyboard rows loaded, the window active and no stop reached yet, so the
// first Tab lands on row-stop. Focus and the performed list carry over from step to step within a
// test.
class RowActionMenuKeyboardTest : public RowActionMenuTest
{
protected:
    void SetUp() override
    {
        RowActionMenuTest::SetUp();
        m_root = m_view.loadSource(keyboardRows, {}, {360, 280});
        // A fatal failure in SetUp keeps GoogleTest from running the test body, so the tests can
        // use m_root without checking it again.
        ASSERT_TRUE(m_root);
        // Active focus belongs to the active window, so the Tab presses and the focus checks
        // depend on this call.
        m_view.activate();
    }

    // Presses Tab `stops` times; gives the name of the control the keyboard is then on.
    QString tabTo(int stops)
    {
        // Counting starts from the control that has the keyboard now. Zero stops presses nothing
        // and just reports that control, and an empty string comes back when nothing has focus.
        for (int stop = 0; stop < stops; ++stop)
            m_view.press(Qt::Key_Tab);
        const QQuickItem *focused = m_view.window().activeFocusItem();
        return focused ? focused->objectName() : QString();
    }

    // Looks once and does not wait. Tests wrap it in runUntil() while a menu closes, and let the
    // scene settle first when they expect no menu.
    bool menuShows(const QString &title)
    {
        const QQuickItem *entry = m_view.find(u"row-action-"_s + title);
        return entry && entry->isVisible();
    }

    QQuickItem *m_root = nullptr;
};

TEST_F(RowActionMenuKeyboardTest,
       theMenuKeyAndShiftF10OpenTheFocusedRowsMenuWithItsFirstEntryChosen)
{
    struct Case
    {
        const char *name;
        // Tab presses from where the case before left the keyboard.
        int stops;
        // Object name of the control that must have the keyboard before the menu opens and again
        // after Escape.
        QString focused;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        // Title of the entry that must take focus. The titles differ between the rows' menus, so
        // this also shows that the right menu opened.
        QString firstEntry;
    };
    // The order matters, because each case starts where the one before ended. The stops run
    // row-stop, row-stop again with 0 presses, row-button, framed-stop, and then 2 presses that
    // pass plain-stop to reach held-stop.
    const Case cases[] = {
            {"Menu on the row", 1, u"row-stop"_s, Qt::Key_Menu, Qt::NoModifier, u"Edit"_s},
            {"Shift+F10 on the row", 0, u"row-stop"_s, Qt::Key_F10, Qt::ShiftModifier, u"Edit"_s},
            {"Menu on a button in the row", 1, u"row-button"_s, Qt::Key_Menu, Qt::NoModifier,
             u"Edit"_s},
            {"Menu on a stop around the row", 1, u"framed-stop"_s, Qt::Key_Menu, Qt::NoModifier,
             u"Rename"_s},
            {"Menu on a row whose menu a hidden area holds", 2, u"held-stop"_s, Qt::Key_Menu,
             Qt::NoModifier, u"Open"_s},
    };
    for (const Case &test : cases) {
        SCOPED_TRACE(test.name);
        // A wrong stop ends the test here, since the later cases count their Tab presses from this
        // one.
        ASSERT_EQ(tabTo(test.stops), test.focused);
        // Drops what the walk with Tab caused to be said, so that the list compared below holds
        // just what opening the menu added.
        m_view.screenReader().forget();
        m_view.press(test.key, test.modifiers);
        ASSERT_TRUE(m_view.waitFor(u"row-action-"_s + test.firstEntry));
        EXPECT_TRUE(m_view.find(u"row-action-"_s + test.firstEntry)->hasActiveFocus())
                << "the first entry is chosen";
        // Heard once, with nothing unnamed taking the keyboard on the way.
        EXPECT_EQ(m_view.screenReader().said(),
                  QStringList {u"focus MenuItem: "_s + test.firstEntry});
        screenshotBothSchemes(u"RowActionMenu-keyboard"_s);
        // Escape closes it and gives the keyboard back to the control it was opened from.
        m_view.press(Qt::Key_Escape);
        // Focus is read after the menu has gone, because an entry holds the keyboard while the
        // menu is open.
        EXPECT_TRUE(TestSupport::runUntil([&] { return !menuShows(test.firstEntry); }));
        ASSERT_TRUE(m_view.window().activeFocusItem());
        EXPECT_EQ(m_view.window().activeFocusItem()->objectName(), test.focused);
        EXPECT_EQ(KeyboardFocus::shared()->item(), m_view.find(test.focused)) << "with its ring";
    }
    // Opening and dismissing the menus must run nothing. Rename and Open record no word, so this
    // speaks for Edit and Delete.
    EXPECT_EQ(m_root->property("performed").toStringList(), QStringList());
}

TEST_F(RowActionMenuKeyboardTest, returnTakesTheChosenEntryOnceAndDownMovesToTheNext)
{
    ASSERT_EQ(tabTo(1), u"row-stop"_s);
    m_view.press(Qt::Key_Menu);
    ASSERT_TRUE(m_view.waitFor(u"row-action-Edit"_s));
    // Edit is chosen as soon as the menu opens, so Return takes it with no arrow key before it.
    m_view.pressReturn();
    EXPECT_TRUE(TestSupport::runUntil([&] { return !menuShows(u"Edit"_s); }));
    EXPECT_EQ(m_root->property("performed").toStringList(), QStringList {u"edit"_s});

    // No Tab comes before this key: it works only if the keyboard went back to the row when the
    // menu closed.
    m_view.press(Qt::Key_Menu);
    ASSERT_TRUE(m_view.waitFor(u"row-action-Delete"_s));
    // The menu opens on Edit again, so one Down reaches Delete.
    m_view.press(Qt::Key_Down);
    m_view.pressReturn();
    EXPECT_TRUE(TestSupport::runUntil([&] { return !menuShows(u"Delete"_s); }));
    // The list still holds the word from the first half, so one more choice must make it exactly
    // edit, delete.
    EXPECT_EQ(m_root->property("performed").toStringList(), (QStringList {u"edit"_s, u"delete"_s}));
}

// What an entry opens (a confirmation) hands the keyboard back to the row, not to the entry that
// went with the menu.
TEST_F(RowActionMenuKeyboardTest, aConfirmationAnEntryOpenedHandsTheKeyboardBackToTheRow)
{
    ASSERT_EQ(tabTo(1), u"row-stop"_s);
    m_view.press(Qt::Key_Menu);
    ASSERT_TRUE(m_view.waitFor(u"row-action-Delete"_s));
    m_view.press(Qt::Key_Down);
    m_view.pressReturn();
    // Delete sets screen.confirming, which makes the alert visible. Its Cancel button coming up
    // shows that the keyboard has a new place to be.
    ASSERT_TRUE(m_view.waitFor(u"confirm-cancel"_s));
    m_view.press(Qt::Key_Escape);
    // The alert must be gone before focus is read, or the check could see the keyboard still
    // inside it.
    ASSERT_TRUE(TestSupport::runUntil([&] { return !m_view.isShown(u"confirm-cancel"_s); }));
    ASSERT_TRUE(m_view.window().activeFocusItem());
    EXPECT_EQ(m_view.window().activeFocusItem()->objectName(), u"row-stop"_s);
    EXPECT_EQ(KeyboardFocus::shared()->item(), m_view.find(u"row-stop"_s)) << "with its ring";
}

TEST_F(RowActionMenuKeyboardTest, otherKeysAndRowsWithoutAMenuOpenNone)
{
    ASSERT_EQ(tabTo(1), u"row-stop"_s);
    // Near misses of the two accepted presses: F10 without Shift, F10 with Control, and Menu with
    // Shift.
    for (const auto &[key, modifiers] :
         {std::pair {Qt::Key_F10, Qt::NoModifier}, std::pair {Qt::Key_F10, Qt::ControlModifier},
          std::pair {Qt::Key_Menu, Qt::ShiftModifier}}) {
        m_view.press(key, modifiers);
        m_view.settle();
        EXPECT_FALSE(menuShows(u"Edit"_s)) << key << " " << int(modifiers);
    }
    // From row-stop, three Tabs pass row-button and framed-stop and end on plain-stop.
    ASSERT_EQ(tabTo(3), u"plain-stop"_s);
    m_view.press(Qt::Key_Menu);
    m_view.settle();
    EXPECT_FALSE(menuShows(u"Edit"_s));
    // Rename belongs to the row just above, so this catches a key press that reaches a neighbour's
    // menu.
    EXPECT_FALSE(menuShows(u"Rename"_s));
    EXPECT_TRUE(m_view.find(u"plain-stop"_s)->hasActiveFocus()) << "the keyboard stays put";
}

} // namespace
