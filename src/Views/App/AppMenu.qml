pragma ComponentBehavior: Bound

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
    id: appMenu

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

    // A menu of the menu bar (its title says so): its rows' letters reach them while it is open,
    // alone or with Alt, and Left and Right go to the menus beside it (stepped()).
    property bool inBar: false
    // Opened from the keyboard (F10, Alt and a title's letter): its rows' letters show until it
    // closes, as they do while Alt is held.
    property bool showsLetters: false
    readonly property bool lettersShown: inBar && (showsLetters || MnemonicCue.isShown)
    // The rows' titles as they read, empty for a row without one; their letters
    // (MenuMnemonics) follow them in every language.
    readonly property list<string> rowTitles: {
        const titles = []
        for (let i = 0; i < count; ++i) {
            const row = itemAt(i)
            titles.push(row instanceof MenuItem ? row.text : "")
        }
        return titles
    }
    readonly property list<int> letterPositions: MenuMnemonics.positions(rowTitles)

    // Left (-1) or Right (1) in a menu of the menu bar.
    signal stepped(int step)

    // Where the letter of `row` stands in its title, or -1.
    function letterOf(row: Item): int {
        for (let i = 0; i < count; ++i) {
            if (itemAt(i) === row)
                return letterPositions[i] ?? -1
        }
        return -1
    }

    // The row a letter typed while the menu is open reaches, alone or with Alt, or null.
    function rowReached(event: KeyEvent): Item {
        const modifiers = event.modifiers & ~Qt.KeypadModifier
        if (!inBar || (modifiers !== Qt.NoModifier && modifiers !== Qt.AltModifier))
            return null
        const row = itemAt(MenuMnemonics.rowFor(rowTitles, event.text.length > 0
                                                ? event.text : String.fromCharCode(event.key)))
        return row instanceof MenuItem ? row : null
    }

    // Alt, and a row's letter with it, are the menu's while it is open: the letter is not a
    // shortcut's, and Alt alone would otherwise close the menu before the letter comes.
    function holdsKey(event: KeyEvent): bool {
        return inBar && (event.key === Qt.Key_Alt || rowReached(event) !== null)
    }

    function takeKey(event: KeyEvent) {
        if (inBar && event.key === Qt.Key_Alt) {
            event.accepted = true
            return
        }
        if (inBar && (event.key === Qt.Key_Left || event.key === Qt.Key_Right)
                && (event.modifiers & ~Qt.KeypadModifier) === Qt.NoModifier) {
            event.accepted = true
            stepped(event.key === Qt.Key_Right ? 1 : -1)
            return
        }
        const row = rowReached(event) as MenuItem
        if (!row)
            return
        event.accepted = true
        if (!row.enabled)
            return
        // Closed first, as a row chosen with the pointer closes it: what the row opens then gets
        // the keyboard.
        appMenu.dismiss()
        if (row.action)
            row.action.trigger()
        else
            row.triggered()
    }

    // Once it has closed, the keyboard is back where it was as the menu opened.
    readonly property FocusReturn focusReturn: FocusReturn {
        popup: appMenu
    }

    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutsideParent
    onAboutToShow: populate()
    onClosed: showsLetters = false
    topPadding: 4
    bottomPadding: 4
    delegate: AppMenuEntry {
        id: row

        letterAt: appMenu.lettersShown ? appMenu.letterOf(row) : -1
    }

    // A shortcut fired while the menu is open acts on what is under it, and the menu goes before
    // the window draws again: a sheet or window the shortcut opened is not left under a menu
    // that has lost the keyboard (and Escape with it).
    Connections {
        target: ShortcutActivity
        enabled: appMenu.visible
        function onActivated() { appMenu.dismiss() }
    }

    contentItem: ListView {
        // The widest row's own width; the menu then gives every row the width of the widest.
        implicitWidth: {
            let widest = 0
            for (let i = 0; i < appMenu.count; ++i) {
                const row = appMenu.itemAt(i)
                if (row)
                    widest = Math.max(widest, row.implicitWidth)
            }
            return widest
        }
        implicitHeight: contentHeight
        model: appMenu.contentModel
        interactive: Window.window
                     ? contentHeight + appMenu.topPadding + appMenu.bottomPadding > Window.window.height
                     : false
        clip: true
        currentIndex: appMenu.currentIndex
        Keys.onPressed: event => appMenu.takeKey(event)
        // A row's letter with Alt is the row's while the menu is open, not a shortcut's.
        Keys.onShortcutOverride: event => event.accepted = appMenu.holdsKey(event)
    }
    background: PopupSurface {
        implicitWidth: 220
    }
}
