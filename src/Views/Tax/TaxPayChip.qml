import QtQuick
import QtQuick.Controls
import Pelfin

// A reason or answer of a pay card: its label on a capsule, filled green while selected.
AbstractButton {
    id: chip

    property bool selected: false

    leftPadding: 12
    rightPadding: 12
    topPadding: 8
    bottomPadding: 8
    font.pixelSize: 11
    font.weight: Font.DemiBold
    checkable: false
    checked: selected
    Accessible.role: Accessible.Button
    Accessible.name: text
    Accessible.checkable: selected
    Accessible.checked: selected

    background: Rectangle {
        radius: height / 2
        antialiasing: true
        color: chip.selected ? Theme.palette.brand : Theme.palette.fieldBorder
        opacity: chip.enabled ? 1 : 0.5
        FocusRing {
            shown: chip.visualFocus
            cornerRadius: parent.radius
        }
    }
    contentItem: Text {
        text: chip.text
        textFormat: Text.PlainText
        font: chip.font
        color: chip.selected ? Theme.palette.surface : Theme.palette.text
    }
}
