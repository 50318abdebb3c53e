import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Pelfin

// The context menu of a row: one entry per action, in order, each with its symbol in the
// action's tint and its title shown as given. A destructive entry's title is drawn in the danger
// colour. Choosing an entry triggers its action once; the menu keeps no state.
Menu {
    id: menu

    property list<RowAction> actions

    objectName: "row-action-menu"

    Instantiator {
        model: menu.actions

        delegate: MenuItem {
            id: entry

            required property RowAction modelData

            objectName: "row-action-" + modelData.title
            text: modelData.title
            Accessible.name: modelData.accessibilityName.length > 0 ? modelData.accessibilityName
                                                                   : modelData.title

            contentItem: RowLayout {
                spacing: 8

                Symbol {
                    objectName: entry.objectName + "-symbol"
                    name: entry.modelData.systemImage
                    size: 14
                    color: entry.modelData.tint
                }
                Text {
                    objectName: entry.objectName + "-title"
                    text: entry.modelData.title
                    textFormat: Text.PlainText
                    font: entry.font
                    color: entry.modelData.isDestructive ? Theme.palette.danger : Theme.palette.text
                    Layout.fillWidth: true
                    Accessible.ignored: true
                }
            }

            onTriggered: modelData.triggered()
        }

        onObjectAdded: (index, object) => menu.insertItem(index, object)
        onObjectRemoved: (index, object) => menu.removeItem(object)
    }
}
