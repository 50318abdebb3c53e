import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Pelfin

// The summary of a budget's alerts with a chevron; clicking anywhere on it runs the host's action
// (the budget page opens the alerts sheet).
AbstractButton {
    id: row

    // BudgetAlertSettings.summary of the settings shown.
    property string summary

    objectName: "budget.alertsRow"
    implicitWidth: face.implicitWidth
    implicitHeight: Math.max(44, face.implicitHeight)
    hoverEnabled: true
    Accessible.role: Accessible.Button
    Accessible.name: summary
    Accessible.description: qsTr("Opens the alert settings for this budget")

    contentItem: Item {}
    background: Item {}

    RowLayout {
        id: face
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        spacing: 6

        Text {
            objectName: "budget.alertsRow.summary"
            Layout.fillWidth: true
            text: row.summary
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font.pixelSize: 11
            color: Theme.palette.secondaryText
            Accessible.ignored: true
        }
        Symbol {
            name: "chevron.right"
            size: 10
            font.weight: Font.DemiBold
            color: Theme.palette.secondaryText
            Accessible.ignored: true
        }
    }
    FocusRing {
        shown: row.visualFocus
        cornerRadius: 6
    }
}
