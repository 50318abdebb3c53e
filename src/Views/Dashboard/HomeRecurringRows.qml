pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Pelfin

// The home screen's recurring expenses: the next bill's card over the rows of the first few, a
// rule between two; the card and each row open the expense's detail.
ColumnLayout {
    id: rows

    required property DashboardScreen dashboard

    // The card or the row of this expense was clicked.
    signal expenseOpened(string expenseId)

    spacing: 14

    Repeater {
        model: rows.dashboard.nextBill
        delegate: NextRecurringCard {
            id: nextBillCard
            required property string id
            Layout.fillWidth: true
            Layout.leftMargin: 24
            Layout.rightMargin: 24
            TapArea {
                name: nextBillCard.spokenName
                onActivated: rows.expenseOpened(nextBillCard.id)
            }
        }
    }
    RaisedCard {
        Layout.fillWidth: true
        Layout.leftMargin: 24
        Layout.rightMargin: 24
        implicitHeight: recurringRows.implicitHeight
        cornerRadius: 16
        ColumnLayout {
            id: recurringRows
            width: parent.width
            spacing: 0
            Repeater {
                model: rows.dashboard.recurringRows
                delegate: ColumnLayout {
                    id: recurringEntry
                    required property int index
                    required property string id
                    required property string merchantName
                    required property double amount
                    required property string frequencyLabel
                    required property bool confirmed
                    Layout.fillWidth: true
                    spacing: 0
                    RecurringExpenseDashboardRow {
                        id: recurringRow
                        Layout.fillWidth: true
                        merchantName: recurringEntry.merchantName
                        amount: recurringEntry.amount
                        frequencyLabel: recurringEntry.frequencyLabel
                        confirmed: recurringEntry.confirmed
                        TapArea {
                            name: recurringRow.spokenName
                            onActivated: rows.expenseOpened(recurringEntry.id)
                        }
                    }
                    Rectangle {
                        Layout.fillWidth: true
                        Layout.leftMargin: 58
                        implicitHeight: 1
                        visible: recurringEntry.index < rows.dashboard.recurringRows.count - 1
                        color: Theme.palette.fieldFill
                    }
                }
            }
        }
    }
}
