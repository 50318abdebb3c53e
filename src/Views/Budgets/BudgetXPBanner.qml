import QtQuick
import Pelfin

// Announces the experience points earned from budgets.
BudgetBanner {
    property int xp

    objectName: "budget-xp-banner"
    symbol: "star.circle.fill"
    accent: Theme.palette.indigo
    title: qsTr("+%1 XP earned!").arg(xp)
    subtitle: qsTr("Budget saved – keep it up.")
}
