pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Templates as T
import Pelfin

// The kit's sign that work is under way: three quarters of a ring turning, the last quarter faint,
// in the secondary text colour of the scheme unless the caller tints it (white over a filled
// button, the brand colour on a screen of its own). The caller sizes it; it turns only while
// `running` and shown, and a screen reader hears it as "Loading" unless the caller names the work.
T.BusyIndicator {
    id: spinner

    property color color: Theme.palette.secondaryText

    objectName: "busy-spinner"
    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    implicitHeight: implicitContentHeight + topPadding + bottomPadding
    Accessible.name: qsTr("Loading")

    contentItem: SpinnerFace {}

    // The rings, drawn within the spinner's padding.
    component SpinnerFace: Item {
        id: face

        readonly property real stroke: Math.max(1.5, Math.min(width, height) / 9)
        readonly property real radius: Math.max(0, Math.min(width, height) / 2 - stroke / 2)

        implicitWidth: 32
        implicitHeight: 32
        visible: spinner.running

        // Drawn once with the painter's antialiasing and turned as a whole, so it costs no
        // drawing while it turns.
        Canvas {
            id: ring

            anchors.fill: parent
            onPaint: {
                const context = getContext("2d")
                context.reset()
                const centre = width / 2
                const middle = height / 2
                context.lineWidth = face.stroke
                // Only where the turning arc is not, so the translucent ink is not laid twice.
                context.strokeStyle = Qt.alpha(spinner.color, 0.18 * spinner.color.a)
                context.beginPath()
                context.arc(centre, middle, face.radius, Math.PI, Math.PI * 1.5)
                context.stroke()
                context.lineCap = "round"
                context.strokeStyle = spinner.color
                context.beginPath()
                context.arc(centre, middle, face.radius, -Math.PI / 2, Math.PI)
                context.stroke()
            }

            RotationAnimator on rotation {
                from: 0
                to: 360
                duration: 900
                loops: Animation.Infinite
                running: spinner.running && spinner.visible
            }
        }
        Connections {
            target: spinner
            function onColorChanged() { ring.requestPaint() }
        }
        onStrokeChanged: ring.requestPaint()
        onRadiusChanged: ring.requestPaint()
    }
}
