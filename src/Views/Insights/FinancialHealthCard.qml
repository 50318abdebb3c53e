import QtQuick
import QtQuick.Layouts
import Pelfin

// The insights screen's "Financial Health" card. A file of its own, so that the screen builds
// it in the background.
InsightCard {
    id: card

    required property InsightsScreen screen

    objectName: "financial-health-card"
    title: qsTr("Financial Health")

    FinancialHealthContent {
        Layout.fillWidth: true
        screen: card.screen
    }
}
