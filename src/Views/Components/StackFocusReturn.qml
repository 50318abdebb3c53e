import QtQuick
import QtQuick.Controls
import Pelfin

// Gives the keyboard back, as a screen pushed onto `stackView` goes, to the control it was pushed
// from (the row or button clicked, else the control that had the keyboard), the ring with it
// where the keyboard had chosen that control. A stack gives the screen under the one that goes no
// focus of its own, so without this the next Tab would start from the window's top.
QtObject {
    id: keeper

    required property StackView stackView

    // For each screen pushed over the first, the control it came from and whether that had the
    // ring; the screen at depth d + 1 came from openers[d - 1].
    property var openers: []
    property Item shown: null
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
                keeper.openers.push({ control: opener,
                                      ring: opener !== null && opener === KeyboardFocus.item })
                return
            }
            if (depth < 1 || depth > keeper.openers.length)
                return
            const back = keeper.openers[depth - 1]
            keeper.openers.length = depth - 1
            keeper.pending = { leaving: leaving, control: back.control, ring: back.ring }
            // The screen beneath shows once the transition has begun.
            if (!keeper.stackView.busy)
                keeper.handBack()
        }
        function onBusyChanged() {
            if (!keeper.stackView.busy)
                keeper.handBack()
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
