import QtQuick

// What makes a card or a row that a click opens reachable by the keyboard as well: it covers
// its parent, under the parent's own controls (which keep their clicks), and is a stop for Tab.
// A tap on the parent, or Space or Return once Tab has brought the keyboard here, gives
// `activated`; the window's ring marks the parent meanwhile.
Item {
    id: area

    signal activated()

    anchors.fill: parent
    z: -1
    activeFocusOnTab: true
    Keys.onSpacePressed: area.activated()
    Keys.onReturnPressed: area.activated()
    Keys.onEnterPressed: area.activated()

    TapHandler {
        onTapped: area.activated()
    }
}
