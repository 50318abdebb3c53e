pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Pelfin

// Stands in for the table of this name until it is built: the given rows as a plain list. A
// click selects a row, a double click opens it, a secondary click offers the screen's row
// actions.
ListView {
    id: table

    // Rows with the roles of the screen object's tableRows (id, name, date, sign, magnitude, …).
    property var transactions: null
    // The selected transaction's id; empty for none.
    property string selectedID
    // Whose row actions the rows offer.
    required property TransactionsScreen screen

    signal selected(string id)
    signal opened(string id)

    objectName: "transactions-table"
    model: transactions
    clip: true
    boundsBehavior: Flickable.StopAtBounds
    ScrollBar.vertical: ScrollBar {}

    delegate: ItemDelegate {
        id: entry

        required property string id
        required property string name
        required property bool hasName
        required property string date
        required property string sign
        required property double magnitude
        required property bool isDebit
        required property var transaction

        objectName: "transactions-table-row"
        width: ListView.view.width
        highlighted: entry.id === table.selectedID
        onClicked: table.selected(entry.id)
        onDoubleClicked: table.opened(entry.id)
        contentItem: Row {
            spacing: 12
            Text {
                width: 96
                text: Formatting.chosen.serverDate(entry.date)
                textFormat: Text.PlainText
                font.pixelSize: 11
                color: Theme.palette.text
            }
            MarkedTransactionName {
                width: entry.width - 96 - 120 - 24 - entry.leftPadding - entry.rightPadding
                name: entry.hasName ? entry.name : qsTr("Transaction")
                transaction: entry.transaction
                elide: Text.ElideRight
                font.pixelSize: 11
            }
            Text {
                width: 120
                horizontalAlignment: Text.AlignRight
                text: entry.sign + Formatting.chosen.currency(entry.magnitude)
                textFormat: Text.PlainText
                font.pixelSize: 11
                font.weight: Font.DemiBold
                color: entry.isDebit ? Theme.palette.text : Theme.palette.brand
            }
        }
        TransactionRowActions {
            anchors.fill: parent
            screen: table.screen
            transactionID: entry.id
        }
    }
}
