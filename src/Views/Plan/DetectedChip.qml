import QtQuick
import Pelfin

// Marks a bill the service detected and the user has not confirmed; heard as such unless the
// bill's row says it.
Rectangle {
    id: chip

    objectName: "detected-chip"
    implicitWidth: chipText.implicitWidth + 12
    implicitHeight: chipText.implicitHeight + 4
    radius: height / 2
    color: Qt.alpha(Theme.palette.warning, 0.12)
    readonly property bool speaksForContent: true
    Accessible.role: Accessible.StaticText
    Accessible.name: qsTr("Detected, not confirmed")
    Accessible.ignored: SpokenText.isSpokenFor(chip, parent)

    Text {
        id: chipText
        anchors.centerIn: parent
        text: qsTr("Detected")
        textFormat: Text.PlainText
        font.pixelSize: 10
        font.weight: Font.DemiBold
        color: Theme.palette.warning
    }
}
