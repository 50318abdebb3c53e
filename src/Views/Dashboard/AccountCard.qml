import QtQuick
import QtQuick.Layouts
import Pelfin

// One linked account on the home screen: institution and type, name and masked number, and the
// balance in the display currency, or in the account's own currency with a note when the
// service could not convert it. The values are the roles of the screen object's account cards.
RaisedCard {
    id: card

    required property string institution
    required property bool hasInstitution
    required property string accountName
    required property string maskedTail
    required property string typeLabel
    required property bool hasBalance
    required property double balance
    required property bool isNegative
    required property bool hasOriginal
    required property double originalBalance
    required property string originalCurrency
    required property var account

    objectName: "account-card"
    readonly property bool speaksForContent: true
    // All the card shows, as a screen reader says it: what opens the card speaks for it.
    readonly property string spokenName: SpokenText.list([
            accountName, institutionLabel.text, typeLabel, maskedTail,
            hasBalance ? balanceLabel.text : unconverted.spoken, hasOriginal ? originalLabel.text : ""])
    // Wide enough for the bank's name beside the type in every language: the cards stand in a
    // row that scrolls sideways, so a wider card costs no other its room.
    implicitWidth: Math.max(180, Math.ceil(institutionLabel.implicitWidth) + 6
                                 + typeChip.implicitWidth + 36)
    implicitHeight: 150
    cornerRadius: 16

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 18
        spacing: 12

        // Placed by anchors: a nested row kept the name a width short of its own, and cut it
        // with room beside it.
        Item {
            Layout.fillWidth: true
            implicitHeight: Math.max(institutionLabel.implicitHeight, typeChip.implicitHeight)
            Text {
                id: institutionLabel
                objectName: "account-card-institution"
                anchors.left: parent.left
                anchors.right: typeChip.left
                anchors.rightMargin: 6
                anchors.verticalCenter: parent.verticalCenter
                text: card.hasInstitution ? card.institution : qsTr("Bank")
                textFormat: Text.PlainText
                elide: Text.ElideRight
                maximumLineCount: 1
                font.pixelSize: 10
                font.weight: Font.DemiBold
                color: Theme.palette.secondaryText
            }
            AccountTypeChip {
                id: typeChip
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                label: card.typeLabel
            }
        }
        Item {
            Layout.fillHeight: true
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2
            Text {
                objectName: "account-card-name"
                Layout.fillWidth: true
                text: card.accountName
                textFormat: Text.PlainText
                elide: Text.ElideRight
                maximumLineCount: 1
                font.pixelSize: 12
                font.weight: Font.Medium
                color: Theme.palette.text
            }
            Text {
                objectName: "account-card-number"
                visible: card.maskedTail.length > 0
                text: card.maskedTail
                textFormat: Text.PlainText
                font.pixelSize: 10
                color: Theme.palette.secondaryText
            }
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2
            visible: card.hasBalance
            Text {
                id: balanceLabel
                objectName: "account-card-balance"
                Layout.fillWidth: true
                text: Formatting.chosen.currency(card.balance)
                textFormat: Text.PlainText
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 12
                font.pixelSize: 17
                font.weight: Font.Bold
                font.letterSpacing: -0.3
                color: card.isNegative ? Theme.palette.danger : Theme.palette.text
            }
            Text {
                id: originalLabel
                objectName: "account-card-original"
                visible: card.hasOriginal
                text: Formatting.chosen.currency(card.originalBalance, card.originalCurrency)
                textFormat: Text.PlainText
                font.pixelSize: 10
                color: Theme.palette.secondaryText
            }
        }
        UnconvertedBalance {
            id: unconverted
            Layout.fillWidth: true
            Layout.maximumWidth: card.width - 36
            visible: !card.hasBalance
            account: card.hasBalance ? null : card.account
            figureColor: card.isNegative ? Theme.palette.danger : Theme.palette.text
            figureFont: Qt.font({ pixelSize: 17, weight: Font.Bold })
            noteFont: Qt.font({ pixelSize: 10 })
        }
    }
    HoverHighlight {
        anchors.fill: parent
        cornerRadius: 16
    }
}
