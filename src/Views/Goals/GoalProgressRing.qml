import QtQuick
import QtQuick.Shapes
import Pelfin

// The goal's progress as a ring that starts at the top and runs clockwise, with the percent in
// its middle, or a checkmark once the goal is reached. A fraction above one fills the ring.
// A screen reader hears it as a progress bar named by `spokenProgress`, at its percent.
Item {
    id: ring

    required property int percent
    required property real fraction
    required property string percentText
    // "Halfway, 52%", as the view model builds it.
    required property string spokenProgress
    // The arc's colour: the goal's stage where the caller knows it.
    property color color: Theme.palette.blue
    property bool completed: false

    readonly property real radius: Math.min(width, height) / 2 - 3
    // The goal drawn. Only a change of that goal's progress moves the arc: a ring given its
    // first goal, or another goal, draws the arc at once.
    property var identity
    property bool animatesProgress: false

    onIdentityChanged: {
        animatesProgress = false
        drawn.restart()
    }

    // Once the new goal's arc stands.
    Timer {
        id: drawn
        interval: 0
        onTriggered: ring.animatesProgress = ring.identity !== undefined
    }

    objectName: "goal-progress-ring"
    implicitWidth: 64
    implicitHeight: 64
    readonly property bool speaksForContent: true
    Accessible.role: Accessible.ProgressBar
    Accessible.name: spokenProgress

    Shape {
        anchors.fill: parent
        layer.enabled: true
        layer.samples: 4

        ShapePath {
            strokeColor: Theme.palette.fieldBorder
            strokeWidth: 6
            fillColor: "transparent"
            capStyle: ShapePath.FlatCap

            PathAngleArc {
                centerX: ring.width / 2
                centerY: ring.height / 2
                radiusX: ring.radius
                radiusY: ring.radius
                startAngle: 0
                sweepAngle: 360
            }
        }
        ShapePath {
            strokeColor: ring.fraction > 0 ? ring.color : "transparent"
            strokeWidth: 6
            fillColor: "transparent"
            capStyle: ShapePath.RoundCap

            PathAngleArc {
                centerX: ring.width / 2
                centerY: ring.height / 2
                radiusX: ring.radius
                radiusY: ring.radius
                startAngle: -90
                sweepAngle: 360 * Math.min(Math.max(ring.fraction, 0), 1)
                Behavior on sweepAngle {
                    enabled: ring.animatesProgress
                    NumberAnimation {
                        duration: 500
                        easing.type: Easing.OutQuad
                    }
                }
            }
        }
    }
    Symbol {
        anchors.centerIn: parent
        visible: ring.completed
        name: "checkmark"
        size: 15
        color: Theme.palette.blue
    }
    Text {
        anchors.centerIn: parent
        visible: !ring.completed
        text: ring.percentText
        textFormat: Text.PlainText
        font.pixelSize: 13
        font.bold: true
        color: Theme.palette.text
    }
}
