import QtQuick
import QtQuick.Layouts
import Pelfin

// The chosen month's income and expenses, side by side.
RowLayout {
    id: pills

    required property TransactionsScreen screen

    objectName: "summary-pills"
    spacing: 12

    SummaryPill {
        objectName: "income-pill"
        Layout.fillWidth: true
        Layout.preferredWidth: 1
        label: qsTr("Income")
        amount: pills.screen.totalIncome
        icon: "arrow.down.circle.fill"
        tint: Theme.palette.brand
    }
    SummaryPill {
        objectName: "expenses-pill"
        Layout.fillWidth: true
        Layout.preferredWidth: 1
        label: qsTr("Expenses")
        amount: pills.screen.totalExpenses
        icon: "arrow.up.circle.fill"
        tint: Theme.palette.systemRed
    }
}
