/*
 * Checks how chips are laid out in lines, first as plain arithmetic and then in the QML item. The
 * arithmetic cases hand sizes, a width and a gap to one function and compare the positions and
 * total size it returns. The item tests load three equal chips, some then change a width, a gap or
 * a chip and let the view settle, and the geometry is read back. Both expect a line to end before
 * the item that would cross the width, with the gap also standing between lines.
 */
#include "Views/Components/FlowArrangement.h"
#include "Views/ViewTest.h"

#include <QQuickItem>

#include <gmock/gmock.h>

#include <limits>

using namespace Qt::StringLiterals;

namespace {

struct ArrangementCase
{
    const char *name;
    QList<QSizeF> sizes;
    std::optional<qreal> maxWidth;
    QList<QPointF> positions;
    // The room the items really take: 108 when the lines fall short of a width of 120, 200 when
    // one item sticks out.
    QSizeF size;
};

TEST(FlowArrangementTest, breaksLinesBeforeTheItemThatWouldCrossTheWidth)
{
    const QSizeF chip(50, 20);
    // With a gap of 8, the second chip starts at 50 + 8 = 58 and ends at 108. A third would start
    // at 116 and end at 166, past 120, so it wraps to y = 20 + 8 = 28. Ending exactly at the width
    // still fits: 58 + 62 = 120. After a chip 30 tall at y = 28, the next line starts at 28 + 30 +
    // 8 = 66.
    const ArrangementCase cases[] = {
            {"the third chip starts the second line",
             {chip, chip, chip},
             120,
             {{0, 0}, {58, 0}, {0, 28}},
             {108, 48}},
            {"a chip that exactly fills the rest stays on the line",
             {chip, {62, 20}},
             120,
             {{0, 0}, {58, 0}},
             {120, 20}},
            {"a chip wider than the line sits alone and sticks out",
             {{200, 20}},
             120,
             {{0, 0}},
             {200, 20}},
            {"a wide chip after others wraps, and so does the next",
             {chip, {200, 30}, chip},
             120,
             {{0, 0}, {0, 28}, {0, 66}},
             {200, 86}},
            {"a line is as tall as its tallest chip",
             {{50, 20}, {50, 40}, {50, 10}},
             120,
             {{0, 0}, {58, 0}, {0, 48}},
             {108, 58}},
            {"without a width everything forms one line",
             {chip, {70, 20}, {30, 20}},
             std::nullopt,
             {{0, 0}, {58, 0}, {136, 0}},
             {166, 20}},
            {"no items take no room", {}, 120, {}, {0, 0}},
    };
    for (const ArrangementCase &testCase : cases) {
        SCOPED_TRACE(testCase.name);
        const FlowArrangement arrangement
                = FlowArrangement::arrange(testCase.sizes, testCase.maxWidth, 8);
        EXPECT_EQ(arrangement.positions, testCase.positions);
        EXPECT_EQ(arrangement.size, testCase.size);
    }
}

class FlowLayoutTest : public ViewTest
{
protected:
    // Three chips 50 by 24 in a flow of `flowProperties`, inside a 400 by 200 window.
    QQuickItem *loadChips(const QByteArray &flowProperties)
    {
        return m_view.loadSource(R"(
            import QtQuick
            import Pelfin
            Item {
                FlowLayout {
                    objectName: "flow"
                    )" + flowProperties + R"(
                    Repeater {
                        model: 3
                        Rectangle {
                            objectName: "chip" + index
                            implicitWidth: 50
                            implicitHeight: 24
                            radius: 12
                            color: Theme.palette.brand
                        }
                    }
                }
            })",
                                 {}, {400, 200});
    }

    QPointF position(const QString &name) const { return m_view.find(name)->position(); }
    QSizeF implicitSize(const QString &name) const
    {
        const QQuickItem *item = m_view.find(name);
        return {item->implicitWidth(), item->implicitHeight()};
    }
};

TEST_F(FlowLayoutTest, wrapsChipsWithinItsWidthAndRelaysWhenTheWidthChanges)
{
    ASSERT_TRUE(loadChips("width: 120; spacing: 8"));
    EXPECT_EQ(position(u"chip0"_s), QPointF(0, 0));
    EXPECT_EQ(position(u"chip1"_s), QPointF(58, 0));
    EXPECT_EQ(position(u"chip2"_s), QPointF(0, 32));
    // The implicit width is that of the widest line, 108, not the 120 that was set. The height is
    // two lines and a gap, 24 + 8 + 24 = 56.
    EXPECT_EQ(implicitSize(u"flow"_s), QSizeF(108, 56));
    EXPECT_EQ(m_view.find(u"chip2"_s)->size(), QSizeF(50, 24));
    screenshotBothSchemes(u"FlowLayout"_s);

    // All three chips need 166, so at 200 they return to one line and the implicit height drops to
    // 24.
    m_view.find(u"flow"_s)->setWidth(200);
    m_view.settle();
    EXPECT_EQ(position(u"chip2"_s), QPointF(116, 0));
    EXPECT_EQ(implicitSize(u"flow"_s), QSizeF(166, 24));
}

TEST_F(FlowLayoutTest, relaysWhenTheSpacingOrAChipChanges)
{
    ASSERT_TRUE(loadChips("width: 120; spacing: 8"));
    // The gap of 4 also applies between lines: the third chip would end at 158, so it wraps to y =
    // 24 + 4 = 28.
    m_view.find(u"flow"_s)->setProperty("spacing", 4);
    m_view.settle();
    EXPECT_EQ(position(u"chip1"_s), QPointF(54, 0));
    EXPECT_EQ(position(u"chip2"_s), QPointF(0, 28));

    // Now 80 + 4 + 50 = 134 crosses 120, so the second chip wraps as well.
    m_view.find(u"chip0"_s)->setImplicitWidth(80);
    m_view.settle();
    EXPECT_EQ(position(u"chip1"_s), QPointF(0, 28));
    EXPECT_EQ(m_view.find(u"chip0"_s)->width(), 80);

    // A hidden chip gives its place to the next.
    m_view.find(u"chip0"_s)->setVisible(false);
    m_view.settle();
    EXPECT_EQ(position(u"chip1"_s), QPointF(0, 0));
    EXPECT_EQ(position(u"chip2"_s), QPointF(54, 0));
}

TEST_F(FlowLayoutTest, withoutAWidthKeepsEveryChipOnOneLine)
{
    ASSERT_TRUE(loadChips("spacing: 8"));
    EXPECT_EQ(position(u"chip2"_s), QPointF(116, 0));
    EXPECT_EQ(implicitSize(u"flow"_s), QSizeF(166, 24));
    // With no width set, the flow is as wide as its one line.
    EXPECT_EQ(m_view.find(u"flow"_s)->width(), 166);
}

TEST_F(FlowLayoutTest, wrapsWithinTheWidthALayoutGivesIt)
{
    QQuickItem *view = m_view.loadSource(R"(
        import QtQuick
        import QtQuick.Layouts
        import Pelfin
        ColumnLayout {
            width: 120
            spacing: 0
            FlowLayout {
                objectName: "flow"
                Layout.fillWidth: true
                spacing: 8
                Repeater {
                    model: 3
                    Rectangle { objectName: "chip" + index; implicitWidth: 50; implicitHeight: 24 }
                }
            }
            Rectangle { objectName: "below"; implicitWidth: 10; implicitHeight: 10 }
        })");
    ASSERT_TRUE(view);
    EXPECT_EQ(position(u"chip2"_s), QPointF(0, 32));
    // The column has no spacing, so 56 is the flow's wrapped height. A height still taken from a
    // single line would put this item at 24, over the second line.
    EXPECT_EQ(position(u"below"_s).y(), 56);
}

} // namespace
