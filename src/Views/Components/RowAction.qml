import QtQuick
import Pelfin

// One action a row offers in its context menu (edit, delete, leave): what it is called, how it
// looks, and what choosing it does (`triggered`). The screen decides all of it; the menu only
// draws it.
QtObject {
    // The entry's label, looked up by the caller; every action of one row has its own.
    property string title
    property string systemImage
    property color tint: Theme.palette.text
    // Delete, leave, remove: drawn as a warning, whatever the tint.
    property bool isDestructive: false
    // Read instead of the title by assistive technology; the title when empty.
    property string accessibilityName

    signal triggered()
}
