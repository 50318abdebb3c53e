import QtQuick
import Pelfin

// Gives the row or tile it fills a context menu of `actions`, opened by a secondary click where
// the pointer is, or by the Menu key or Shift+F10 while the keyboard is on the row or a control
// in it, at the row's leading edge with its first entry chosen. Primary clicks pass through to
// the row. A menu closed with the keyboard still in it (Escape, or an entry whose action took
// the keyboard nowhere else) gives it back to the control that had it as the menu opened
// (FocusReturn, as every menu does).
MouseArea {
    id: area

    property list<RowAction> actions
    // What the keyboard is on while the keys open the menu: the row the area fills, unless the
    // row's stop for Tab stands around the row.
    property Item keyboardRow: parent

    objectName: "row-action-area"
    acceptedButtons: Qt.RightButton
    // A row whose actions only this menu holds takes a Tab stop here, and a screen reader hears
    // the stop as the row (the name its caller gives) with a menu; otherwise it is not heard.
    Accessible.role: Accessible.ButtonMenu
    Accessible.ignored: !activeFocusOnTab

    onClicked: mouse => popup(area, mouse.x, mouse.y)

    // Opens the menu at `x`, `y` in `item`, for rows that take their secondary clicks themselves.
    function popup(item: Item, x: real, y: real) {
        menuLoader.active = true
        const menu = menuLoader.item as RowActionMenu
        menu.popup(item, x, y)
    }

    // Opens the menu from the keyboard over `item`, at its leading edge and half way down, with
    // the first entry chosen so that Return takes it and Up and Down move from it. The entry is
    // chosen before the menu opens, so that the keyboard goes straight to it: chosen after, it
    // would first stop on the menu's list, which a screen reader hears as an unnamed button.
    function popupFromKeyboard(item: Item) {
        menuLoader.active = true
        const menu = menuLoader.item as RowActionMenu
        menu.currentIndex = 0
        menu.popup(item, Math.min(16, item.width / 2), item.height / 2)
    }

    ContextMenuKey {
        target: area.keyboardRow
        // A hidden area (one that only holds the menu) and a row without actions open nothing.
        enabled: area.enabled && area.visible && area.actions.length > 0
        onPressed: area.popupFromKeyboard(area)
    }

    // Made the first time it opens and kept: a list makes an area for each of its rows in sight,
    // and a menu with its entries for each would cost more than the row it serves.
    Loader {
        id: menuLoader
        active: false
        sourceComponent: RowActionMenu {}
        onLoaded: (item as RowActionMenu).actions = Qt.binding(() => area.actions)
    }
}
