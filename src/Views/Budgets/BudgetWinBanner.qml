import QtQuick
import Pelfin

// Celebrates a category kept under its budget for a period.
BudgetBanner {
    // The category's name, shown as it is given.
    property string category

    objectName: "budget-win-banner"
    symbol: "shield.fill"
    accent: Theme.palette.brand
    title: qsTr("%1 – Under Budget!").arg(category)
    subtitle: qsTr("You stayed under budget this period.")
}
