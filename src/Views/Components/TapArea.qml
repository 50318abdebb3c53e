import QtQuick

// What makes a card or a row that a click opens reachable by the keyboard as well: it covers
// its parent, under the parent's own controls (which keep their clicks), and is a stop for Tab.
// A tap on the parent, or Space or Return once Tab has brought the keyboard here, gives
// `activated`; the window's ring marks the parent meanwhile. A screen reader hears it as a
// button named by `name`, so the card it stands for is heard as it is reached: the card says
// nothing of its own (its texts are said by this name), and declares `speaksForContent`.
Item {
    id: area

    // All the card or row shows that tells it apart, its figures in words.
    required property string name

    signal activated()

    anchors.fill: parent
    z: -1
    activeFocusOnTab: true
    Keys.onSpacePressed: area.activated()
    Keys.onReturnPressed: area.activated()
    Keys.onEnterPressed: area.activated()
    Accessible.role: Accessible.Button
    Accessible.name: area.name
    Accessible.focusable: true
    Accessible.onPressAction: area.activated()

    TapHandler {
        onTapped: area.activated()
    }
}
