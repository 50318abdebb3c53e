import QtQuick
import QtQuick.Templates as T
import Pelfin

// Gives the keyboard back, once `popup` has closed, to the control that had it as the popup
// opened, the ring with it where the keyboard had chosen that control; unless what the popup did
// took the keyboard elsewhere (a sheet it opened).
QtObject {
    id: keeper

    required property T.Popup popup
    // The control the keyboard was on as the popup opened, and whether the keyboard had brought
    // it there (so that it had the ring).
    property Item focusBefore: null
    property bool ringBefore: false

    readonly property Connections watch: Connections {
        target: keeper.popup

        function onAboutToShow() {
            keeper.focusBefore = keeper.popup.parent?.Window.activeFocusItem ?? null
            keeper.ringBefore = keeper.focusBefore !== null
                                && keeper.focusBefore === KeyboardFocus.item
        }
        function onClosed() {
            const control = keeper.focusBefore
            keeper.focusBefore = null
            if (!control?.visible)
                return
            const now = control.Window.activeFocusItem
            if (now === control && keeper.ringBefore && KeyboardFocus.item !== control) {
                // An application window gives the control the focus back itself, but not as
                // the keyboard had: given again, the control gets its ring back.
                control.focus = false
            } else if (now && now !== control.Window.contentItem) {
                return
            }
            control.forceActiveFocus(keeper.ringBefore ? Qt.ShortcutFocusReason
                                                       : Qt.PopupFocusReason)
        }
    }
}
