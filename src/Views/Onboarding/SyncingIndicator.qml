import QtQuick
import Pelfin

// A ring that turns clockwise once a second around the syncing symbol, for as long as it is on
// screen. Each new indicator starts from the top again.
Item {
    id: indicator

    implicitWidth: 120
    implicitHeight: 120

    Rectangle {
        anchors.fill: parent
        radius: width / 2
        color: Qt.alpha(Theme.palette.brand, 0.08)
    }
    Canvas {
        id: ring

        objectName: "syncing-ring"
        anchors.centerIn: parent
        width: 80
        height: 80
        antialiasing: true
        onPaint: {
            const context = getContext("2d")
            const centre = width / 2
            const lineWidth = 4
            context.reset()
            // A conical gradient runs counter-clockwise on screen; the arc runs clockwise from
            // the right, so the stops are mirrored: faint where the arc starts, full where it
            // ends three quarters of the way round.
            const gradient = context.createConicalGradient(centre, centre, 0)
            gradient.addColorStop(0, Theme.palette.brand)
            gradient.addColorStop(0.25, Theme.palette.brand)
            gradient.addColorStop(1, Qt.alpha(Theme.palette.brand, 0.1))
            context.strokeStyle = gradient
            context.lineWidth = lineWidth
            context.lineCap = "round"
            context.lineJoin = "miter"
            context.miterLimit = 10
            context.beginPath()
            context.arc(centre, centre, centre - lineWidth / 2, 0, 1.5 * Math.PI, false)
            context.stroke()
        }

        RotationAnimation on rotation {
            from: 0
            to: 360
            duration: 1000
            loops: Animation.Infinite
            running: ring.visible
            direction: RotationAnimation.Clockwise
        }
    }
    Symbol {
        anchors.centerIn: parent
        name: "arrow.triangle.2.circlepath"
        size: 28
        color: Theme.palette.brand
    }
}
