import QtQuick

// Wraps a loading placeholder and makes it breathe, swinging its opacity between full and 45 %
// while it is seen: a hidden placeholder (one whose content has come, or that stands on a page
// or layout not shown) must not keep the window drawing frames. A placeholder stands in for content that is not there yet, so it
// lets clicks through to whatever lies beneath and is not announced.
Item {
    id: pulse

    implicitWidth: childrenRect.width
    implicitHeight: childrenRect.height
    enabled: false
    Accessible.ignored: true

    SequentialAnimation on opacity {
        loops: Animation.Infinite
        running: pulse.visible

        NumberAnimation {
            to: 0.45
            duration: 900
            easing.type: Easing.InOutQuad
        }
        NumberAnimation {
            to: 1
            duration: 900
            easing.type: Easing.InOutQuad
        }
    }
}
