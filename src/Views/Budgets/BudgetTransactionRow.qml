import QtQuick
import QtQuick.Layouts
import Pelfin

// One transaction of a budget as a card: its name (with the shared-budget mark), its day, and
// the amount as money spent.
RaisedCard {
    id: row

    // A Transaction.
    property var tx: null

    objectName: "budget-transaction-card"
    cornerRadius: 12
    implicitWidth: content.implicitWidth + 28
    implicitHeight: content.implicitHeight + 20
    readonly property bool speaksForContent: true
    Accessible.role: Accessible.StaticText
    Accessible.name: nameLabel.spokenName + ", " + texts.date + ", " + texts.amount

    BudgetTransactionText {
        id: texts
        transaction: row.tx
    }

    RowLayout {
        id: content

        x: 14
        y: 10
        width: row.width - 28
        spacing: 12

        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2

            MarkedTransactionName {
                id: nameLabel

                objectName: "budget-transaction-title"
                Layout.fillWidth: true
                name: texts.title
                transaction: row.tx
                font.pixelSize: 12
                font.weight: Font.DemiBold
                // The look of TransactionName: two lines at most, always as tall as they are.
                wrapMode: Text.Wrap
                maximumLineCount: 2
                elide: Text.ElideRight
                Layout.minimumHeight: implicitHeight
                Layout.maximumHeight: implicitHeight
            }
            TransactionTagsLine {
                transaction: row.tx
            }
            Text {
                objectName: "budget-transaction-date"
                text: texts.date
                textFormat: Text.PlainText
                font.pixelSize: 10
                color: Theme.palette.secondaryText
            }
        }
        Text {
            objectName: "budget-transaction-amount"
            text: texts.amount
            textFormat: Text.PlainText
            font.pixelSize: 12
            font.weight: Font.DemiBold
            color: Theme.palette.text
        }
    }
}
