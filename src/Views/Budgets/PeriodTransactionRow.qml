import QtQuick
import QtQuick.Layouts
import Pelfin

// One transaction of a budget period: its category's symbol on a tinted disc (a green arrow for
// income), its name with the shared-budget mark and its day, and the signed amount.
Item {
    id: row

    // The Transaction, and its texts as BudgetTransactionRows makes them.
    required property var transaction
    required property string title
    required property string date
    required property string amount
    required property bool isIncome
    required property string symbolName
    required property color tint

    objectName: "period-transaction-row"
    implicitWidth: content.implicitWidth + 32
    implicitHeight: content.implicitHeight + 24
    readonly property bool speaksForContent: true
    Accessible.role: Accessible.StaticText
    Accessible.name: nameLabel.spokenName + ", " + (date !== "" ? date + ", " : "") + amount

    RowLayout {
        id: content
        x: 16
        y: 12
        width: row.width - 32
        spacing: 14

        Rectangle {
            implicitWidth: 40
            implicitHeight: 40
            radius: 20
            antialiasing: true
            color: Qt.alpha(row.tint, 0.12)

            Symbol {
                anchors.centerIn: parent
                name: row.symbolName
                size: 16
                color: row.tint
            }
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2

            MarkedTransactionName {
                id: nameLabel

                objectName: "period-transaction-title"
                Layout.fillWidth: true
                name: row.title
                transaction: row.transaction
                font.pixelSize: 12
                font.weight: Font.Medium
                wrapMode: Text.Wrap
                maximumLineCount: 2
                elide: Text.ElideRight
                Layout.minimumHeight: implicitHeight
                Layout.maximumHeight: implicitHeight
            }
            TransactionTagsLine {
                transaction: row.transaction
            }
            Text {
                objectName: "period-transaction-date"
                visible: row.date !== ""
                text: row.date
                textFormat: Text.PlainText
                font.pixelSize: 10
                color: Theme.palette.secondaryText
            }
        }
        Text {
            objectName: "period-transaction-amount"
            text: row.amount
            textFormat: Text.PlainText
            font.pixelSize: 12
            font.weight: Font.DemiBold
            color: row.isIncome ? Theme.palette.brand : Theme.palette.text
        }
    }
}
