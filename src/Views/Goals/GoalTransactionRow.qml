import QtQuick
import QtQuick.Layouts
import Pelfin

// One movement on a goal's account: its direction, name and day, the signed amount and the
// balance after it.
Item {
    id: row

    required property string name
    required property string date
    required property bool isDebit
    required property string amount
    required property string secondLine
    // A Transaction, for the name's shared-budget mark.
    required property var transaction
    // The name as a screen reader says it, with the shared-budget mark.
    readonly property alias spokenName: nameLabel.spokenName

    readonly property color tone: isDebit ? Theme.palette.secondaryText : Theme.palette.brand

    implicitWidth: 320
    implicitHeight: content.implicitHeight + 24

    RowLayout {
        id: content
        x: 16
        width: row.width - 32
        anchors.verticalCenter: parent.verticalCenter
        spacing: 14

        Rectangle {
            implicitWidth: 40
            implicitHeight: 40
            radius: 20
            color: Qt.rgba(row.tone.r, row.tone.g, row.tone.b, 0.12)
            Accessible.ignored: true

            Symbol {
                objectName: "goal-transaction-direction"
                anchors.centerIn: parent
                name: row.isDebit ? "arrow.up.circle.fill" : "arrow.down.circle.fill"
                size: 16
                color: row.tone
            }
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2

            MarkedTransactionName {
                id: nameLabel

                Layout.fillWidth: true
                name: row.name
                transaction: row.transaction
                elide: Text.ElideRight
                font.pixelSize: 12
                font.weight: Font.Medium
            }
            TransactionTagsLine {
                transaction: row.transaction
            }
            Text {
                text: row.date
                textFormat: Text.PlainText
                font.pixelSize: 10
                color: Theme.palette.secondaryText
            }
        }
        ColumnLayout {
            Layout.leftMargin: 8
            spacing: 2

            Text {
                objectName: "goal-transaction-amount"
                Layout.alignment: Qt.AlignRight
                text: row.amount
                textFormat: Text.PlainText
                font.pixelSize: 12
                font.weight: Font.DemiBold
                color: row.isDebit ? Theme.palette.text : Theme.palette.brand
            }
            Text {
                objectName: "goal-transaction-second-line"
                Layout.alignment: Qt.AlignRight
                visible: row.secondLine.length > 0
                text: row.secondLine
                textFormat: Text.PlainText
                font.pixelSize: 10
                color: Theme.palette.secondaryText
            }
        }
    }
}
