import QtQuick
import Pelfin

// The blue capsule naming an account's type on its card, as the screen object spelled it.
Rectangle {
    id: chip

    property string label

    objectName: "account-type-chip"
    implicitWidth: chipText.implicitWidth + 16
    implicitHeight: chipText.implicitHeight + 6
    radius: height / 2
    color: Qt.rgba(Theme.palette.blue.r, Theme.palette.blue.g, Theme.palette.blue.b, 0.12)

    Text {
        id: chipText
        anchors.centerIn: parent
        text: chip.label
        textFormat: Text.PlainText
        font.pixelSize: 10
        font.weight: Font.DemiBold
        color: Theme.palette.blue
    }
}
