/*
 * Checks how a long transaction name lays out in a narrow row, in both colour schemes. The same
 * QML row is loaded twice, first with a short name to measure one line, then with a long one whose
 * height is compared with that measure.
 */
#include "Shared/AppColorScheme.h"
#include "Views/ViewTest.h"

#include <QQuickItem>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

using TransactionNameTest = ViewTest;

// A row whose height is its name's: a name that needs more lines makes the row taller.
const QByteArray transactionNameRow = R"(
    import QtQuick
    import QtQuick.Layouts
    import Pelfin
    Rectangle {
        property alias name: name.text
        width: 160
        height: layout.implicitHeight
        color: Theme.palette.surface
        ColumnLayout {
            id: layout
            width: parent.width
            spacing: 0
            TransactionName { id: name; objectName: "name"; Layout.fillWidth: true }
        }
    })";

TEST_F(TransactionNameTest, showsAtMostTwoLinesTheSecondCutShortAndTheRowGrowsToThem)
{
    const QString oneLine = u"Coffee"_s;
    const QString threeLines
            = u"Westfield Bondi Junction Parking Level 4 Entry Gate Payment Terminal 12"_s;
    for (const AppColorScheme scheme : {AppColorScheme::light, AppColorScheme::dark}) {
        SCOPED_TRACE(scheme.rawValue().toStdString());
        useScheme(scheme.rawValue());
        QQuickItem *shortRow
                = m_view.loadSource(transactionNameRow, {{u"name"_s, oneLine}}, {160, 80});
        ASSERT_TRUE(shortRow);
        // The height of the one-line row is the unit for the second load: at 20 units, say, the
        // long row must be 40 high, give or take 1 for rounding.
        const qreal lineHeight = shortRow->height();
        EXPECT_FALSE(m_view.find(u"name"_s)->property("truncated").toBool());

        QQuickItem *longRow
                = m_view.loadSource(transactionNameRow, {{u"name"_s, threeLines}}, {160, 80});
        ASSERT_TRUE(longRow);
        m_view.screenshot(u"TransactionName-"_s + scheme.rawValue());
        const QQuickItem *name = m_view.find(u"name"_s);
        EXPECT_EQ(name->property("lineCount").toInt(), 2);
        EXPECT_TRUE(name->property("truncated").toBool());
        EXPECT_NEAR(longRow->height(), 2 * lineHeight, 1);
        // Only the drawing is cut: a screen reader is still given the whole name.
        EXPECT_EQ(m_view.accessibleName(u"name"_s), threeLines);
    }
}

} // namespace
