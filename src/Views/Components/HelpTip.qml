import QtQuick
import QtQuick.Controls
import Pelfin

// The look of every help text that opens over the window on hover, drawn like the menus in the
// palette of the appearance; the item that declares it says when it shows and where.
ToolTip {
    id: help

    delay: 600
    padding: 6
    leftPadding: 8
    rightPadding: 8

    contentItem: Text {
        text: help.text
        textFormat: Text.PlainText
        font.pixelSize: 12
        color: Theme.palette.text
    }
    background: Rectangle {
        radius: 5
        color: Theme.palette.surface
        border.color: Theme.palette.fieldBorder

        // In dark, a panel over the window reads as raised only when it is lighter.
        Rectangle {
            anchors.fill: parent
            radius: parent.radius
            color: Theme.isDark ? Theme.palette.fieldFill : "transparent"
        }
    }
}
