import QtQuick
import QtQuick.Controls
import Pelfin

// In a sheet: short content fills the sheet and sits in its middle, long content scrolls. In a
// window the content is laid out as it is.
Flickable {
    id: view

    default property alias content: holder.data
    readonly property bool inSheet: WindowLayout.sheetDepth > 0

    interactive: inSheet
    contentWidth: width
    contentHeight: inSheet ? Math.max(height, holder.implicitHeight) : height
    boundsBehavior: Flickable.StopAtBounds
    clip: inSheet
    ScrollBar.vertical: ScrollBar { visible: view.inSheet }

    Item {
        id: holder
        width: view.width
        implicitHeight: childrenRect.height
        height: view.inSheet ? implicitHeight : view.height
        y: view.inSheet ? (view.contentHeight - height) / 2 : 0
    }
}
