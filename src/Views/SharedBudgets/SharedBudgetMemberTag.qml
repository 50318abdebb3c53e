import QtQuick
import Pelfin

// The small green capsule beside a member's name: "You", "Owner".
Rectangle {
    id: tag

    property string text

    implicitWidth: label.implicitWidth + 12
    implicitHeight: label.implicitHeight + 4
    radius: height / 2
    color: Qt.alpha(Theme.palette.brand, 0.18)

    Text {
        id: label
        anchors.centerIn: parent
        text: tag.text
        textFormat: Text.PlainText
        font.pixelSize: 10
        font.weight: Font.DemiBold
        color: Theme.palette.brand
    }
}
