import QtQuick
import QtQuick.Controls
import Pelfin

// Gives the keyboard back, as a screen pushed onto `stackView` goes, to the control it was pushed
// from (the button clicked, else the control that had the keyboard), the ring with it where the
// keyboard had chosen that control; without one, to the first control of the screen beneath. A
// stack gives the screen under the one that goes no focus of its own, so without this the next
// Tab would start from the window's top.
QtObject {
    id: keeper

    required property StackView stackView

    // For each screen pushed over the first, the control it came from and whether that had the
    // ring; the screen at depth d + 1 came from openers[d - 1].
    property var openers: []
    property Item shown: null
    // The control that had the keyboard when the window last settled, and whether the keyboard
    // had brought it there. A screen being pushed takes the keyboard (its title, which may stand
    // in the window's toolbar) before the stack says it came: what has the keyboard by then is
    // the new screen's, and what it came from is only known from before.
    property Item settled: null
    property bool settledRing: false
    // The way back due once the stack is still again.
    property var pending: null

    readonly property Connections watch: Connections {
        target: keeper.stackView

        function onCurrentItemChanged() {
            const depth = keeper.stackView.depth
            const leaving = keeper.shown
            keeper.shown = keeper.stackView.currentItem
            if (depth > keeper.openers.length + 1) {
                // A button clicked keeps no focus: the opener names it. Otherwise the opener is
                // only where the keyboard is now.
                const opener = KeyboardFocus.opener(keeper.stackView)
                const clicked = opener !== null && opener !== keeper.stackView.Window.activeFocusItem
                keeper.openers.push(clicked ? { control: opener, ring: false }
                                            : { control: keeper.settled, ring: keeper.settledRing })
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
            // The window's teardown moves the focus once the keeper is gone.
            keeper?.settling.restart()
        }
    }
    readonly property Connections ring: Connections {
        target: KeyboardFocus
        function onItemChanged() {
            keeper?.settling.restart()
        }
    }
    // Goes with the keeper, so that nothing settles after it.
    readonly property Timer settling: Timer {
        interval: 0
        onTriggered: {
            const focused = keeper.stackView.Window.activeFocusItem
            if (!focused || focused === keeper.stackView.Window.contentItem)
                return
            keeper.settled = focused
            keeper.settledRing = focused === KeyboardFocus.item
        }
    }

    function handBack() {
        const back = keeper.pending
        keeper.pending = null
        // The screen that went may be gone by now; the stack then stands for it.
        if (back?.control)
            KeyboardFocus.returnFrom(back.leaving ?? keeper.stackView, back.control, back.ring)
    }
}
