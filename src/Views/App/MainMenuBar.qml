pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Pelfin

// The main window's menu bar. Every item's shortcut works while its menu is closed, in the
// window that has the keyboard; Close acts on the window the bar serves. The key Linux desktops
// name Control stands where the menu shortcuts of other desktops name Command.
MenuBar {
    id: bar

    // F10 opens the first menu, as a desktop's menu bar does, with its first entry chosen so
    // that Up, Down and Return work at once; Alt with a title's marked letter opens its menu.
    property Shortcut menuKey: Shortcut {
        sequence: "F10"
        enabled: bar.count > 0
        // Once every open menu has closed on the shortcut, as menus do on any (ShortcutActivity).
        onActivated: Qt.callLater(bar.openFirstMenu) // qmllint disable type
    }

    function openFirstMenu() {
        (itemAt(0) as AppMenuTitle)?.openFromKeyboard()
    }

    objectName: "main-menu-bar"
    delegate: AppMenuTitle {}
    // The bar's own buttons; the menus that open from it draw themselves (AppMenu).
    palette {
        window: Theme.palette.surface
        windowText: Theme.palette.text
        base: Theme.palette.surface
        text: Theme.palette.text
        button: Theme.palette.surface
        buttonText: Theme.palette.text
        light: Theme.palette.fieldFill
        midlight: Theme.palette.fieldFill
        mid: Theme.palette.fieldBorder
        dark: Theme.palette.fieldBorder
        highlight: Theme.palette.brand
        highlightedText: Theme.palette.surface
        disabled.windowText: Theme.palette.secondaryText
        disabled.buttonText: Theme.palette.secondaryText
        disabled.text: Theme.palette.secondaryText
    }

    AppMenu {
        objectName: "application-menu"
        title: "&" + MainCommands.productName

        Action {
            objectName: "check-for-updates"
            text: qsTr("Check for Updates…")
            onTriggered: UpdateCommands.checkForUpdates()
        }
        AppMenuSeparator {}
        // The desktop gives the application no settings item of its own.
        Action {
            objectName: "open-settings"
            text: qsTr("Settings…")
            shortcut: "Ctrl+,"
            onTriggered: SettingsRouter.open()
        }
        AppMenuSeparator {}
        Action {
            objectName: "quit"
            text: qsTr("Quit %1").arg(MainCommands.productName)
            shortcut: "Ctrl+Q"
            onTriggered: Qt.quit()
        }
    }

    AppMenu {
        objectName: "file-menu"
        title: qsTr("&File")

        Action {
            objectName: "new-budget"
            text: qsTr("New Budget")
            shortcut: "Ctrl+N"
            enabled: MainCommands.sectionCommandsEnabled
            onTriggered: MainCommands.newBudget()
        }
        Action {
            objectName: "close"
            text: qsTr("Close")
            shortcut: "Ctrl+W"
            onTriggered: MainCommands.close(bar.Window.window)
        }
    }

    AppMenu {
        objectName: "view-menu"
        title: qsTr("&View")

        Action {
            objectName: "refresh"
            text: qsTr("Refresh")
            shortcut: "Ctrl+R"
            enabled: MainCommands.mainTabsShowing
            onTriggered: MainCommands.refresh()
        }
        AppMenuSeparator {}
        // Ctrl+Meta+S belongs to the desktop on most Linux sessions.
        Action {
            objectName: "toggle-sidebar"
            text: MainCommands.sidebarToggleTitle
            shortcut: "Ctrl+Alt+S"
            enabled: MainCommands.mainTabsShowing
            onTriggered: MainCommands.toggleSidebar()
        }
    }

    AppMenu {
        id: goMenu

        objectName: "go-menu"
        title: qsTr("&Go")

        // The actions exist from the start, for their shortcuts; their rows once the menu opens.
        onPopulatedChanged: {
            for (let index = 0; index < goActions.count; ++index)
                insertAction(index, goActions.objectAt(index))
        }

        Instantiator {
            id: goActions

            model: MainCommands.goEntries
            delegate: Action {
                required property var model

                objectName: "go-" + model.selection
                text: model.title
                shortcut: model.shortcut
                enabled: MainCommands.sectionCommandsEnabled
                onTriggered: MainCommands.go(model.selection)
            }
            onObjectAdded: (index, action) => {
                if (goMenu.populated)
                    goMenu.insertAction(index, action)
            }
            onObjectRemoved: (index, action) => goMenu.removeAction(action)
        }
    }

    AppMenu {
        objectName: "window-menu"
        title: qsTr("&Window")

        Action {
            objectName: "minimize"
            text: qsTr("Minimize")
            shortcut: "Ctrl+M"
            enabled: bar.Window.window !== null
            onTriggered: bar.Window.window.showMinimized()
        }
    }

    AppMenu {
        id: helpMenu

        objectName: "help-menu"
        title: qsTr("&Help")

        // Follows the first entry, the support page.
        AppMenuSeparator {}
        Instantiator {
            active: helpMenu.populated
            model: HelpCommands.entries
            delegate: AppMenuEntry {
                id: helpEntry

                required property var model

                objectName: "help-" + model.item
                letterAt: helpMenu.lettersShown ? helpMenu.letterOf(helpEntry) : -1
                text: model.title
                enabled: model.enabled
                // Closed first: what the entry opens changes the entries under the menu, which
                // then no longer knows the row that was chosen and stays open.
                onTriggered: {
                    helpMenu.dismiss()
                    HelpCommands.perform(model.item)
                }
            }
            onObjectAdded: (index, item) => helpMenu.insertItem(index === 0 ? 0 : index + 1, item)
            onObjectRemoved: (index, item) => helpMenu.removeItem(item)
        }
    }
}
