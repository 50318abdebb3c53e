import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Pelfin

// A budget suggested from the user's spending, as a row of the list layout. The whole row is one
// button: a click anywhere on it, "Add" included, asks for the prefilled form.
AbstractButton {
    id: row

    // An entry of PlanScreenController.budgetSuggestionEntries.
    property var suggestion: ({})

    readonly property color tint: {
        const chosen = Theme.isDark ? suggestion.tintDark : suggestion.tintLight
        return chosen && chosen.valid ? chosen : Theme.palette.secondaryText
    }

    objectName: "budget-suggestion-row"
    padding: 14
    implicitHeight: implicitContentHeight + topPadding + bottomPadding
    readonly property bool speaksForContent: true
    Accessible.name: [suggestion.name ?? "", suggestion.rowDetail ?? "", qsTr("Add")].join(", ")

    background: RaisedCard {
        cornerRadius: 16
    }
    contentItem: RowLayout {
        spacing: 14

        Rectangle {
            implicitWidth: 38
            implicitHeight: 38
            radius: 19
            color: Theme.palette.fieldBorder
            Symbol {
                anchors.centerIn: parent
                name: row.suggestion.symbol ?? "ellipsis.circle.fill"
                size: 15
                color: row.tint
            }
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2
            Text {
                Layout.fillWidth: true
                text: row.suggestion.name ?? ""
                textFormat: Text.PlainText
                elide: Text.ElideRight
                font.pixelSize: 13
                font.weight: Font.DemiBold
                color: Theme.palette.text
            }
            Text {
                objectName: "budget-suggestion-row-detail"
                Layout.fillWidth: true
                text: row.suggestion.rowDetail ?? ""
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font.pixelSize: 10
                color: Theme.palette.secondaryText
            }
        }
        Text {
            text: qsTr("Add")
            textFormat: Text.PlainText
            font.pixelSize: 11
            font.weight: Font.DemiBold
            color: Theme.palette.brand
        }
    }
}
