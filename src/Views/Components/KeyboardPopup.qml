import QtQuick
import QtQuick.Templates as T
import Pelfin

// What a control opens over the window (a calendar, a list, an alert) as a desktop's pop-up is:
// while it shows the keyboard is inside it and Escape closes it; once it has closed, the keyboard
// goes back to the control that had it as it opened, the ring with it where the keyboard had
// chosen that control. A screen reader hears it as a dialog named by `title`, what it picks or
// asks; the title is not drawn, the content shows what it needs.
T.Dialog {
    id: popup

    // The control the keyboard was on as the popup opened, and whether the keyboard had brought
    // it there (so that it had the ring).
    property Item focusBefore: null
    property bool ringBefore: false

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            contentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             contentHeight + topPadding + bottomPadding)
    padding: 12
    focus: true

    onAboutToShow: {
        focusBefore = popup.parent?.Window.activeFocusItem ?? null
        ringBefore = focusBefore !== null && focusBefore === KeyboardFocus.item
    }
    onClosed: {
        const control = focusBefore
        focusBefore = null
        // Unless what the popup did took the keyboard elsewhere (a sheet it opened).
        const now = control?.Window.activeFocusItem ?? null
        if (control?.visible && (!now || now === control.Window.contentItem))
            control.forceActiveFocus(ringBefore ? Qt.ShortcutFocusReason : Qt.PopupFocusReason)
    }
}
