import QtQuick
import QtQuick.Controls
import Pelfin

// The main window: the menu bar, the root view and the window's sheets over it. Closing it
// hides it; the application keeps running and brings it back.
ApplicationWindow {
    id: window

    // Where the main window's screens present their sheets.
    readonly property alias sheetHost: sheetHost
    // What fills the window: the root view, unless a test sets something simpler in its place.
    property Component content: Component {
        RootView {}
    }

    objectName: "main"
    // The product's name, the same in every language.
    title: "Orvanta"
    width: 1200
    height: 820
    // The content's minimum, below the menu bar.
    minimumWidth: 720
    minimumHeight: 560 + (menuBar ? menuBar.height : 0)
    visible: true
    color: Theme.palette.surface

    menuBar: MainMenuBar {}

    onVisibleChanged: MacAppState.isMainWindowOpen = visible
    Component.onCompleted: MacAppState.isMainWindowOpen = visible

    Loader {
        objectName: "main-window-content"
        anchors.fill: parent
        sourceComponent: window.content
    }
    SheetHost {
        id: sheetHost
    }
}
