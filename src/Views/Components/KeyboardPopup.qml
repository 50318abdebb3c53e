import QtQuick
import QtQuick.Templates as T
import Pelfin

// What a control opens over the window (a calendar, a list, an alert) as a desktop's pop-up is:
// while it shows the keyboard is inside it and Escape closes it; once it has closed, the keyboard
// goes back to the control that opened it (FocusReturn). A screen reader hears it as a dialog
// named by `title`, what it picks or asks; the title is not drawn, the content shows what it
// needs.
T.Dialog {
    id: popup

    readonly property FocusReturn focusReturn: FocusReturn {
        popup: popup
    }

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            contentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             contentHeight + topPadding + bottomPadding)
    padding: 12
    focus: true
}
