pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Pelfin

// The insights screen's "Alerts" card: one row per alert of the forecast. A file of its own, so
// that the screen builds it in the background.
InsightCard {
    id: card

    required property InsightsScreen screen

    objectName: "alerts-card"
    title: qsTr("Alerts")

    ColumnLayout {
        Layout.fillWidth: true
        spacing: 10
        Repeater {
            model: card.screen.alertRows
            delegate: AlertRow {
                required type
                required message
                required date
                required shortfall
                Layout.fillWidth: true
            }
        }
    }
}
