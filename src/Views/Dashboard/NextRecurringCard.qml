import QtQuick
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

    // Placed by anchors and columns rather than nested layouts: those kept the name's width of
    // the language before a switch, and cut it with room beside it.
    Item {
        id: content
        anchors.fill: parent
        anchors.margins: 16
        implicitHeight: Math.max(tile.height, texts.implicitHeight)

        Rectangle {
            id: tile
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
            width: 48
            height: 48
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
        Column {
            id: texts
            anchors.left: tile.right
            anchors.leftMargin: 14
            anchors.right: amountLabel.left
            anchors.rightMargin: 14
            anchors.verticalCenter: parent.verticalCenter
            spacing: 3

            // The status stands beside the name while both fit, else under it: the name is
            // never cut to keep the status beside it.
            Item {
                id: heading

                // Whole pixels, or the name loses its last fraction of one.
                readonly property real nameWidth: Math.ceil(nameLabel.implicitWidth)
                readonly property bool statusBeside: nameWidth + 6 + statusCapsule.width <= width

                width: parent.width
                height: statusBeside ? Math.max(nameLabel.height, statusCapsule.height)
                                     : nameLabel.height + 3 + statusCapsule.height
                Text {
                    id: nameLabel
                    objectName: "next-recurring-name"
                    y: heading.statusBeside ? (heading.height - height) / 2 : 0
                    width: Math.min(heading.nameWidth, heading.width)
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
                    x: heading.statusBeside ? nameLabel.width + 6 : 0
                    y: heading.statusBeside ? (heading.height - height) / 2
                                            : nameLabel.height + 3
                    tint: card.tint
                    text: card.confirmed ? qsTr("Confirmed") : qsTr("Pending")
                    horizontalInset: 6
                    verticalInset: 2
                }
            }
            Text {
                id: dueLine
                objectName: "next-recurring-due"
                width: parent.width
                text: card.dueLabel
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font.pixelSize: 10
                color: Theme.palette.secondaryText
            }
        }
        Text {
            id: amountLabel
            objectName: "next-recurring-amount"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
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
