import QtQuick
import QtQuick.Layouts
import Pelfin

// The "Next 30 Days" card's content: what comes in beside what goes out.
RowLayout {
    id: content

    required property InsightsScreen screen

    spacing: 0

    CashFlowColumn {
        objectName: "coming-in"
        Layout.fillWidth: true
        Layout.preferredWidth: 1
        Layout.alignment: Qt.AlignTop
        caption: qsTr("Coming In")
        symbol: "arrow.down.circle.fill"
        tint: Theme.palette.brand
        total: content.screen.comingTotal
        items: content.screen.comingRows
    }
    Rectangle {
        Layout.fillHeight: true
        Layout.topMargin: 4
        Layout.bottomMargin: 4
        Layout.leftMargin: 16
        Layout.rightMargin: 16
        implicitWidth: 1
        color: Theme.palette.fieldBorder
    }
    CashFlowColumn {
        objectName: "going-out"
        Layout.fillWidth: true
        Layout.preferredWidth: 1
        Layout.alignment: Qt.AlignTop
        caption: qsTr("Going Out")
        symbol: "arrow.up.circle.fill"
        tint: Theme.palette.danger
        total: content.screen.goingTotal
        items: content.screen.goingRows
    }
}
