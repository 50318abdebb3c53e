import QtQuick
import Pelfin

// Content with an action bar kept at its bottom, under the content: nothing the content shows
// lies beneath the bar, so its last field stays in reach above it. In a window the bar stands on
// the window background; in a sheet the height the content reports to the sheet grows by the
// bar's.
Item {
    id: pinned

    // Caps the bar at the readable width, centred.
    property bool capsWidth: false
    property real topPadding: 12
    property real leftPadding: 24
    property real bottomPadding: 12
    property real rightPadding: 24
    property Component bar: null
    default property alias content: holder.data
    readonly property bool inSheet: WindowLayout.sheetDepth > 0

    Sheet.addedHeight: barArea.height

    Item {
        id: holder
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: barArea.top
    }

    Rectangle {
        id: barArea
        objectName: "pinned-action-bar"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: barLoader.implicitHeight + pinned.topPadding + pinned.bottomPadding
        color: pinned.inSheet ? "transparent" : Theme.palette.surface

        Loader {
            id: barLoader
            sourceComponent: pinned.bar
            y: pinned.topPadding
            width: Math.min(parent.width - pinned.leftPadding - pinned.rightPadding,
                            pinned.capsWidth ? WindowLayout.readableWidth : Infinity)
            x: pinned.capsWidth ? (parent.width - width) / 2 : pinned.leftPadding
        }
    }
}
