#include "Views/ViewTest.h"

#include <QQuickItem>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

using ClippedShapeTest = ViewTest;

// A window-wide bar over a list, as the menu bar stands over the window's content, and in the
// list a card, itself clipping, whose magenta shape the list has scrolled wholly out of sight
// under the bar. The bar is drawn first, as the menu bar is.
const QByteArray scrolledAway = R"(
    import QtQuick
    import QtQuick.Shapes
    import Pelfin
    Item {
        width: 200; height: 200
        Rectangle { width: 200; height: 80; color: "#202020" }
        Flickable {
            y: 80; width: 200; height: 120
            clip: true
            contentHeight: 600
            contentY: 100
            Item {
                y: 20; width: 200; height: 60
                clip: true
                ClippedShape {
                    objectName: "shape"
                    anchors.fill: parent
                    ShapePath {
                        strokeWidth: -1
                        fillColor: "#FF00FF"
                        startX: 0; startY: 0
                        PathLine { x: 200; y: 0 }
                        PathLine { x: 200; y: 60 }
                        PathLine { x: 0; y: 60 }
                        PathLine { x: 0; y: 0 }
                    }
                }
            }
            Rectangle { y: 200; width: 200; height: 60; color: "#00FF00" }
        }
    })";

// The software renderer, which view tests draw with, draws a bare Shape there; the bar must
// stay as it is.
TEST_F(ClippedShapeTest, AShapeScrolledOutOfItsListIsNotDrawnOverWhatStandsAboveIt)
{
    ASSERT_TRUE(m_view.loadSource(scrolledAway, {}, {200, 200}));
    const QImage frame = m_view.screenshot(u"ClippedShape-scrolled-away"_s);
    EXPECT_EQ(frame.pixelColor(100, 40), QColor(0x20, 0x20, 0x20));
    EXPECT_EQ(frame.pixelColor(100, 10), QColor(0x20, 0x20, 0x20));
    // What the list shows is drawn.
    EXPECT_EQ(frame.pixelColor(100, 190), QColor(0x00, 0xFF, 0x00));
}

} // namespace
