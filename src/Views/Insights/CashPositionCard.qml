import QtQuick
import QtQuick.Layouts
import Pelfin

// The insights screen's "Cash Position" card. A file of its own, so that the screen builds
// it in the background.
InsightCard {
    id: card

    required property InsightsScreen screen

    objectName: "cash-position-card"
    title: qsTr("Cash Position")

    CashPositionContent {
        Layout.fillWidth: true
        screen: card.screen
    }
}
