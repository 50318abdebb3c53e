import QtQuick
import QtQuick.Layouts
import Pelfin

// One transaction of a recurring charge: its category's symbol, name (with the shared-budget
// mark), day, and the amount spent. The values are the roles of the detail screen's rows; what
// opens the row is heard by `spokenLine`, all of it in words.
Item {
    id: row

    property string name
    property bool hasName
    property string date
    property double magnitude
    property string symbol
    property color tintLight
    property color tintDark
    property var transaction: null
    readonly property string dateText: Formatting.chosen.serverDate(row.date)
    readonly property string amountText: qsTr("-%1").arg(Formatting.chosen.currency(row.magnitude))
    // The name as a reader says it (with its shared budget), the day and the amount.
    readonly property string spokenLine: nameLabel.spokenName + ", " + row.dateText + ", "
                                         + row.amountText
    readonly property color tint: (Theme.isDark ? row.tintDark : row.tintLight).valid
                                  ? (Theme.isDark ? row.tintDark : row.tintLight)
                                  : Theme.palette.secondaryText

    objectName: "recurring-transaction-row"
    implicitWidth: content.implicitWidth + 32
    implicitHeight: content.implicitHeight + 24

    RowLayout {
        id: content
        anchors.fill: parent
        anchors.leftMargin: 16
        anchors.rightMargin: 16
        anchors.topMargin: 12
        anchors.bottomMargin: 12
        spacing: 14

        Rectangle {
            implicitWidth: 38
            implicitHeight: 38
            radius: 19
            color: Theme.palette.fieldFill
            Symbol {
                objectName: "recurring-transaction-symbol"
                anchors.centerIn: parent
                name: row.symbol
                size: 15
                color: row.tint
            }
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2
            MarkedTransactionName {
                id: nameLabel

                objectName: "recurring-transaction-name"
                Layout.fillWidth: true
                name: row.hasName ? row.name : qsTr("Transaction")
                transaction: row.transaction
                font.pixelSize: 12
                font.weight: Font.Medium
                color: Theme.palette.text
                wrapMode: Text.Wrap
                maximumLineCount: 2
                elide: Text.ElideRight
            }
            TransactionTagsLine {
                transaction: row.transaction
            }
            Text {
                objectName: "recurring-transaction-date"
                text: row.dateText
                textFormat: Text.PlainText
                font.pixelSize: 10
                color: Theme.palette.secondaryText
            }
        }
        Text {
            objectName: "recurring-transaction-amount"
            text: row.amountText
            textFormat: Text.PlainText
            font.pixelSize: 12
            font.weight: Font.DemiBold
            color: Theme.palette.danger
        }
    }
    HoverHighlight {}
}
