import QtQuick
import Pelfin

// A screen that has not been built yet, where its way in already exists: its title in the bar,
// with the way back, and nothing that could be mistaken for content.
Item {
    id: screen

    property string title
    // The screen is pushed or presented, and offers a way back.
    property bool isPresented: true

    signal closeRequested()

    objectName: "stand-in-screen"

    PushedBar {
        id: bar
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        title: screen.title
        isPresented: screen.isPresented
        onDismissed: screen.closeRequested()
    }
    AppBackground {
        anchors.top: bar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        columns: ScreenColumns.Readable
    }
}
