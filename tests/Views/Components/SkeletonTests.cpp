/*
 * Builds a loading placeholder over a clickable surface and checks its sizes, its colour in both
 * schemes, its pulse, and that neither clicks nor screen readers stop at it. The tests share one
 * scene, loaded afresh by each, whose root keeps one click counter for the surface and one for a
 * block. Which counter moves tells where a click ended up.
 */
#include "TestSupport/RunTask.h"
#include "Views/ViewTest.h"

#include "Shared/Palette.h"

#include <QAccessible>
#include <QQuickItem>

#include <gmock/gmock.h>

using namespace Qt::StringLiterals;

namespace {

class SkeletonTest : public ViewTest
{
protected:
    // A loading row as screens build it: a pulsing column of blocks over a clickable surface. One
    // block could take clicks of its own, as a stand-in for real content might.
    QQuickItem *loadPlaceholder()
    {
        return m_view.loadSource(R"(
            import QtQuick
            import QtQuick.Layouts
            import Pelfin
            Rectangle {
                anchors.fill: parent
                property int clicks: 0
                property int placeholderClicks: 0
                color: Theme.palette.surface
                MouseArea { anchors.fill: parent; onClicked: parent.clicks += 1 }
                SkeletonPulse {
                    objectName: "pulse"
                    x: 20; y: 20
                    width: 300
                    ColumnLayout {
                        width: parent.width
                        spacing: 10
                        SkeletonBlock {
                            objectName: "title"
                            fixedWidth: 120
                            fixedHeight: 14
                            cornerRadius: 4
                        }
                        SkeletonBlock {
                            objectName: "body"
                            fixedHeight: 60
                            cornerRadius: 12
                            MouseArea { anchors.fill: parent; onClicked: placeholderClicks += 1 }
                        }
                    }
                }
            })",
                                 {}, {340, 140});
    }
};

TEST_F(SkeletonTest, aBlockWithoutAWidthFillsItsLayoutInTheTertiaryFill)
{
    ASSERT_TRUE(loadPlaceholder());
    const QQuickItem *title = m_view.find(u"title"_s);
    const QQuickItem *body = m_view.find(u"body"_s);
    EXPECT_EQ(title->size(), QSizeF(120, 14));
    // The body sets no fixedWidth, so it takes the full 300 of the pulse around it, while the
    // title keeps its fixed 120.
    EXPECT_EQ(body->size(), QSizeF(300, 60));
    EXPECT_EQ(body->property("color").value<QColor>(),
              Palette::forScheme(Palette::ColorScheme::light).fieldBorder);

    screenshotBothSchemes(u"SkeletonPulse"_s);
    // The dark scheme is still in force after the shots, so the same block must now have followed
    // the change.
    EXPECT_EQ(body->property("color").value<QColor>(),
              Palette::forScheme(Palette::ColorScheme::dark).fieldBorder);
}

TEST_F(SkeletonTest, aPulsingPlaceholderLetsClicksThroughAndIsNotRead)
{
    QQuickItem *view = loadPlaceholder();
    ASSERT_TRUE(view);
    // The body is the block with a MouseArea of its own, so the click has to pass that area too
    // before it reaches the surface.
    m_view.click(u"body"_s);
    EXPECT_EQ(view->property("clicks").toInt(), 1);
    EXPECT_EQ(view->property("placeholderClicks").toInt(), 0);

    QAccessibleInterface *window = QAccessible::queryAccessibleInterface(&m_view.window());
    ASSERT_TRUE(window);
    // No children at all means that nothing in the scene, the placeholder included, is offered to
    // a screen reader.
    EXPECT_EQ(window->childCount(), 0);
}

TEST_F(SkeletonTest, thePulseSwingsBetweenFullAndDimmedOpacity)
{
    ASSERT_TRUE(loadPlaceholder());
    const QQuickItem *pulse = m_view.find(u"pulse"_s);
    EXPECT_TRUE(TestSupport::runUntil([pulse] { return pulse->opacity() < 0.5; }));
    // The wait ended below 0.5, so the opacity must now lie between 0.45 and 0.5. The next wait
    // then needs it to climb back above 0.95.
    EXPECT_GE(pulse->opacity(), 0.45);
    EXPECT_TRUE(TestSupport::runUntil([pulse] { return pulse->opacity() > 0.95; }));
}

} // namespace
