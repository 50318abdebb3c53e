import QtQuick
import QtQuick.Templates as T
import Pelfin

// Gives the keyboard back, once `popup` has closed, to the control it opened from (the button
// clicked, else the control that had the keyboard), the ring with it where the keyboard had
// chosen that control; unless what the popup did took the keyboard elsewhere (a sheet it opened).
QtObject {
    id: keeper

    required property T.Popup popup
    // The control the popup opened from, and whether the keyboard had brought it there (so that
    // it had the ring).
    property Item focusBefore: null
    property bool ringBefore: false

    readonly property Connections watch: Connections {
        target: keeper.popup

        function onAboutToShow() {
            keeper.focusBefore = KeyboardFocus.opener(keeper.popup.parent)
            keeper.ringBefore = keeper.focusBefore !== null
                                && keeper.focusBefore === KeyboardFocus.item
        }
        function onClosed() {
            const control = keeper.focusBefore
            keeper.focusBefore = null
            if (!control?.visible)
                return
            // An application window gives the control the focus back itself, though not as
            // the keyboard had it (KeyboardFocus.handBack mends the ring).
            const now = control.Window.activeFocusItem
            if (!now || now === control || now === control.Window.contentItem)
                KeyboardFocus.handBack(control, keeper.ringBefore)
        }
    }
}
