import QtQuick
import QtQuick.Controls
import Pelfin

// A suggested savings goal as a tile of the grid layout. The whole tile is one button that asks
// for the goal form prefilled from the suggestion.
AbstractButton {
    id: button

    required property string name
    // The suggested amount, formatted.
    required property string amount
    // The service's symbol name; the symbol table draws a fallback for one it does not know.
    required property string symbolName

    objectName: "goal-suggestion-tile"
    implicitWidth: implicitContentWidth
    implicitHeight: implicitContentHeight
    Accessible.name: contentItem.Accessible.name

    contentItem: SuggestionTile {
        icon: button.symbolName
        iconColor: Theme.palette.blue
        title: button.name
        detail: qsTr("%1 suggested").arg(button.amount)
        action: qsTr("Start")
        actionColor: Theme.palette.blue
    }
}
