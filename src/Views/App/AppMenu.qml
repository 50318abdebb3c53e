import QtQuick
import QtQuick.Controls
import Pelfin

// A menu of the menu bar or of a row, drawn as a desktop menu in the palette of the appearance:
// a panel with a hairline edge, compact rows whose shortcut stands at the right, a soft fill
// under the row the pointer or the keyboard is on. It is as wide as its widest row, so no title
// is cut in any language. A menu opens as a popup of the window, out of reach of the bar's
// colours, so the menu draws itself. Actions declared in it get an AppMenuEntry; rows built at
// run time use AppMenuEntry and AppMenuSeparator. A press on its own title is the title's to
// handle (AppMenuTitle closes the menu); a press anywhere else closes it.
//
// The rows are made when the menu first opens, not with the window: what is declared in the menu
// waits in `entries` until then, and the actions among them, shortcuts included, work meanwhile
// without a row. Rows a menu adds itself are added once `populated` is true.
Menu {
    id: menu

    // The actions, separators and rows declared in the menu, in order.
    default property list<QtObject> entries
    // Whether the declared entries have been given their rows.
    property bool populated: false

    function populate() {
        if (populated)
            return
        for (let i = 0; i < entries.length; ++i) {
            const entry = entries[i]
            if (entry instanceof Action)
                addAction(entry)
            else if (entry instanceof Item)
                addItem(entry)
        }
        populated = true
    }

    // Once it has closed, the keyboard is back where it was as the menu opened.
    readonly property FocusReturn focusReturn: FocusReturn {
        popup: menu
    }

    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutsideParent
    onAboutToShow: populate()
    topPadding: 4
    bottomPadding: 4
    delegate: AppMenuEntry {}

    // A shortcut fired while the menu is open acts on what is under it, and the menu goes before
    // the window draws again: a sheet or window the shortcut opened is not left under a menu
    // that has lost the keyboard (and Escape with it).
    Connections {
        target: ShortcutActivity
        enabled: menu.visible
        function onActivated() { menu.dismiss() }
    }

    contentItem: ListView {
        // The widest row's own width; the menu then gives every row the width of the widest.
        implicitWidth: {
            let widest = 0
            for (let i = 0; i < menu.count; ++i) {
                const row = menu.itemAt(i)
                if (row)
                    widest = Math.max(widest, row.implicitWidth)
            }
            return widest
        }
        implicitHeight: contentHeight
        model: menu.contentModel
        interactive: Window.window
                     ? contentHeight + menu.topPadding + menu.bottomPadding > Window.window.height
                     : false
        clip: true
        currentIndex: menu.currentIndex
    }
    background: PopupSurface {
        implicitWidth: 220
    }
}
