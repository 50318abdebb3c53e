import QtQuick
import QtQuick.Controls
import Pelfin

// A budget suggested from the user's spending, as a tile of the grid layout. The whole tile is
// one button that asks for the prefilled form.
AbstractButton {
    id: button

    // An entry of PlanScreenController.budgetSuggestionEntries.
    property var suggestion: ({})

    objectName: "budget-suggestion-tile"
    implicitWidth: implicitContentWidth
    implicitHeight: implicitContentHeight
    Accessible.name: contentItem.Accessible.name

    contentItem: SuggestionTile {
        icon: button.suggestion.symbol ?? "ellipsis.circle.fill"
        iconColor: {
            const chosen = Theme.isDark ? button.suggestion.tintDark : button.suggestion.tintLight
            return chosen && chosen.valid ? chosen : Theme.palette.secondaryText
        }
        title: button.suggestion.name ?? ""
        detail: button.suggestion.tileDetail ?? ""
        action: qsTr("Add")
        actionColor: Theme.palette.brand
    }
}
