import QtQuick
import Pelfin

// The panel of whatever floats over a window: menus, alerts, the list of a pop-up picker. The
// surface colour with a hairline edge; in dark, a panel over the window reads as raised only
// when it is lighter, so it takes on the field fill as well.
Rectangle {
    radius: 6
    color: Theme.palette.surface
    border.color: Theme.palette.fieldBorder
    antialiasing: true

    Rectangle {
        anchors.fill: parent
        radius: parent.radius
        antialiasing: true
        color: Theme.isDark ? Theme.palette.fieldFill : "transparent"
    }
}
