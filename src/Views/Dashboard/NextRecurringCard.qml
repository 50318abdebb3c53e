import QtQuick
import QtQuick.Layouts
import Pelfin

// The recurring bill due next, above the home screen's list of bills: its status, name, when it
// is due and its usual amount.
RaisedCard {
    id: card

    required property string merchantName
    required property double amount
    required property string dueLabel
    required property bool confirmed
    readonly property color tint: card.confirmed ? Theme.palette.brand : Theme.palette.warning

    objectName: "next-recurring-card"
    readonly property bool speaksForContent: true
    // What opens the card speaks for it.
    readonly property string spokenName: SpokenText.list([nameLabel.text, statusCapsule.text,
                                                          dueLine.text, amountLabel.text])
    implicitHeight: content.implicitHeight + 32
    cornerRadius: 14

    RowLayout {
        id: content
        anchors.fill: parent
        anchors.margins: 16
        spacing: 14

        Rectangle {
            implicitWidth: 48
            implicitHeight: 48
            radius: 12
            color: Qt.alpha(card.tint, 0.12)
            Symbol {
                objectName: "next-recurring-symbol"
                anchors.centerIn: parent
                name: card.confirmed ? "checkmark.circle.fill" : "repeat"
                size: 19
                color: card.tint
            }
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 3
            RowLayout {
                Layout.fillWidth: true
                spacing: 6
                Text {
                    id: nameLabel
                    objectName: "next-recurring-name"
                    Layout.fillWidth: true
                    // A layout gives whole pixels: the name's fraction of one would cut it.
                    Layout.maximumWidth: Math.ceil(implicitWidth)
                    text: qsTr("Next: %1").arg(card.merchantName)
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    font.pixelSize: 13
                    font.weight: Font.DemiBold
                    color: Theme.palette.text
                }
                Capsule {
                    id: statusCapsule
                    objectName: "next-recurring-status"
                    tint: card.tint
                    text: card.confirmed ? qsTr("Confirmed") : qsTr("Pending")
                    horizontalInset: 6
                    verticalInset: 2
                }
                Item {
                    Layout.fillWidth: true
                }
            }
            Text {
                id: dueLine
                objectName: "next-recurring-due"
                text: card.dueLabel
                textFormat: Text.PlainText
                font.pixelSize: 10
                color: Theme.palette.secondaryText
            }
        }
        Text {
            id: amountLabel
            objectName: "next-recurring-amount"
            text: Formatting.chosen.currency(card.amount)
            textFormat: Text.PlainText
            font.pixelSize: 14
            font.weight: Font.Bold
            color: Theme.palette.text
        }
    }
    HoverHighlight {
        anchors.fill: parent
        cornerRadius: 14
    }
}
