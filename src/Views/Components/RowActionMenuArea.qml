import QtQuick
import Pelfin

// Gives the row or tile it fills a context menu of `actions`, opened by a secondary click where
// the pointer is. Primary clicks pass through to the row.
MouseArea {
    id: area

    property alias actions: menu.actions

    objectName: "row-action-area"
    acceptedButtons: Qt.RightButton

    onClicked: mouse => menu.popup(area, mouse.x, mouse.y)

    // Opens the menu at `x`, `y` in `item`, for rows that take their secondary clicks themselves.
    function popup(item: Item, x: real, y: real) {
        menu.popup(item, x, y)
    }

    RowActionMenu {
        id: menu
    }
}
