import QtQuick
import Pelfin

// Asks the user to confirm a spend of coins: what is bought, its price, the balance with a
// warning when it does not cover the price, Confirm and Cancel. It spends nothing itself: the
// screen that offers the spend gives it the spend's `model`, which it shows and answers, runs the
// spend on Confirm, tells it `busy` meanwhile, and closes it through the model
// (`closeRequested`). It brings its own way out, so the chrome adds no close bar and close
// requests leave it up.
Item {
    id: sheet

    property SpendConfirmation model: null
    // Shown as it is: the presenter passes it translated.
    property string actionName: sheet.model?.actionName ?? ""
    property int cost: sheet.model?.cost ?? 0
    property int currentCoins: sheet.model?.currentCoins ?? 0
    // Decided by the presenter: the balance is below the price.
    property bool isShort: sheet.model?.isShort ?? false
    property bool busy: sheet.model?.busy ?? false

    signal confirmed()
    signal cancelled()
    signal closeRequested()

    onConfirmed: sheet.model?.confirm()
    onCancelled: sheet.model?.cancel()

    Connections {
        target: sheet.model
        function onCloseRequested() {
            sheet.closeRequested()
        }
    }

    objectName: "spend-confirmation"
    implicitWidth: 360
    implicitHeight: column.implicitHeight + 8 + 32
    Sheet.closesItself: true
    Sheet.fittedHeight: implicitHeight

    AppBackground {
        anchors.fill: parent
        columns: ScreenColumns.Readable
    }

    Column {
        id: column

        x: 24
        y: 8
        width: sheet.width - 48
        spacing: 24

        Column {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 8

            Text {
                objectName: "spend-confirmation-name"
                anchors.horizontalCenter: parent.horizontalCenter
                width: Math.min(implicitWidth, column.width)
                text: sheet.actionName
                Accessible.role: Accessible.Heading
                Sheet.title: text
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignHCenter
                font.pixelSize: 17
                font.bold: true
                color: Theme.palette.text
            }
            CoinPill {
                objectName: "spend-confirmation-price"
                anchors.horizontalCenter: parent.horizontalCenter
                text: qsTr("%n coins", "", sheet.cost)
            }
        }

        RaisedCard {
            objectName: "spend-confirmation-balance"
            width: column.width
            cornerRadius: 14

            Column {
                width: column.width
                topPadding: 16
                bottomPadding: 16
                spacing: 4

                Text {
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: qsTr("Your balance").toUpperCase()
                    textFormat: Text.PlainText
                    font.pixelSize: 10
                    font.weight: Font.Medium
                    font.letterSpacing: 0.6
                    color: Theme.palette.secondaryText
                }
                Row {
                    anchors.horizontalCenter: parent.horizontalCenter
                    spacing: 6

                    Symbol {
                        anchors.verticalCenter: parent.verticalCenter
                        name: "bitcoinsign.circle.fill"
                        size: 16
                        color: sheet.isShort ? Qt.alpha(Theme.palette.systemRed, 0.7)
                                             : Theme.palette.warning
                    }
                    Text {
                        objectName: "spend-confirmation-coins"
                        text: qsTr("%n coins", "", sheet.currentCoins)
                        textFormat: Text.PlainText
                        font.pixelSize: 23
                        font.bold: true
                        color: sheet.isShort ? Qt.alpha(Theme.palette.systemRed, 0.7)
                                             : Theme.palette.text
                    }
                }
                Text {
                    objectName: "spend-confirmation-short"
                    anchors.horizontalCenter: parent.horizontalCenter
                    visible: sheet.isShort
                    text: qsTr("Not enough coins")
                    textFormat: Text.PlainText
                    font.pixelSize: 11
                    font.weight: Font.Medium
                    color: Qt.alpha(Theme.palette.systemRed, 0.7)
                }
            }
            Rectangle {
                anchors.fill: parent
                radius: 14
                color: "transparent"
                border.width: 1
                border.color: sheet.isShort ? Qt.alpha(Theme.palette.systemRed, 0.3)
                                            : "transparent"
            }
        }

        Column {
            width: column.width
            spacing: 10

            PrimaryActionButton {
                id: confirm
                objectName: "spend-confirmation-confirm"
                width: parent.width
                text: sheet.busy ? qsTr("Processing…") : qsTr("Confirm")
                busy: sheet.busy
                enabled: !sheet.isShort
                opacity: sheet.isShort ? 0.5 : 1
                Sheet.isDefault: true
                onClicked: sheet.confirmed()
            }
            TextLink {
                objectName: "spend-confirmation-cancel"
                Sheet.closesSheet: true
                anchors.horizontalCenter: parent.horizontalCenter
                text: qsTr("Cancel")
                font.pixelSize: 13
                font.weight: Font.Medium
                color: Theme.palette.secondaryText
                onClicked: sheet.cancelled()
            }
        }
    }
}
