import QtQuick
import QtQuick.Controls
import QtQuick.Templates as T
import Pelfin

// The help text of an item of the window's toolbar, declared inside the item. It opens below the
// item, where it covers neither the menu bar nor the item itself, shows only while the pointer
// rests on the item, and goes as soon as the item is pressed, so it never outlives what it
// describes. Drawn like the menus, in the palette of the appearance.
ToolTip {
    id: help

    // The styled controls are types of their own; every button derives from the template's.
    readonly property T.AbstractButton item: parent as T.AbstractButton

    objectName: (item?.objectName ?? "") + "-help"
    visible: item !== null && item.hovered && !item.pressed && text.length > 0
    delay: 600
    y: (item?.height ?? 0) + 6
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
