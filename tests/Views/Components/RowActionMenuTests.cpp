#include "TestSupport/QtPrinters.h"
#include "TestSupport/RunTask.h"
#include "Views/ViewTest.h"

#include <QAccessible>
#include <QQuickItem>
#include <QTest>

#include <gtest/gtest.h>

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
    QQuickItem *openMenu()
    {
        QQuickItem *view = m_view.loadSource(rowActionMenuRow, {}, {360, 240});
        if (view)
            m_view.click(m_view.find(u"row"_s), Qt::RightButton);
        return view;
    }

    QQuickItem *entry(const QString &title)
    {
        return m_view.waitFor(u"row-action-"_s + title);
    }

    QString accessibleName(QQuickItem *item) const
    {
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(item);
        return accessible ? accessible->text(QAccessible::Name) : QString();
    }

    QColor colourOf(const QString &name)
    {
        return m_view.find(name)
                ->property("color")
                .value<QColor>();
    }
};

TEST_F(RowActionMenuTest, aSecondaryClickListsTheActionsInOrderAsTheyAreGiven)
{
    ASSERT_TRUE(openMenu());
    QQuickItem *edit = entry(u"Edit"_s);
    QQuickItem *remove = entry(u"Delete"_s);
    ASSERT_TRUE(edit && remove);
    EXPECT_LT(edit->mapToScene({}).y(), remove->mapToScene({}).y());
    EXPECT_EQ(accessibleName(edit), u"Edit"_s);
    EXPECT_EQ(accessibleName(remove), u"Delete the Groceries budget"_s);
    // Destructive whatever its tint, and the tint still colours its symbol.
    const Palette palette = Theme::shared()->palette();
    EXPECT_EQ(colourOf(u"row-action-Delete-title"_s), palette.danger);
    EXPECT_EQ(colourOf(u"row-action-Edit-title"_s), palette.text);
    EXPECT_EQ(colourOf(u"row-action-Delete-symbol"_s), palette.brand);
    EXPECT_EQ(colourOf(u"row-action-Edit-symbol"_s), palette.blue);
    screenshotBothSchemes(u"RowActionMenu"_s);
}

TEST_F(RowActionMenuTest, choosingAnEntryPerformsThatActionOnceAndClosesTheMenu)
{
    QQuickItem *view = openMenu();
    ASSERT_TRUE(view);
    QQuickItem *remove = entry(u"Delete"_s);
    m_view.click(remove);
    EXPECT_TRUE(TestSupport::runUntil([&] { return !remove->isVisible(); }));
    EXPECT_EQ(view->property("performed").toStringList(), QStringList {u"delete"_s});
}

TEST_F(RowActionMenuTest, aPrimaryClickReachesTheRowAndOpensNoMenu)
{
    QQuickItem *view = m_view.loadSource(rowActionMenuRow, {}, {360, 240});
    ASSERT_TRUE(view);
    m_view.click(u"row"_s);
    EXPECT_EQ(view->property("rowClicks").toInt(), 1);
    const QQuickItem *edit
            = m_view.find(u"row-action-Edit"_s);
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
    m_view.settle();
    const QObject *menu = m_view.find(u"row"_s)->findChild<QObject *>(u"row-action-menu"_s);
    ASSERT_TRUE(menu);
    EXPECT_TRUE(menu->property("opened").toBool());
    EXPECT_EQ(menu->property("count").toInt(), 0);
}

} // namespace
