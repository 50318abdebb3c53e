import QtQuick
import Pelfin

// The frame of a detail screen: in the side inspector, the content on the text background under
// every edge; pushed onto a list, the content on the readable column's background under a bar
// with the title and the way back.
Item {
    id: chrome

    property bool isInspector: false
    property string title
    // The bar's own items, in the pushed frame.
    property Component trailing: null
    default property alias content: holder.data

    signal closeRequested()

    PushedBar {
        id: bar
        objectName: "detail-chrome-bar"
        visible: !chrome.isInspector
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        height: visible ? implicitHeight : 0
        title: chrome.title
        trailing: chrome.trailing
        onDismissed: chrome.closeRequested()
    }

    Rectangle {
        anchors.top: bar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        visible: chrome.isInspector
        color: Theme.palette.surface
    }
    AppBackground {
        anchors.top: bar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        visible: !chrome.isInspector
        columns: ScreenColumns.Readable
    }

    Item {
        id: holder
        anchors.top: bar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
    }
}
