import QtQuick
import QtQuick.Controls
import Pelfin

// The small round "×" that puts away a banner or a notice: a 24-point disc in the field border
// colour with the mark in the secondary text colour, dimmed while pressed, with the focus ring.
AbstractButton {
    id: dismiss

    implicitWidth: 24
    implicitHeight: 24
    Accessible.name: qsTr("Dismiss")

    background: Rectangle {
        radius: width / 2
        antialiasing: true
        color: Theme.palette.fieldBorder
        opacity: dismiss.down ? 0.7 : 1

        FocusRing {
            shown: dismiss.visualFocus
            cornerRadius: parent.radius
        }
    }
    contentItem: Symbol {
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        name: "xmark"
        size: 12
        font.weight: Font.DemiBold
        color: Theme.palette.secondaryText
    }
}
