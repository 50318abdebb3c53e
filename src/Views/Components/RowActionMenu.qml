import QtQuick
import Pelfin

// The context menu of a row: one entry per action, in order, each with its symbol in the
// action's tint and its title shown as given, in the look of the window's menus. A destructive
// entry's title is drawn in the danger colour. Choosing an entry closes the menu and triggers its
// action once; the menu keeps no state.
AppMenu {
    id: menu

    property list<RowAction> actions

    objectName: "row-action-menu"

    Instantiator {
        model: menu.actions

        delegate: AppMenuEntry {
            required property RowAction modelData

            objectName: "row-action-" + modelData.title
            text: modelData.title
            symbol: modelData.systemImage
            symbolColor: modelData.tint
            isDestructive: modelData.isDestructive
            Accessible.name: modelData.accessibilityName.length > 0 ? modelData.accessibilityName
                                                                   : modelData.title

            // Closed first, so that the keyboard is back on the row before the action runs:
            // what the action opens (a confirmation, a sheet) then hands it back there.
            onTriggered: {
                menu.dismiss()
                modelData.triggered()
            }
        }

        onObjectAdded: (index, object) => menu.insertItem(index, object)
        onObjectRemoved: (index, object) => menu.removeItem(object)
    }
}
