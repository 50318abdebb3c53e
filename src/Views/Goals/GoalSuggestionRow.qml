import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Pelfin

// One suggested goal as a card to tap: its icon, name and reason, and the suggested amount.
// Given room for the wide layout the amount stands at the end; otherwise under the texts.
AbstractButton {
    id: row

    required property string name
    required property string description
    required property string amount
    required property string symbolName

    readonly property bool isWide: width - 2 * padding >= 360

    // The suggested amount over "suggested", aligned to its side.
    component AmountColumn: ColumnLayout {
        id: amountColumn

        property string amountText
        property bool trailing: false

        spacing: 2

        Text {
            Layout.alignment: amountColumn.trailing ? Qt.AlignRight : Qt.AlignLeft
            text: amountColumn.amountText
            textFormat: Text.PlainText
            font.pixelSize: 13
            font.bold: true
            color: Theme.palette.text
        }
        Text {
            Layout.alignment: amountColumn.trailing ? Qt.AlignRight : Qt.AlignLeft
            text: qsTr("suggested")
            textFormat: Text.PlainText
            font.pixelSize: 10
            color: Theme.palette.secondaryText
        }
    }

    objectName: "goal-suggestion-row"
    padding: 16
    implicitWidth: 420
    readonly property bool speaksForContent: true
    Accessible.name: name + ", " + description + ", " + amount

    background: RaisedCard {
        implicitWidth: 0
        implicitHeight: 0
        cornerRadius: 16
        opacity: row.pressed ? 0.7 : 1

        FocusRing {
            shown: row.visualFocus
            cornerRadius: 16
        }
    }

    contentItem: RowLayout {
        spacing: row.isWide ? 16 : 12

        Rectangle {
            Layout.alignment: Qt.AlignVCenter
            implicitWidth: 52
            implicitHeight: 52
            radius: 26
            color: Qt.rgba(Theme.palette.blue.r, Theme.palette.blue.g, Theme.palette.blue.b, 0.12)

            Symbol {
                anchors.centerIn: parent
                name: row.symbolName
                size: 22
                color: Theme.palette.blue
            }
        }
        ColumnLayout {
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignVCenter
            spacing: 6

            ColumnLayout {
                Layout.fillWidth: true
                spacing: 3

                Text {
                    objectName: "goal-suggestion-name"
                    Layout.fillWidth: true
                    text: row.name
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    font.pixelSize: 13
                    font.weight: Font.DemiBold
                    color: Theme.palette.text
                }
                Text {
                    objectName: "goal-suggestion-description"
                    Layout.fillWidth: true
                    text: row.description
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    maximumLineCount: 2
                    elide: Text.ElideRight
                    font.pixelSize: 10
                    color: Theme.palette.secondaryText
                }
            }
            AmountColumn {
                objectName: "goal-suggestion-amount-below"
                visible: !row.isWide
                amountText: row.amount
            }
        }
        AmountColumn {
            objectName: "goal-suggestion-amount-beside"
            Layout.alignment: Qt.AlignVCenter
            visible: row.isWide
            trailing: true
            amountText: row.amount
        }
        Symbol {
            Layout.alignment: Qt.AlignVCenter
            name: "chevron.right"
            size: 12
            font.weight: Font.DemiBold
            color: Theme.palette.secondaryText
            opacity: 0.4
        }
    }
}
