import QtQuick
import Pelfin
import PelfinControls

// An item of the window's toolbar or of a pushed screen's title bar: its text at 15 points with
// 6 points on either side, on no box of its own. The pointer over it or a press lays a faint
// rounded fill under it, and keyboard focus the ring. For a symbol, give it a ToolbarIcon as its
// content item.
PlainToolButton {
    id: item

    font.pixelSize: 15
    leftPadding: 6
    rightPadding: 6

    background: Item {
        implicitWidth: 28
        implicitHeight: 28

        Rectangle {
            objectName: "bar-item-fill"
            anchors.fill: parent
            radius: 6
            antialiasing: true
            color: Theme.palette.text
            opacity: !item.enabled ? 0 : item.down ? 0.14 : item.hovered ? 0.07 : 0
        }
        FocusRing {
            shown: item.visualFocus
            cornerRadius: 6
        }
    }
}
