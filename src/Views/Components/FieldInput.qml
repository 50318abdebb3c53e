import QtQuick
import QtQuick.Controls
import Pelfin

// The input inside a field's box: no frame of its own, the kit's font and colours, a prompt
// fainter than secondary text, and nothing that predicts or corrects words.
TextField {
    id: input

    property int contentType: TextContentType.None
    // Takes the keyboard focus when the input comes on screen, on the next turn of the event
    // loop, once whatever shows it has settled.
    property bool autofocuses: false
    // What a control's visualFocus is: the keyboard brought the focus here, a click did not.
    readonly property bool visualFocus: activeFocus && FieldRules.isKeyboardFocus(focusReason)

    function focusWhenShown() {
        // Qt 6.4 describes Qt.callLater to the QML tools as a value, not as the method it is.
        if (autofocuses && visible)
            Qt.callLater(() => input.forceActiveFocus()) // qmllint disable type
    }

    focus: true
    padding: 0
    background: null
    font.pixelSize: 14
    color: Theme.palette.text
    placeholderTextColor: {
        const secondary = Theme.palette.secondaryText
        return Qt.rgba(secondary.r, secondary.g, secondary.b, secondary.a * 0.5)
    }
    selectByMouse: true
    inputMethodHints: FieldRules.inputMethodHints(contentType)
    // Qt Quick Controls 6.4 marks a password input with an accessible flag that also withholds the
    // input's name from a screen reader, so the field would be heard unnamed. Its accessible
    // interface (TextInputAccessible) still tells a reader that it holds a password by its echo
    // mode, without the flag.
    function keepAccessibleName() {
        if (Accessible.passwordEdit)
            Accessible.passwordEdit = false
    }

    // A stack gives the keyboard to the screen it brings to the top, before the turn of the event
    // loop on which the input takes it: the input takes it at once, so that a screen reader hears
    // the field and not the stack first.
    KeyboardHandoff {
        receiver: input.autofocuses ? input : null
    }

    Component.onCompleted: {
        keepAccessibleName()
        focusWhenShown()
    }
    onVisibleChanged: focusWhenShown()
    // Set again as the echo mode changes and as a screen reader attaches.
    Accessible.onPasswordEditChanged: keepAccessibleName()
}
