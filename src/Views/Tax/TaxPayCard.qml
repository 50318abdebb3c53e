pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Pelfin

// One pay of the ledger: its title and day with the row menu, the amounts that read, the deposit
// it was matched to, and the service's question or the reasons that could explain a difference.
RaisedCard {
    id: card

    required property string payId
    required property string title
    required property string menuName
    required property string dateLabel
    required property string earned
    required property string reachedYourBank
    required property string leftToExplain
    required property string matchedText
    required property string block
    required property string questionText
    required property list<string> chipKeys
    required property list<string> chipLabels
    required property list<string> selectedKeys
    // The question and reasons wait while a write runs.
    property bool chipsEnabled: true

    signal editRequested(string payId)
    signal removalRequested(string payId)
    signal reasonPressed(string payId, string key)
    signal answerPressed(string payId, string key)

    objectName: "tax-pay-" + payId
    cornerRadius: 16
    implicitHeight: parts.implicitHeight + 32

    readonly property RowAction editAction: RowAction {
        title: qsTr("Edit")
        systemImage: "pencil"
        tint: Theme.palette.brand
        onTriggered: card.editRequested(card.payId)
    }
    readonly property RowAction removeAction: RowAction {
        title: qsTr("Remove")
        systemImage: "trash"
        tint: Theme.palette.danger
        isDestructive: true
        onTriggered: card.removalRequested(card.payId)
    }

    RowActionMenuArea {
        anchors.fill: parent
        actions: [card.editAction, card.removeAction]
    }

    ColumnLayout {
        id: parts
        x: 16
        y: 16
        width: parent.width - 32
        spacing: 12

        RowLayout {
            Layout.fillWidth: true
            ColumnLayout {
                Layout.fillWidth: true
                Layout.alignment: Qt.AlignTop
                spacing: 3
                Text {
                    objectName: "tax-pay-title"
                    Layout.fillWidth: true
                    text: card.title
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    font.pixelSize: 13
                    font.weight: Font.DemiBold
                    color: Theme.palette.text
                }
                Text {
                    Layout.fillWidth: true
                    text: card.dateLabel
                    textFormat: Text.PlainText
                    font.pixelSize: 10
                    color: Theme.palette.secondaryText
                }
            }
            AbstractButton {
                id: menuButton
                objectName: "tax-pay-menu"
                Layout.alignment: Qt.AlignTop
                implicitWidth: 36
                implicitHeight: 36
                Accessible.name: card.menuName
                onClicked: menu.popup(menuButton, 0, height)
                background: Item {}
                contentItem: Symbol {
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    name: "ellipsis"
                    size: 16
                    font.weight: Font.DemiBold
                    color: Theme.palette.secondaryText
                }
                RowActionMenu {
                    id: menu
                    actions: [card.editAction, card.removeAction]
                }
            }
        }

        ColumnLayout {
            Layout.fillWidth: true
            spacing: 8
            AmountLine {
                label: qsTr("Earned")
                amount: card.earned
                weight: Font.Bold
            }
            AmountLine {
                label: qsTr("Reached your bank")
                amount: card.reachedYourBank
            }
            AmountLine {
                label: qsTr("Left to explain")
                amount: card.leftToExplain
            }
        }

        Text {
            Layout.fillWidth: true
            visible: text.length > 0
            text: card.matchedText
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font.pixelSize: 10
            color: Theme.palette.secondaryText
        }

        ColumnLayout {
            objectName: "tax-pay-" + card.block
            Layout.fillWidth: true
            visible: card.block.length > 0
            enabled: card.chipsEnabled
            spacing: 8
            Text {
                Layout.fillWidth: true
                text: card.block === "question" ? card.questionText
                                                : qsTr("What could account for it?")
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font.pixelSize: card.block === "question" ? 11 : 10
                font.weight: card.block === "question" ? Font.Medium : Font.DemiBold
                color: card.block === "question" ? Theme.palette.text
                                                 : Theme.palette.secondaryText
            }
            FlowLayout {
                Layout.fillWidth: true
                spacing: 8
                // The question's answers: none is chosen until one is sent, and the question
                // goes once it is answered.
                Repeater {
                    model: card.block === "question" ? card.chipKeys : []
                    delegate: RadioChoice {
                        id: answer

                        required property int index
                        required property string modelData

                        objectName: "tax-pay-chip-" + modelData
                        text: card.chipLabels[index]
                        background: TaxPayChip {
                            text: answer.text
                            showsRing: answer.visualFocus
                        }
                        onClicked: card.answerPressed(card.payId, modelData)
                    }
                }
                // The reasons, any of them at once.
                Repeater {
                    model: card.block === "reasons" ? card.chipKeys : []
                    delegate: CheckChoice {
                        id: reason

                        required property int index
                        required property string modelData

                        objectName: "tax-pay-chip-" + modelData
                        text: card.chipLabels[index]
                        isChosen: card.selectedKeys.indexOf(modelData) >= 0
                        background: TaxPayChip {
                            text: reason.text
                            isChosen: reason.isChosen
                            showsRing: reason.visualFocus
                        }
                        onClicked: card.reasonPressed(card.payId, modelData)
                    }
                }
            }
        }
    }

    // A label, a space, and the amount; left out when the amount does not read.
    component AmountLine: RowLayout {
        id: line
        property string label
        property string amount
        property int weight: Font.DemiBold
        Layout.fillWidth: true
        visible: amount.length > 0
        readonly property bool speaksForContent: true
        Accessible.role: Accessible.StaticText
        Accessible.name: label + ", " + amount
        Text {
            Layout.fillWidth: true
            text: line.label
            textFormat: Text.PlainText
            font.pixelSize: 12
            color: Theme.palette.secondaryText
        }
        Text {
            text: line.amount
            textFormat: Text.PlainText
            font.pixelSize: 13
            font.weight: line.weight
            color: Theme.palette.text
        }
    }
}
