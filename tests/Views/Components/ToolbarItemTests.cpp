/*
 * Shows small QML scenes through the fixture's m_view and checks how bar buttons look: an icon
 * takes its colour from the enabled state of the button around it, in the light and the dark
 * palette, and the back button of a pushed bar shows the plain surface at its corner. A test
 * changes a state or the scheme, lets the scene settle, then reads a property or a pixel.
 */
#include "Views/Components/FrameColours.h"
#include "Views/ViewTest.h"

#include "Shared/Palette.h"

#include <QQuickItem>

#include <gmock/gmock.h>

using namespace Qt::StringLiterals;

namespace {

class ToolbarItemTest : public ViewTest
{
};

TEST_F(ToolbarItemTest, anIconFollowsTheEnabledStateOfItsButton)
{
    QQuickItem *view = m_view.loadSource(R"(
        import QtQuick
        import Pelfin
        Rectangle {
            anchors.fill: parent
            color: Theme.palette.surface
            Row {
                padding: 8
                spacing: 8
                BarItem {
                    objectName: "add"
                    Accessible.name: "Add"
                    contentItem: ToolbarIcon { objectName: "add-icon"; name: "plus" }
                }
                BarItem { objectName: "edit"; text: "Edit" }
            }
        })",
                                         {}, {200, 60});
    ASSERT_TRUE(view);
    QQuickItem *button = m_view.find(u"add"_s);
    const QQuickItem *icon = m_view.find(u"add-icon"_s);
    // Reads the property afresh at each call, so that one lambda serves after each change of state
    // or scheme.
    const auto iconColour = [icon] {
        return icon->property("color").value<QColor>();
    };
    const Palette &light = Palette::forScheme(Palette::ColorScheme::light);
    EXPECT_EQ(iconColour(), light.text);

    button->setEnabled(false);
    m_view.settle();
    EXPECT_EQ(iconColour(), light.secondaryText);
    screenshotBothSchemes(u"BarItem-disabled"_s);
    // Here the scheme is dark: screenshotBothSchemes() ends in it, so from this line on the icon
    // is compared with the dark palette, though the test began in the light one.
    EXPECT_EQ(iconColour(), Palette::forScheme(Palette::ColorScheme::dark).secondaryText);

    button->setEnabled(true);
    m_view.settle();
    EXPECT_EQ(iconColour(), Palette::forScheme(Palette::ColorScheme::dark).text);
    screenshotBothSchemes(u"BarItem"_s);
}

TEST_F(ToolbarItemTest, aPushedScreensBackButtonLiesFlatOnItsBarInEitherAppearance)
{
    for (const QStringView scheme : {u"light", u"dark"}) {
        SCOPED_TRACE(scheme.toString().toStdString());
        useScheme(scheme);
        ASSERT_TRUE(m_view.loadSource(R"(
            import QtQuick
            import QtQuick.Controls
            import Pelfin
            StackView {
                anchors.fill: parent
                initialItem: Item {}
                Component.onCompleted: push(pushed, {}, StackView.Immediate)
                Component {
                    id: pushed
                    Rectangle {
                        color: Theme.palette.surface
                        PushedBar { width: parent.width; title: "Budget" }
                    }
                }
            })",
                                      {}, {300, 50}));
        const QQuickItem *back = m_view.find(u"pushed-bar-back"_s);
        ASSERT_TRUE(back && back->isVisible());
        const QImage frame = m_view.screenshot(u"PushedBar-"_s + scheme);
        // A point 3 units in from the button's top left, mapped to the scene because the frame is
        // the whole window. A background drawn by the button would differ from the surface there.
        // Scene units are used as pixels, so one must equal the other.
        const QPoint corner = back->mapToScene({3, 3}).toPoint();
        EXPECT_TRUE(
                FrameColours::near(frame.pixelColor(corner), Theme::shared()->palette().surface))
                << frame.pixelColor(corner).name().toStdString();
    }
}

} // namespace
