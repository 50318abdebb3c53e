import QtQuick
import QtQuick.Shapes

// The soft light in a corner of a home card: a circle of the tint whose edge fades out as far
// as `blur` on both sides, drawn as a radial gradient. Place it by its centre; it takes no
// clicks.
Shape {
    id: glow

    property color tint
    property real diameter: 120
    property real blur: 30
    property real strength: 0.07
    // Where the circle's centre stands in the parent.
    property point centre

    readonly property real outerRadius: diameter / 2 + blur

    x: centre.x - outerRadius
    y: centre.y - outerRadius
    width: 2 * outerRadius
    height: 2 * outerRadius
    enabled: false
    Accessible.ignored: true

    ShapePath {
        strokeWidth: -1
        fillGradient: RadialGradient {
            centerX: glow.outerRadius
            centerY: glow.outerRadius
            centerRadius: glow.outerRadius
            focalX: glow.outerRadius
            focalY: glow.outerRadius
            GradientStop {
                position: 0
                color: Qt.rgba(glow.tint.r, glow.tint.g, glow.tint.b, glow.strength)
            }
            GradientStop {
                position: Math.max(0, (glow.diameter / 2 - glow.blur) / glow.outerRadius)
                color: Qt.rgba(glow.tint.r, glow.tint.g, glow.tint.b, glow.strength)
            }
            GradientStop {
                position: 1
                color: Qt.rgba(glow.tint.r, glow.tint.g, glow.tint.b, 0)
            }
        }
        startX: glow.outerRadius
        startY: 0
        PathArc {
            x: glow.outerRadius
            y: 2 * glow.outerRadius
            radiusX: glow.outerRadius
            radiusY: glow.outerRadius
        }
        PathArc {
            x: glow.outerRadius
            y: 0
            radiusX: glow.outerRadius
            radiusY: glow.outerRadius
        }
    }
}
