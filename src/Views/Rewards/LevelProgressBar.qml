import QtQuick
import Pelfin

// The progress towards the next level: a track and a fill that grows from nothing to `fraction`
// each time the bar comes on screen, and animates every later change. A screen reader hears it
// as a progress bar named by `spokenProgress`, at its percent.
Item {
    id: bar

    // 0 to 1.
    property real fraction: 0
    // "52% to Strategist", as the view model builds it.
    property string spokenProgress
    property bool animated: false

    implicitHeight: 6
    Accessible.role: Accessible.ProgressBar
    Accessible.name: spokenProgress
    Component.onCompleted: animated = visible
    onVisibleChanged: animated = visible

    Rectangle {
        anchors.fill: parent
        radius: 4
        antialiasing: true
        color: Theme.palette.fieldFill
    }
    Rectangle {
        objectName: "level-progress-fill"
        height: parent.height
        width: parent.width * (bar.animated ? bar.fraction : 0)
        radius: 4
        antialiasing: true
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop {
                position: 0
                color: Theme.palette.indigo
            }
            GradientStop {
                position: 1
                color: Theme.palette.purple
            }
        }

        Behavior on width {
            NumberAnimation {
                duration: 800
                easing.type: Easing.OutCubic
            }
        }
    }
}
