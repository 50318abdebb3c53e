import QtQuick
import Pelfin

// The loading cover of a screen: the window's text background over the whole area it is given,
// with a large green spinner in the middle. It takes every click, so nothing under it is
// reached while it covers.
Rectangle {
    objectName: "full-screen-loader"
    color: Theme.palette.surface

    BusySpinner {
        objectName: "full-screen-loader-indicator"
        anchors.centerIn: parent
        running: parent.visible
        width: 48
        height: 48
        color: Theme.palette.brand
    }
    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.AllButtons
        hoverEnabled: true
    }
}
