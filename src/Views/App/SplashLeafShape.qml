import QtQuick
import QtQuick.Shapes
import Pelfin

// One leaf of the splash emblem, pointing up, with its midrib; as tall as aspectRatio × width.
Shape {
    id: leaf

    readonly property real aspectRatio: 1.6

    antialiasing: true

    ShapePath {
        strokeWidth: -1
        fillColor: Theme.palette.brand
        startX: leaf.width / 2
        startY: leaf.height

        PathCubic {
            control1X: leaf.width * 1.05
            control1Y: leaf.height * 0.8
            control2X: leaf.width
            control2Y: leaf.height * 0.25
            x: leaf.width / 2
            y: 0
        }
        PathCubic {
            control1X: 0
            control1Y: leaf.height * 0.25
            control2X: -leaf.width * 0.05
            control2Y: leaf.height * 0.8
            x: leaf.width / 2
            y: leaf.height
        }
    }
    ShapePath {
        strokeColor: Qt.rgba(Theme.palette.screenBackground.r, Theme.palette.screenBackground.g,
                             Theme.palette.screenBackground.b, 0.55)
        strokeWidth: Math.max(1, leaf.width * 0.08)
        fillColor: "transparent"
        capStyle: ShapePath.RoundCap
        startX: leaf.width / 2
        startY: leaf.height * 0.92

        PathQuad {
            controlX: leaf.width * 0.56
            controlY: leaf.height * 0.5
            x: leaf.width / 2
            y: leaf.height * 0.18
        }
    }
}
