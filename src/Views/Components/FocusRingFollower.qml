import QtQuick
import Pelfin

// The ring of a control that the keyboard has focused and that draws none of its own (a
// control of the style, or one a screen made itself): the kit's focus ring over the window,
// following the control as it moves or scrolls. Lay it over everything else the window shows.
Item {
    id: follower

    // The control the keyboard is on, while no ring of its own shows.
    readonly property Item target: {
        const focused = KeyboardFocus.item
        return FocusRingCount.shown === 0 && focused?.activeFocus && focused.Window.window
               === follower.Window.window ? focused : null
    }

    function place() {
        if (!target)
            return
        const area = target.mapToItem(follower, 0, 0, target.width, target.height)
        ring.x = area.x
        ring.y = area.y
        ring.width = area.width
        ring.height = area.height
    }

    anchors.fill: parent
    onTargetChanged: place()

    // Each frame while it shows: the control may move with a scroll or an animation.
    Connections {
        target: follower.Window.window
        enabled: follower.target !== null
        function onAfterAnimating() { follower.place() }
    }

    Item {
        id: ring
        visible: follower.target !== null

        Rectangle {
            objectName: "focus-ring-follower"
            anchors.fill: parent
            anchors.margins: -4
            radius: 6 + 4
            color: "transparent"
            border.width: 2
            border.color: Theme.palette.brand
            antialiasing: true
            Accessible.ignored: true
        }
    }
}
