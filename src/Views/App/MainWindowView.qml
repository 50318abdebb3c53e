import QtQuick
import Pelfin

// What fills the main window: the menu bar over the root view, and the window's sheets over the
// root view, which takes no pointer input while a sheet stands over it.
Item {
    id: view

    // What fills the window below the menu bar: the root view, unless a test sets something
    // simpler in its place.
    property Component content: Component {
        RootView {}
    }

    anchors.fill: parent

    MainMenuBar {
        id: menuBar

        width: view.width
    }
    Item {
        anchors {
            top: menuBar.bottom
            left: view.left
            right: view.right
            bottom: view.bottom
        }

        // What the sheets cover takes no pointer input while they stand.
        WindowLayer {
            anchors.fill: parent

            Loader {
                objectName: "main-window-content"
                anchors.fill: parent
                sourceComponent: view.content
            }
        }
        SheetHost {
            id: sheetHost
        }
        FocusRingFollower {
            z: 2000
        }
    }
    Binding {
        target: view.Window.window
        property: "menuBarHeight"
        value: menuBar.height
    }
    Binding {
        target: view.Window.window
        property: "sheetHost"
        value: sheetHost
    }
}
