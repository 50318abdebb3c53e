/*
 * Checks that a link takes only its text's room in a layout yet answers clicks in a margin around
 * it. The hit area is tested first as a plain object, in the coordinates of its item. The fixture
 * then lays a link out right below another text, sends mouse events through the window and counts
 * the clicks in a property of the scene's root.
 */
#include "Views/Components/ExpandedHitArea.h"
#include "Views/ViewTest.h"

#include "TestSupport/RunTask.h"

#include <QQuickItem>
#include <QTest>

#include <gmock/gmock.h>

using namespace Qt::StringLiterals;

namespace {

TEST(ExpandedHitAreaTest, reachesTheMarginsPastEachEdgeAndNoFurther)
{
    QQuickItem item;
    item.setSize({60, 16});
    ExpandedHitArea area;
    area.setItem(&item);
    area.setHorizontalMargin(8);
    area.setVerticalMargin(10);
    struct Case
    {
        const char *name;
        QPointF point;
        bool inside;
    };
    // An item of 60 by 16 with margins of 8 and 10 gives an area from -8 to 68 across and from -10
    // to 26 down. The corners themselves count as inside; half a point further does not.
    const Case cases[] = {
            {"inside the item", {30, 8}, true},
            {"top-left corner of the area", {-8, -10}, true},
            {"bottom-right corner of the area", {68, 26}, true},
            {"just above", {30, -10.5}, false},
            {"just below", {30, 26.5}, false},
            {"just left", {-8.5, 8}, false},
            {"just right", {68.5, 8}, false},
    };
    for (const Case &testCase : cases) {
        SCOPED_TRACE(testCase.name);
        EXPECT_EQ(area.contains(testCase.point), testCase.inside);
    }
    // Without an item nothing is inside, though the margins are still set.
    area.setItem(nullptr);
    EXPECT_FALSE(area.contains({30, 8}));
}

class TextLinkTest : public ViewTest
{
protected:
    void SetUp() override
    {
        ViewTest::SetUp();
        m_stack = m_view.loadSource(R"(
            import QtQuick
            import QtQuick.Layouts
            import Pelfin
            Rectangle {
                property int clicks: 0
                color: Theme.palette.surface
                ColumnLayout {
                    x: 40; y: 40; spacing: 0
                    Text { objectName: "above"; text: "Didn't get a code?"; color: Theme.palette.text }
                    TextLink {
                        objectName: "link"
                        text: "Resend code"
                        color: Theme.palette.brand
                        onClicked: clicks += 1
                    }
                }
            })",
                                    {}, {240, 120});
        // A fatal failure in SetUp keeps the test body from running, so the tests can use both
        // pointers unchecked.
        ASSERT_TRUE(m_stack);
        m_link = m_view.find(u"link"_s);
    }

    void clickAt(QPointF pointInLink)
    {
        // Mouse events take whole pixels, so the mapped point is rounded and may move by up to
        // half a pixel.
        QTest::mouseClick(&m_view.window(), Qt::LeftButton, {},
                          m_link->mapToScene(pointInLink).toPoint());
        m_view.settle();
    }

    QQuickItem *m_stack = nullptr;
    QQuickItem *m_link = nullptr;
};

TEST_F(TextLinkTest, takesTheRoomOfItsTextButClicksAroundIt)
{
    const QQuickItem *label = m_link->property("contentItem").value<QQuickItem *>();
    // The layout rounds to whole pixels.
    EXPECT_NEAR(m_link->width(), label->implicitWidth(), 1);
    EXPECT_NEAR(m_link->height(), label->implicitHeight(), 1);
    const QQuickItem *above = m_view.find(u"above"_s);
    EXPECT_EQ(m_link->y(), above->y() + above->height());

    const qreal right = m_link->width();
    const qreal bottom = m_link->height();
    // This point lies over the text above, since the layout has no spacing, and the link still has
    // to receive the click.
    clickAt({right / 2, -9});
    clickAt({right / 2, bottom + 9});
    clickAt({-7, bottom / 2});
    clickAt({right + 7, bottom / 2});
    EXPECT_EQ(m_stack->property("clicks").toInt(), 4);
    // Just past the margin the count has to stay at 4.
    clickAt({right / 2, bottom + 12});
    EXPECT_EQ(m_stack->property("clicks").toInt(), 4);
    screenshotAll(u"TextLink"_s);
}

TEST_F(TextLinkTest, dimsWhilePressedAndComesBackOnRelease)
{
    const QQuickItem *label = m_link->property("contentItem").value<QQuickItem *>();
    const QPoint centre = m_link->mapToScene({m_link->width() / 2, m_link->height() / 2}).toPoint();
    QTest::mousePress(&m_view.window(), Qt::LeftButton, {}, centre);
    // The dimming is awaited before the release, so the way back starts from the dimmed state.
    EXPECT_TRUE(TestSupport::runUntil([label] { return qFuzzyCompare(label->opacity(), 0.6); }));
    QTest::mouseRelease(&m_view.window(), Qt::LeftButton, {}, centre);
    EXPECT_TRUE(TestSupport::runUntil([label] { return qFuzzyCompare(label->opacity(), 1.0); }));
    EXPECT_EQ(m_stack->property("clicks").toInt(), 1);
}

} // namespace
