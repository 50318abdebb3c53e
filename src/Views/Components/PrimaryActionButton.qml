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

        onClicked: action.clicked()
    }
}
