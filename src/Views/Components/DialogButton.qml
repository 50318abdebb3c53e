import QtQuick
import QtQuick.Controls
import Pelfin

// The push button of alerts and of a sheet's close bar: its text on a rounded, outlined box at
// the large control size, as wide as its text needs in any language and never narrower than the
// button of a short word. An alert's default button is filled with the accent; a destructive
// one says so in the danger colour.
Button {
    id: button

    property bool isDefault: false
    property bool isDestructive: false

    implicitWidth: Math.max(80, implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: implicitContentHeight + topPadding + bottomPadding
    leftPadding: 16
    rightPadding: 16
    topPadding: 7
    bottomPadding: 7
    font.pixelSize: 15
    Accessible.name: text

    background: Rectangle {
        radius: 7
        antialiasing: true
        color: button.isDefault ? Theme.palette.brand
                                : button.down ? Theme.palette.fieldBorder : Theme.palette.fieldFill
        border.color: button.isDefault ? "transparent" : Theme.palette.fieldBorder
        opacity: button.isDefault && button.down ? 0.8 : 1

        FocusRing {
            shown: button.visualFocus
            cornerRadius: parent.radius
        }
    }
    contentItem: Text {
        text: button.text
        textFormat: Text.PlainText
        font: button.font
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        color: button.isDefault ? "white"
                                : button.isDestructive ? Theme.palette.danger : Theme.palette.text
        opacity: button.enabled ? 1 : 0.5
    }
}
