import QtQuick
import QtQuick.Templates as T
import Pelfin

// The help text of an item of the window's toolbar, declared inside the item. It opens below the
// item, where it covers neither the menu bar nor the item itself, shows only while the pointer
// rests on the item, and goes as soon as the item is pressed, so it never outlives what it
// describes.
HelpTip {
    // The styled controls are types of their own; every button derives from the template's.
    readonly property T.AbstractButton item: parent as T.AbstractButton

    objectName: (item?.objectName ?? "") + "-help"
    visible: item !== null && item.hovered && !item.pressed && text.length > 0
    y: (item?.height ?? 0) + 6
}
