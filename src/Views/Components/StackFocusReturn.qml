import QtQuick
import QtQuick.Controls
import Pelfin

// Gives the keyboard back, as a screen pushed onto `stackView` goes, to the control it was pushed
// from (the button clicked, else the control that last had the keyboard in the screen it covered),
// the ring with it where the keyboard had chosen that control; without one, to the first control
// of the screen beneath. A stack gives the screen under the one that goes no focus of its own, so
// without this the next Tab would start from the window's top.
QtObject {
    id: keeper

    required property StackView stackView

    // For each screen pushed over the first, the control it came from and whether that had the
    // ring; the screen at depth d + 1 came from openers[d - 1].
    property var openers: []
    property Item shown: null
    // The control that last had the keyboard outside the screens the stack covers, and whether
    // the keyboard had brought it there: a screen being pushed takes the keyboard before the
    // stack says it came, so by then the control it came from has lost it.
    property Item lastFocused: null
    property bool lastRinged: false
    // The way back due once the stack is still again.
    property var pending: null

    readonly property Connections watch: Connections {
        target: keeper.stackView

        function onCurrentItemChanged() {
            const depth = keeper.stackView.depth
            const leaving = keeper.shown
            keeper.shown = keeper.stackView.currentItem
            if (depth > keeper.openers.length + 1) {
                const opener = KeyboardFocus.opener(keeper.stackView)
                const isOpener = opener !== null && !keeper.holds(keeper.shown, opener)
                keeper.openers.push(isOpener
                                    ? { control: opener, ring: opener === KeyboardFocus.item }
                                    : { control: keeper.lastFocused, ring: keeper.lastRinged })
                return
            }
            if (depth < 1 || depth > keeper.openers.length)
                return
            const back = keeper.openers[depth - 1]
            keeper.openers.length = depth - 1
            // A control gone meanwhile (its list made again) leaves the screen beneath to give
            // the keyboard to its first control.
            keeper.pending = { leaving: leaving, control: back.control ?? keeper.shown,
                               ring: back.control ? back.ring : false }
            // The screen beneath shows once the transition has begun.
            if (!keeper.stackView.busy)
                keeper.handBack()
        }
        function onBusyChanged() {
            if (!keeper.stackView.busy)
                keeper.handBack()
        }
    }

    readonly property Connections follow: Connections {
        target: keeper.stackView.Window.window
        function onActiveFocusItemChanged() {
            const focused = keeper.stackView.Window.activeFocusItem
            if (focused && focused !== keeper.stackView.Window.contentItem
                    && (keeper.holds(keeper.shown, focused)
                            || !keeper.holds(keeper.stackView, focused))) {
                keeper.lastFocused = focused
                keeper.lastRinged = focused === KeyboardFocus.item
            }
        }
    }
    readonly property Connections ring: Connections {
        target: KeyboardFocus
        function onItemChanged() {
            if (KeyboardFocus.item && KeyboardFocus.item === keeper.lastFocused)
                keeper.lastRinged = true
        }
    }

    function holds(screen: Item, item: Item): bool {
        for (let at = item; at; at = at.parent) {
            if (at === screen)
                return true
        }
        return false
    }

    function handBack() {
        const back = keeper.pending
        keeper.pending = null
        // The screen that went may be gone by now; the stack then stands for it.
        if (back?.control)
            KeyboardFocus.returnFrom(back.leaving ?? keeper.stackView, back.control, back.ring)
    }
}
