import QtQuick
import QtQuick.Layouts
import Pelfin

// The insights screen's card where the cash flow forecast will stand once there is enough
// history. A file of its own, so that the screen builds it in the background.
InsightCard {
    objectName: "forecast-unavailable-card"
    title: qsTr("Cash Flow Forecast")

    UnavailableState {
        Layout.fillWidth: true
        message: qsTr("Cash flow forecast will appear\nafter a few weeks of transaction data.")
    }
}
