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
Menu {
    id: menu

    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutsideParent
    topPadding: 4
    bottomPadding: 4
    delegate: AppMenuEntry {}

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
