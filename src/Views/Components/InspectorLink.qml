import QtQuick
import QtQuick.Controls
import Pelfin

// What every link into the window's inspector looks like: the caller's label is the whole
// button, with no bezel, insets, colours or hover of its own, and the ring around it while the
// keyboard has it. The label's own accessible name is what is read, by the link alone: the
// label itself leaves the tree, so that it is not heard a second time.
AbstractButton {
    id: link

    readonly property bool speaksForContent: true

    // The caller's label, built like any child item.
    default property alias label: link.contentItem

    padding: 0
    hoverEnabled: false
    background: Item {
        FocusRing {
            shown: link.visualFocus
            cornerRadius: 6
        }
    }
    implicitWidth: implicitContentWidth
    implicitHeight: implicitContentHeight
    Accessible.name: contentItem?.Accessible.name ?? ""
    function hideLabel() {
        if (contentItem)
            contentItem.Accessible.ignored = true
    }
    onContentItemChanged: hideLabel()
    Component.onCompleted: hideLabel()
}
