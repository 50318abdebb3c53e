import QtQuick
import Pelfin

// "Refund" in a small green capsule, after a refund's title.
Rectangle {
    implicitWidth: label.implicitWidth + 12
    implicitHeight: label.implicitHeight + 4
    radius: height / 2
    color: Qt.alpha(Theme.palette.brand, 0.18)

    Text {
        id: label
        anchors.centerIn: parent
        text: qsTr("Refund")
        textFormat: Text.PlainText
        font.pixelSize: 10
        font.weight: Font.DemiBold
        color: Theme.palette.brand
    }
}
