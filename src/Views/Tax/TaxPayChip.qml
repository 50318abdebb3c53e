import QtQuick
import Pelfin

// The capsule a pay card draws for one of its question's answers or one of the reasons that
// could explain a difference: the label, filled green while chosen. The choice it is the face of
// (a radio button among the answers, a check box among the reasons) is what a reader hears.
Rectangle {
    id: face

    property string text
    property bool isChosen: false
    property bool showsRing: false

    implicitWidth: label.implicitWidth + 24
    implicitHeight: label.implicitHeight + 16
    radius: height / 2
    antialiasing: true
    color: face.isChosen ? Theme.palette.brand : Theme.palette.fieldBorder
    opacity: face.enabled ? 1 : 0.5

    FocusRing {
        shown: face.showsRing
        cornerRadius: face.radius
    }
    Text {
        id: label

        anchors.centerIn: parent
        text: face.text
        textFormat: Text.PlainText
        font.pixelSize: 11
        font.weight: Font.DemiBold
        color: face.isChosen ? Theme.palette.surface : Theme.palette.text
    }
}
