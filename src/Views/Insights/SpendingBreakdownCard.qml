import QtQuick
import QtQuick.Layouts
import Pelfin

// The insights screen's "Spending Breakdown" card; a category chosen opens its transactions. A
// file of its own, so that the screen builds it in the background.
InsightCard {
    id: card

    required property InsightsScreen screen

    signal categoryChosen(int row)

    objectName: "spending-breakdown-card"
    title: qsTr("Spending Breakdown")

    SpendingBreakdownContent {
        Layout.fillWidth: true
        screen: card.screen
        onCategoryChosen: row => card.categoryChosen(row)
    }
}
