import QtQuick
import QtQuick.Layouts
import Pelfin

// The insights screen's "Income" card. A file of its own, so that the screen builds
// it in the background.
InsightCard {
    id: card

    required property InsightsScreen screen

    objectName: "income-card"
    title: qsTr("Income")

    InsightsIncomeContent {
        Layout.fillWidth: true
        screen: card.screen
    }
}
