import QtQuick
import QtQuick.Layouts
import Pelfin

// One claimable transaction: a tap selects it or lets it go, whether it is picked or not.
CheckChoice {
    id: row

    required property string rowId
    required property string name
    required property string subtitle
    required property bool isPicked
    required property string amount
    required property string spokenLabel
    required property bool isSelected

    signal toggled(string rowId)

    objectName: "tax-pick-row-" + rowId
    padding: 12
    readonly property bool speaksForContent: true
    isChosen: isSelected
    Accessible.name: spokenLabel
    onClicked: row.toggled(row.rowId)

    background: Rectangle {
        radius: 14
        antialiasing: true
        color: row.isSelected ? Qt.alpha(Theme.palette.brand, 0.1) : Theme.palette.fieldFill
        FocusRing {
            shown: row.visualFocus
            cornerRadius: parent.radius
        }
    }
    contentItem: RowLayout {
        spacing: 10
        Symbol {
            name: row.isSelected ? "checkmark.circle.fill" : "circle"
            size: 18
            color: row.isSelected ? Theme.palette.brand : Theme.palette.secondaryText
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2
            Text {
                Layout.fillWidth: true
                text: row.name
                textFormat: Text.PlainText
                elide: Text.ElideRight
                font.pixelSize: 13
                font.weight: Font.DemiBold
                color: Theme.palette.text
            }
            Text {
                objectName: "tax-pick-subtitle"
                Layout.fillWidth: true
                text: row.subtitle
                textFormat: Text.PlainText
                elide: Text.ElideRight
                font.pixelSize: 11
                font.weight: row.isPicked ? Font.DemiBold : Font.Normal
                color: row.isPicked ? Theme.palette.brand : Theme.palette.secondaryText
            }
        }
        Text {
            Layout.leftMargin: 8
            text: row.amount
            textFormat: Text.PlainText
            font.pixelSize: 13
            font.weight: Font.DemiBold
            color: Theme.palette.text
        }
    }
}
