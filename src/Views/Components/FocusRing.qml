import QtQuick
import Pelfin

// The kit's sign of keyboard focus: a ring in the accent colour around a control that Tab,
// Backtab or a shortcut has focused, and never around one a click has. Lay it in the control (or
// in the control's background) and bind `shown` to the control's visual focus; it follows the
// control's corner radius, takes no input and is not announced.
Rectangle {
    property bool shown
    property real cornerRadius
    // How far the ring reaches beyond the control's edges; 0 keeps it inside, for rows of a list
    // that clips.
    property real outset: 4

    // Counted while it shows, so that FocusRingFollower knows the focused control has a ring.
    property bool counted: false

    function recount() {
        if (counted === shown)
            return
        counted = shown
        FocusRingCount.shown += shown ? 1 : -1
    }

    onShownChanged: recount()
    Component.onCompleted: recount()
    Component.onDestruction: {
        if (counted)
            FocusRingCount.shown -= 1
    }

    objectName: "focus-ring"
    anchors.fill: parent
    anchors.margins: -outset
    radius: cornerRadius + outset
    visible: shown
    color: "transparent"
    border.width: 2
    border.color: Theme.palette.brand
    antialiasing: true
    Accessible.ignored: true
}
