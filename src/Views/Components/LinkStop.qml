import QtQuick
import Pelfin

// A link the keyboard and a screen reader reach where a text draws it: lay it over the link's
// words. It is a stop for Tab, with the ring where the keyboard brought it, and Space, Return or
// a click give `activated`. A reader hears it as a link named by `name`: a button given the link
// role is still heard as a push button, for the style's controls set their own role again once
// a reader attaches; a plain item keeps the role it is given.
Item {
    id: stop

    required property string name
    // The corners of the ring: a link that draws a shape of its own (a row) gives its radius.
    property real ringRadius: 3

    signal activated()

    activeFocusOnTab: true
    Keys.onSpacePressed: stop.activated()
    Keys.onReturnPressed: stop.activated()
    Keys.onEnterPressed: stop.activated()
    Accessible.role: Accessible.Link
    Accessible.name: stop.name
    Accessible.focusable: true
    Accessible.onPressAction: stop.activated()

    TapHandler {
        onTapped: stop.activated()
    }
    HoverHandler {
        cursorShape: Qt.PointingHandCursor
    }
    FocusRing {
        // Over whatever the link draws inside it.
        z: 1
        shown: stop.activeFocus && KeyboardFocus.item === stop
        cornerRadius: stop.ringRadius
        outset: 2
    }
}
