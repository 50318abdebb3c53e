import QtQuick
import Pelfin

// The faint highlight a row or tile shows under the pointer: lay it over the row, with the
// corner radius of the row's own shape. It never takes clicks, and stays invisible while the
// row is disabled.
Rectangle {
    property real cornerRadius: 0
    readonly property bool isHovered: hover.hovered

    anchors.fill: parent
    radius: cornerRadius
    color: Theme.palette.text
    opacity: isHovered && parent.enabled ? 0.06 : 0
    Accessible.ignored: true

    Behavior on opacity {
        NumberAnimation {
            duration: 120
            easing.type: Easing.OutQuad
        }
    }

    HoverHandler {
        id: hover
    }
}
