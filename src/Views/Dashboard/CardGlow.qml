import QtQuick
import QtQuick.Shapes
import Pelfin

// The soft light in a corner of a home card: a circle of the tint whose edge fades out as far
// as `blur` on both sides, drawn as a radial gradient over the card's own rounded shape, so
// that the light never reaches past the card whatever the renderer clips. Fill the card with
// it and place the light by its centre; it takes no clicks.
ClippedShape {
    id: glow

    property color tint
    property real diameter: 120
    property real blur: 30
    property real strength: 0.07
    // Where the circle's centre stands in the card.
    property point centre
    // The card's corner radius.
    property real cornerRadius: 16

    readonly property real outerRadius: diameter / 2 + blur
    readonly property real r: Math.min(cornerRadius, width / 2, height / 2)

    enabled: false
    Accessible.ignored: true

    ShapePath {
        strokeWidth: -1
        // Solid over the focal circle, fading out to the outer one. The stops stand at fixed
        // places: a stop placed by a binding is read by the shape before the binding has run
        // while the card is still being built, and Qt leaves it unset until then.
        fillGradient: RadialGradient {
            centerX: glow.centre.x
            centerY: glow.centre.y
            centerRadius: glow.outerRadius
            focalX: glow.centre.x
            focalY: glow.centre.y
            focalRadius: Math.max(0, glow.diameter / 2 - glow.blur)
            GradientStop {
                position: 0
                color: Qt.rgba(glow.tint.r, glow.tint.g, glow.tint.b, glow.strength)
            }
            GradientStop {
                position: 1
                color: Qt.rgba(glow.tint.r, glow.tint.g, glow.tint.b, 0)
            }
        }
        startX: glow.r
        startY: 0
        PathLine { x: glow.width - glow.r; y: 0 }
        PathArc { x: glow.width; y: glow.r; radiusX: glow.r; radiusY: glow.r }
        PathLine { x: glow.width; y: glow.height - glow.r }
        PathArc { x: glow.width - glow.r; y: glow.height; radiusX: glow.r; radiusY: glow.r }
        PathLine { x: glow.r; y: glow.height }
        PathArc { x: 0; y: glow.height - glow.r; radiusX: glow.r; radiusY: glow.r }
        PathLine { x: 0; y: glow.r }
        PathArc { x: glow.r; y: 0; radiusX: glow.r; radiusY: glow.r }
    }
}
