import QtQuick
import QtQuick.Layouts
import Pelfin

// One choice of the goal form's linked account: its name and line, and a check when chosen.
RadioChoice {
    id: option

    required property string accountId
    required property string title
    required property string subtitle
    required property bool isSelected

    objectName: "goal-account-option"
    leftPadding: 16
    rightPadding: 16
    topPadding: 12
    bottomPadding: 12
    isChosen: isSelected
    readonly property bool speaksForContent: true
    Accessible.name: SpokenText.list([title, subtitle])

    background: Rectangle {
        radius: 12
        color: option.isSelected ? Theme.palette.blue : Theme.palette.fieldFill
        border.width: option.isSelected ? 0 : 1
        border.color: Theme.palette.fieldBorder
        opacity: option.pressed ? 0.8 : 1

        FocusRing {
            shown: option.visualFocus
            cornerRadius: 12
        }
    }

    contentItem: RowLayout {
        spacing: 8

        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2

            Text {
                Layout.fillWidth: true
                text: option.title
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font.pixelSize: 13
                font.weight: Font.Medium
                color: option.isSelected ? Theme.palette.surface : Theme.palette.text
            }
            Text {
                Layout.fillWidth: true
                text: option.subtitle
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font.pixelSize: 10
                color: option.isSelected ? Theme.palette.surface : Theme.palette.secondaryText
                opacity: option.isSelected ? 0.7 : 1
            }
        }
        Symbol {
            visible: option.isSelected
            name: "checkmark"
            size: 13
            font.weight: Font.DemiBold
            color: Theme.palette.surface
        }
    }
}
