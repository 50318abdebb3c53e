import QtQuick
import Pelfin

// A count of coins in an amber capsule: the coin symbol and a text that names the count.
Rectangle {
    id: pill

    property alias text: label.text
    property real horizontalInset: 12
    property real verticalInset: 5

    implicitWidth: row.implicitWidth + 2 * horizontalInset
    implicitHeight: row.implicitHeight + 2 * verticalInset
    radius: height / 2
    color: Qt.alpha(Theme.palette.warning, 0.1)
    Accessible.role: Accessible.StaticText
    Accessible.name: label.text

    Row {
        id: row

        anchors.centerIn: parent
        spacing: 6

        Symbol {
            anchors.verticalCenter: parent.verticalCenter
            name: "bitcoinsign.circle.fill"
            size: 14
            color: Theme.palette.warning
        }
        Text {
            id: label

            anchors.verticalCenter: parent.verticalCenter
            textFormat: Text.PlainText
            font.pixelSize: 12
            font.weight: Font.DemiBold
            color: Theme.palette.text
        }
    }
}
