import QtQuick
import QtQuick.Controls

// What every link into the window's inspector looks like: the caller's label is the whole
// button, with no bezel, insets, colours or hover of its own. The label's own accessible name is
// what is read.
AbstractButton {
    id: link

    // The caller's label, built like any child item.
    default property alias label: link.contentItem

    padding: 0
    hoverEnabled: false
    background: null
    implicitWidth: implicitContentWidth
    implicitHeight: implicitContentHeight
}
