import QtQuick
import QtQuick.Controls
import Pelfin

// The settings window: its frame, with the same menu bar as the main window so that Ctrl+W and
// the Window menu work here too.
ApplicationWindow {
    id: window

    objectName: "settings"
    title: qsTr("Settings")
    width: 720
    height: 560
    minimumWidth: 560
    minimumHeight: 420 + (menuBar ? menuBar.height : 0)
    color: Theme.palette.surface

    menuBar: MainMenuBar {}
}
