/*
 * Checks how Pelfin's QML layout types place cards, rows and columns for a given window width, and
 * how the master-detail pane treats selection, refreshed items and keyboard focus. A test loads a
 * QML snippet through the view harness, finds items by objectName, changes a property or the
 * sidebar state, and reads geometry or text back. The sidebar and inspector states are shared
 * objects that the fixture replaces before a snippet is loaded, so a width noted in one test does
 * not reach the next. Where a change may take effect later, the test settles the view or polls
 * before it looks.
 */
#include "TestSupport/QtPrinters.h"
#include "TestSupport/RunTask.h"
#include "Views/ViewHarness.h"

#include "Shared/Keyboard/KeyboardFocus.h"
#include "ViewModels/Inspector/TransactionInspector.h"
#include "ViewModels/Window/SidebarState.h"

#include <QCoreApplication>
#include <QPointer>
#include <QQuickItem>

#include <gtest/gtest.h>

#include <memory>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

class WindowLayoutTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The shared states have to be in place before loadSource(), because the layout values in
        // a snippet follow the shared SidebarState. Sharing m_sidebar itself lets a test drive the
        // very object that the QML reads.
        SidebarState::setShared(m_sidebar);
        TransactionInspector::setShared(std::make_shared<TransactionInspector>());
    }

    // Declared before m_view, so it is built first and destroyed last: the harness goes away while
    // this sidebar state still exists.
    std::shared_ptr<SidebarState> m_sidebar = std::make_shared<SidebarState>();
    TestSupport::ViewHarness m_view;
};

TEST_F(WindowLayoutTest, valuesReachEverythingInsideAndNotOutside)
{
    // The flag is set on panel, and its reader sits two levels further down, under a plain Item
    // that sets nothing, so the value has to pass through an ancestor that does not mention it.
    // The item outside is a sibling of panel and must see false.
    QQuickItem *root = m_view.loadSource(R"(
        import QtQuick
        import Pelfin
        Item {
            property alias panel: panel
            Item {
                id: panel
                WindowLayout.isSidePanel: true
                Item {
                    Item { objectName: "inside"; property bool reads: WindowLayout.isSidePanel
                           property int depth: WindowLayout.sheetDepth }
                }
            }
            Item { objectName: "outside"; property bool reads: WindowLayout.isSidePanel }
        })");
    ASSERT_TRUE(root);
    EXPECT_TRUE(m_view.find(u"inside"_s)->property("reads").toBool());
    EXPECT_EQ(m_view.find(u"inside"_s)->property("depth").toInt(), 0);
    EXPECT_FALSE(m_view.find(u"outside"_s)->property("reads").toBool());

    // Moving an item moves it to the environment of its new place.
    m_view.find(u"inside"_s)->setParentItem(m_view.find(u"outside"_s));
    // setParentItem() changes the visual parent and leaves the QObject parent alone. The turn from
    // true to false therefore shows that the value follows the visual tree and is worked out again
    // on a move.
    EXPECT_FALSE(m_view.find(u"inside"_s)->property("reads").toBool());
}

// A card screen in a window of `width`, after the window's first width was noted.
constexpr auto cardScreen = R"(
    import QtQuick
    import Pelfin
    ScreenColumn {
        anchors.fill: parent
        columns: ScreenColumns.Cards
        Item { objectName: "card"; property int columns: WindowLayout.cardColumns
               property real inset: WindowLayout.columnInset }
    })";

TEST_F(WindowLayoutTest, theColumnCountFollowsTheMeasuredWindowAndTheInspector)
{
    // The window is 1200 wide from the start, but the sidebar state has not been told so yet. The
    // column count comes from that state and not from the item's own width, hence the single
    // column at first.
    ASSERT_TRUE(m_view.loadSource(cardScreen, {}, {1200, 600}));
    const auto columns = [&] {
        return m_view.find(u"card"_s)->property("columns").toInt();
    };
    const auto inset = [&] {
        return m_view.find(u"card"_s)->property("inset").toDouble();
    };
    EXPECT_EQ(columns(), 1) << "unmeasured";

    m_sidebar->noteWidth(1200);
    EXPECT_EQ(columns(), 2);
    EXPECT_EQ(m_view.find(u"screen-column"_s)->width(), 1200);

    // The window tells where the inspector stands.
    m_sidebar->setInspectorOpen(true);
    // The width is still 1200 here; the open inspector alone brings two columns down to one.
    EXPECT_EQ(columns(), 1);

    m_sidebar->setInspectorOpen(false);
    // The test reports 2100 to the sidebar state and does not resize the harness window, which was
    // opened at 1200. At this width the column no longer starts at the left edge, and the inset
    // the card reads must equal the column's real x, 129 for both.
    m_sidebar->apply(2100);
    m_view.settle();
    EXPECT_EQ(columns(), 3);
    EXPECT_EQ(inset(), 129);
    EXPECT_EQ(m_view.find(u"screen-column"_s)->x(), 129);
}

TEST_F(WindowLayoutTest, aWindowWidthObserverMeasuresItsWindow)
{
    ASSERT_TRUE(m_view.loadSource(R"(
        import QtQuick
        import Pelfin
        Item { WindowWidthObserver {} })",
                                  {}, {1500, 400}));
    // The measurement may arrive after loadSource() has returned, so the test waits for it. It
    // never calls noteWidth() itself: the 1500 has to come from the observer in the snippet.
    ASSERT_TRUE(TestSupport::runUntil([&] { return m_sidebar->isMeasured(); }));
    EXPECT_EQ(m_sidebar->windowWidth(), 1500);
}

TEST_F(WindowLayoutTest, masonryPlacesEachCardInTheShortestColumnAndSkipsEmptyOnes)
{
    QQuickItem *grid = m_view.loadSource(R"(
        import QtQuick
        import Pelfin
        MasonryLayout {
            width: 1096
            columns: 2
            rowSpacing: 16
            Rectangle { objectName: "a"; implicitHeight: 300 }
            Rectangle { objectName: "b"; implicitHeight: 100 }
            Rectangle { objectName: "empty"; implicitHeight: 0 }
            Rectangle { objectName: "c"; implicitHeight: 50 }
            Rectangle { objectName: "d"; implicitHeight: 80 }
        })",
                                         {}, {1100, 400});
    ASSERT_TRUE(grid);
    const auto frame = [&](const QString &name) {
        const QQuickItem *card = m_view.find(name);
        return QRectF(card->position(), card->size());
    };
    // Each card is 560 wide and the second column starts at 536, so it ends at 536 + 560 = 1096,
    // the grid's width, and the two columns overlap by 24. While both columns are empty the first
    // card goes to the left one.
    EXPECT_EQ(frame(u"a"_s), QRectF(0, 0, 560, 300));
    EXPECT_EQ(frame(u"b"_s), QRectF(536, 0, 560, 100));
    // A card of height 0 gets no place and no size, and adds no row spacing either. Were it
    // counted in the right column, c would stand 16 lower.
    EXPECT_EQ(frame(u"empty"_s), QRectF());
    // The left column ends at 300 and the right one at 100, so c goes right, at 100 + 16 = 116,
    // and ends at 166. The right column is still the shorter, so d follows at 166 + 16 = 182 and
    // ends at 262.
    EXPECT_EQ(frame(u"c"_s), QRectF(536, 116, 560, 50));
    EXPECT_EQ(frame(u"d"_s), QRectF(536, 182, 560, 80));
    // The taller column gives the height: 300 on the left against 262 on the right.
    EXPECT_EQ(grid->implicitHeight(), 300);
}

// As the window keeps home hidden while another section shows: the masonry keeps its cards where
// they stand and its height, which the screen's scroller reads, and takes in a card hidden
// meanwhile.
TEST_F(WindowLayoutTest, masonryHiddenWithItsScreenKeepsItsCardsWhereTheyStand)
{
    QQuickItem *screen = m_view.loadSource(R"(
        import QtQuick
        import Pelfin
        Item {
            MasonryLayout {
                objectName: "grid"
                width: 1096
                columns: 2
                rowSpacing: 16
                Rectangle { objectName: "a"; implicitHeight: 300 }
                Rectangle { objectName: "b"; implicitHeight: 100 }
                Rectangle { objectName: "c"; implicitHeight: 50 }
            }
        })",
                                           {}, {1100, 400});
    ASSERT_TRUE(screen);
    QQuickItem *grid = m_view.find(u"grid"_s);
    const auto frame = [&](const QString &name) {
        const QQuickItem *card = m_view.find(name);
        return QRectF(card->position(), card->size());
    };
    // An item's visibility in Qt Quick includes that of its ancestors, so hiding the screen makes
    // the cards read as not visible too. A masonry that went by that alone would drop them all and
    // lose its height.
    screen->setVisible(false);
    m_view.settle();
    EXPECT_EQ(frame(u"c"_s), QRectF(536, 116, 560, 50));
    EXPECT_EQ(grid->implicitHeight(), 300);

    screen->setVisible(true);
    m_view.settle();
    EXPECT_EQ(frame(u"c"_s), QRectF(536, 116, 560, 50));

    screen->setVisible(false);
    // b is already invisible through its screen, so hiding it now changes nothing on display. The
    // effect shows when the screen returns: b stays out, the right column starts empty, and c
    // moves up from 116 to 0.
    m_view.find(u"b"_s)->setVisible(false);
    m_view.settle();
    screen->setVisible(true);
    m_view.settle();
    EXPECT_EQ(frame(u"c"_s), QRectF(536, 0, 560, 50));
}

// As home takes a failed refresh: the cards' rows go (each deleted at the event loop's next
// turn), a card without rows hides, and a card above them changes height, so that the masonry
// moves the cards whose rows went before those cards have laid themselves out again.
TEST_F(WindowLayoutTest, masonryMovesCardsWhoseRowsWentBeforeTheyLaidOutAgain)
{
    QQuickItem *grid = m_view.loadSource(R"(
        import QtQuick
        import QtQuick.Layouts
        import Pelfin
        MasonryLayout {
            property int rows: 4
            property int leadHeight: 100
            width: 560
            columns: 1
            rowSpacing: 16
            Rectangle { objectName: "lead"; implicitHeight: leadHeight }
            ColumnLayout {
                objectName: "rows-card"
                spacing: 0
                Repeater {
                    model: rows
                    delegate: ColumnLayout {
                        Layout.fillWidth: true
                        Rectangle { Layout.fillWidth: true; implicitHeight: 20 }
                    }
                }
                Rectangle { Layout.fillWidth: true; implicitHeight: 10 }
            }
            ColumnLayout {
                objectName: "second-rows-card"
                visible: rows > 0
                Repeater {
                    model: rows
                    delegate: Rectangle { Layout.fillWidth: true; implicitHeight: 20 }
                }
            }
        })",
                                         {}, {1100, 600});
    ASSERT_TRUE(grid);
    // A QPointer turns null when its item is deleted, so the loop below can check that the card
    // survived a step without touching a dangling pointer.
    const QPointer<QQuickItem> rowsCard = m_view.find(u"rows-card"_s);
    ASSERT_TRUE(rowsCard);
    // The lead card's 100 and the spacing of 16 give 116. The card's own height is four rows of 20
    // and the closing 10, which makes 90.
    EXPECT_EQ(rowsCard->y(), 116);
    EXPECT_EQ(rowsCard->implicitHeight(), 90);

    // The steps go to no rows, then to more, then to fewer, and change the lead height each time
    // so that the card has to move as well. For {3, 140} the card must stand at 140 + 16 = 156 and
    // be 3 * 20 + 10 = 70 high.
    const std::pair<int, int> steps[] = {{0, 60}, {3, 140}, {1, 80}};
    for (const auto &[rows, leadHeight] : steps) {
        grid->setProperty("rows", rows);
        grid->setProperty("leadHeight", leadHeight);
        // Carries out pending deleteLater() calls now, so that the rows taken from the model are
        // really gone before the layout settles.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        m_view.settle();
        ASSERT_TRUE(rowsCard);
        EXPECT_EQ(rowsCard->y(), leadHeight + 16) << rows << " rows";
        EXPECT_EQ(rowsCard->implicitHeight(), rows * 20 + 10) << rows << " rows";
    }
}

// As the planner's budgets card is built: a card whose table is a layout inside its own, with a
// line as tall as the width it is given, and whose rows come after the first layout, one at a
// time, as a Repeater built in the background makes them. The table changes as it takes its
// width, while the card around it is still being built; the card still grows with every row, in
// two columns at 1024 and at 1200.
TEST_F(WindowLayoutTest, masonryCardsGrowWithRowsThatComeAfterTheirFirstLayout)
{
    for (const int windowWidth : {1024, 1200}) {
        SCOPED_TRACE(windowWidth);
        // The heading's 10 and the line's 20 make the 30 that the card has without rows. The line
        // is 0 high until it gets a width, so the inner layout's height changes in the middle of
        // being laid out.
        QQuickItem *grid = m_view.loadSource(R"(
            import QtQuick
            import QtQuick.Layouts
            import Pelfin
            MasonryLayout {
                property int rows: 0
                columns: 2
                rowSpacing: 16
                ColumnLayout {
                    objectName: "card"
                    spacing: 0
                    ColumnLayout {
                        spacing: 0
                        // A heading, as wide as it wants.
                        Item { implicitWidth: 100; implicitHeight: 10 }
                        Item {
                            Layout.fillWidth: true
                            implicitHeight: width > 0 ? 20 : 0
                        }
                        Repeater {
                            model: rows
                            delegate: Rectangle { Layout.fillWidth: true; implicitHeight: 20 }
                        }
                    }
                }
                Rectangle { objectName: "beside"; implicitHeight: 40 }
            })",
                                             {}, {windowWidth, 800});
        ASSERT_TRUE(grid);
        // The content beside the sidebar.
        grid->setWidth(windowWidth - 210);
        const QQuickItem *card = m_view.find(u"card"_s);
        // One row at a time, with a settle after each, so that a height left stale shows at the
        // step where it arises. After three rows, for example, the card must be 30 + 3 * 20 = 90
        // high.
        for (int rows = 1; rows <= 6; ++rows) {
            grid->setProperty("rows", rows);
            m_view.settle();
            EXPECT_EQ(card->implicitHeight(), 30 + rows * 20) << rows << " rows";
            // implicitHeight is what the card asks for and height is what it was given. They would
            // differ if the masonry missed a change in its card.
            EXPECT_EQ(card->height(), card->implicitHeight()) << rows << " rows";
        }
        m_view.clear();
    }
}

TEST_F(WindowLayoutTest, masterDetailShowsTheFirstItemWithoutTouchingTheStoredSelection)
{
    // No item has the ID in selectedID, so the pane must fall back to the first item for display.
    // It must not write that fallback into selectedID, which should change only through the
    // onChosen handler.
    QQuickItem *pane = m_view.loadSource(R"(
        import QtQuick
        import Pelfin
        MasterDetailPane {
            anchors.fill: parent
            items: [{id: "a"}, {id: "b"}, {id: "c"}]
            selectedID: "gone"
            // As a caller stores the user's pick.
            onChosen: chosenID => selectedID = chosenID
            row: Text { property var item; property bool isSelected; text: item.id }
            detail: Text { objectName: "detail"; property var item; text: item ? item.id : "";
                           property real beside: WindowLayout.listBesideDetail }
        })",
                                         {}, {1000, 400});
    ASSERT_TRUE(pane);
    EXPECT_EQ(m_view.text(u"detail"_s), u"a"_s);
    EXPECT_EQ(pane->property("selectedID").toString(), u"gone"_s);
    EXPECT_EQ(m_view.find(u"detail"_s)->property("beside").toDouble(), 381);

    // Row names count from 0, so this is c. The click has to emit chosen for the handler to store
    // the pick, and the detail then follows the stored ID.
    m_view.click(u"master-detail-row-2"_s);
    EXPECT_EQ(pane->property("selectedID").toString(), u"c"_s);
    EXPECT_EQ(m_view.text(u"detail"_s), u"c"_s);
}

TEST_F(WindowLayoutTest, masterDetailKeepsTheRowsOfItemsARefreshBringsBack)
{
    // A row's objectName comes from its item's ID, so a row can be found by ID wherever it stands.
    // The name and text bindings also cope with a row that has no item for a moment.
    QQuickItem *pane = m_view.loadSource(R"(
        import QtQuick
        import Pelfin
        MasterDetailPane {
            anchors.fill: parent
            items: [{id: "a", spent: 1}, {id: "b", spent: 1}, {id: "c", spent: 1}]
            row: Text { objectName: "row-" + (item?.id ?? ""); property var item
                        property bool isSelected; text: item ? item.id + item.spent : "" }
            detail: Item { property var item }
        })",
                                         {}, {1000, 400});
    ASSERT_TRUE(pane);
    const QPointer<QQuickItem> rowA = m_view.find(u"row-a"_s);
    const QPointer<QQuickItem> rowC = m_view.find(u"row-c"_s);
    ASSERT_TRUE(rowA && rowC);

    // As a refresh hands over a new list: one item gone, one moved and changed, one new.
    pane->setProperty("items",
                      QVariantList {QVariantMap {{u"id"_s, u"c"_s}, {u"spent"_s, 2}},
                                    QVariantMap {{u"id"_s, u"a"_s}, {u"spent"_s, 1}},
                                    QVariantMap {{u"id"_s, u"d"_s}, {u"spent"_s, 1}}});
    // Rows released with deleteLater() are destroyed here. A row that was made again and not kept
    // would now leave its QPointer null, and b's old row can no longer be found.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    ASSERT_TRUE(rowA && rowC);
    // The same pointers as before the refresh mean that the rows were reused. The text c2 below
    // shows that a reused row still takes its item's new values.
    EXPECT_EQ(m_view.find(u"row-a"_s), rowA.data());
    EXPECT_EQ(m_view.find(u"row-c"_s), rowC.data());
    EXPECT_EQ(m_view.text(u"row-c"_s), u"c2"_s);
    EXPECT_EQ(m_view.text(u"row-d"_s), u"d1"_s);
    EXPECT_EQ(m_view.find(u"row-b"_s), nullptr);
    // The rows stand in the new order.
    EXPECT_EQ(rowC->parentItem()->property("index").toInt(), 0);
    EXPECT_EQ(rowA->parentItem()->property("index").toInt(), 1);
}

// A saved item replaces the one whose row or detail had the keyboard, and the rows are made
// again: the keyboard stays at its place, on the row that stands there now, with its ring.
TEST_F(WindowLayoutTest, masterDetailKeepsTheKeyboardAtItsPlaceWhenTheItemsAreMadeAgain)
{
    QQuickItem *pane = m_view.loadSource(R"(
        import QtQuick
        import Pelfin
        MasterDetailPane {
            anchors.fill: parent
            items: [{id: "a"}, {id: "b"}, {id: "c"}]
            row: Text {
                property var item
                property bool isSelected
                readonly property string spokenName: item.id
                text: item.id
            }
            detail: DialogButton {
                objectName: "detail-button"
                property var item
                text: item ? item.id : ""
            }
        })",
                                         {}, {1000, 400});
    ASSERT_TRUE(pane);
    m_view.activate();
    // The control the keyboard is on, by the nearest objectName around it.
    const auto focusedPlace = [&] {
        // Focus may lie on an unnamed inner item, so the search climbs to the first named
        // ancestor. The result is empty when nothing has focus or no ancestor has a name.
        QQuickItem *item = m_view.window().activeFocusItem();
        while (item && item->objectName().isEmpty())
            item = item->parentItem();
        return item ? item->objectName() : QString();
    };
    const auto tabTo = [&](const QString &control) {
        // The limit of eight presses makes a control that Tab cannot reach end in false and not in
        // an endless loop.
        for (int presses = 0; presses < 8 && focusedPlace() != control; ++presses)
            m_view.press(Qt::Key_Tab);
        return focusedPlace() == control;
    };
    const auto items = [](std::initializer_list<const char *> ids) {
        QVariantList list;
        for (const char *id : ids)
            list.append(QVariantMap {{u"id"_s, QString::fromLatin1(id)}});
        return list;
    };
    // The cases run in order on one pane, so the second starts from a, b2, c. In the first, b2
    // takes the place of b and focus stays on row 1. In the second, the item in the detail is
    // replaced, and focus goes to row 0, where a2 now stands, not back to the detail's button.
    const struct
    {
        const char *name;
        QString focused;
        QVariantList replaced;
        QString focusedAfter;
    } cases[] = {
            {"on a row", u"master-detail-row-1"_s, items({"a", "b2", "c"}),
             u"master-detail-row-1"_s},
            {"in the detail", u"detail-button"_s, items({"a2", "b2", "c"}),
             u"master-detail-row-0"_s},
    };
    for (const auto &test : cases) {
        SCOPED_TRACE(test.name);
        ASSERT_TRUE(tabTo(test.focused));
        pane->setProperty("items", test.replaced);
        EXPECT_TRUE(TestSupport::runUntil([&] { return focusedPlace() == test.focusedAfter; }))
                << focusedPlace().toStdString();
        // The window's focus and the shared KeyboardFocus are separate records, so moving only one
        // of them would leave the ring on another item.
        EXPECT_EQ(KeyboardFocus::shared()->item(), m_view.window().activeFocusItem())
                << "with its ring";
    }
}

} // namespace
