pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Pelfin

// The home screen's recent transactions in one card, a rule between two; a row opens its
// transaction in the inspector.
RaisedCard {
    id: rows

    required property DashboardScreen dashboard

    objectName: "transactions-rows"
    implicitHeight: transactionRows.implicitHeight
    cornerRadius: 16

    ColumnLayout {
        id: transactionRows
        width: parent.width
        spacing: 0
        Repeater {
            model: rows.dashboard.transactionRows
            delegate: ColumnLayout {
                id: transactionEntry
                required property int index
                required property string name
                required property bool hasName
                required property string date
                required property string sign
                required property double magnitude
                required property bool isDebit
                required property bool hasOriginal
                required property double originalMagnitude
                required property string originalCurrency
                required property string symbol
                required property color tintLight
                required property color tintDark
                required property bool isIncome
                required property var transaction
                Layout.fillWidth: true
                spacing: 0
                TransactionLink {
                    objectName: "recent-transaction"
                    Layout.fillWidth: true
                    transaction: transactionEntry.transaction
                    TransactionRow {
                        name: transactionEntry.name
                        hasName: transactionEntry.hasName
                        date: transactionEntry.date
                        sign: transactionEntry.sign
                        magnitude: transactionEntry.magnitude
                        isDebit: transactionEntry.isDebit
                        hasOriginal: transactionEntry.hasOriginal
                        originalMagnitude: transactionEntry.originalMagnitude
                        originalCurrency: transactionEntry.originalCurrency
                        symbol: transactionEntry.symbol
                        tintLight: transactionEntry.tintLight
                        tintDark: transactionEntry.tintDark
                        isIncome: transactionEntry.isIncome
                        transaction: transactionEntry.transaction
                    }
                }
                Rectangle {
                    Layout.fillWidth: true
                    Layout.leftMargin: 72
                    implicitHeight: 1
                    visible: transactionEntry.index < rows.dashboard.transactionRows.count - 1
                    color: Theme.palette.fieldFill
                }
            }
        }
    }
}
