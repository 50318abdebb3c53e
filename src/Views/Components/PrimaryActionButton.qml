import QtQuick
import Pelfin

// The main call to action of a screen: a filled button at the large size, with a text or a
// symbol and a text. While `busy` it ignores clicks and shows a spinner in place of its label. The
// button is a child of this item so that being busy adds to whatever disables the caller's
// container or the caller itself (`enabled`) instead of replacing it.
Item {
    id: action

    property alias text: button.text
    property alias font: button.font
    // The symbol before the text; none when empty.
    property alias symbol: button.symbol
    // Honoured only when it is the danger colour; see PrimaryActionStyle.
    property color tint: Theme.palette.brand
    // What assistive technology reads; the text unless the text says it differently.
    property string accessibleName: text
    // The action is running.
    property bool busy: false
    // Whether a click would run the action now.
    readonly property bool interactive: button.enabled
    // Going busy disables the button, which drops the keyboard if it was on it as it was
    // pressed: the keyboard comes back, its ring with it, once the action has ended, unless it
    // has gone to a control since (a sheet that the action opened or that closed with it).
    property bool pressedWithTheKeyboard: false
    property bool pressedWithTheRing: false

    function giveBackTheKeyboard() {
        if (!pressedWithTheKeyboard)
            return
        pressedWithTheKeyboard = false
        // Enabled again, the button may have taken the focus back on its own, though not as the
        // keyboard had it (KeyboardFocus.handBack mends the ring).
        const now = Window.activeFocusItem
        if (button.visible && (!now || now === button || !now.activeFocusOnTab))
            KeyboardFocus.handBack(button, pressedWithTheRing)
    }

    signal clicked()

    implicitWidth: button.implicitWidth
    implicitHeight: Math.max(50, button.implicitHeight)
    Accessible.ignored: true

    FilledButton {
        id: button

        spinnerName: "primary-action-spinner"
        anchors.fill: parent
        enabled: !action.busy
        busy: action.busy
        tint: PrimaryActionStyle.fill(action.tint)
        cornerRadius: 12
        leftPadding: 20
        rightPadding: 20
        topPadding: 14
        bottomPadding: 14
        font.pixelSize: 17
        Accessible.name: action.accessibleName

        // Once the action has ended (or whatever else disabled it has).
        onEnabledChanged: {
            if (enabled)
                action.giveBackTheKeyboard()
        }
        onClicked: {
            action.pressedWithTheKeyboard = activeFocus
            action.pressedWithTheRing = visualFocus
            action.clicked()
        }
    }
}
