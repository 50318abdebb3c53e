import QtQuick
import QtQuick.Layouts
import Pelfin

// The insights screen's "Next 30 Days" card. A file of its own, so that the screen builds
// it in the background.
InsightCard {
    id: card

    required property InsightsScreen screen

    objectName: "next-30-days-card"
    title: qsTr("Next 30 Days")

    NextThirtyDaysContent {
        Layout.fillWidth: true
        screen: card.screen
    }
}
