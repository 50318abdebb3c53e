import QtQuick

// Wraps a loading placeholder and makes it breathe, swinging its opacity between full and 45 %
// for as long as it exists. A placeholder stands in for content that is not there yet, so it
// lets clicks through to whatever lies beneath and is not announced.
Item {
    implicitWidth: childrenRect.width
    implicitHeight: childrenRect.height
    enabled: false
    Accessible.ignored: true

    SequentialAnimation on opacity {
        loops: Animation.Infinite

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
