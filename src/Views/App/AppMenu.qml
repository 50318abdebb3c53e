import QtQuick
import QtQuick.Controls
import Pelfin

// A menu of the menu bar, drawn as a desktop menu in the palette of the appearance: a panel with
// a hairline edge, compact rows whose shortcut stands at the right, a soft fill under the row the
// pointer or the keyboard is on. A menu opens as a popup of the window, out of reach of the bar's
// colours, so the menu draws itself. Actions declared in it get an AppMenuEntry; rows built at
// run time use AppMenuEntry and AppMenuSeparator. A press on its own title is the title's to
// handle (AppMenuTitle closes the menu); a press anywhere else closes it.
Menu {
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutsideParent
    topPadding: 4
    bottomPadding: 4
    delegate: AppMenuEntry {}

    background: Rectangle {
        implicitWidth: 220
        radius: 6
        color: Theme.palette.surface
        border.color: Theme.palette.fieldBorder

        // In dark, a panel over the window reads as raised only when it is lighter.
        Rectangle {
            anchors.fill: parent
            radius: parent.radius
            color: Theme.isDark ? Theme.palette.fieldFill : "transparent"
        }
    }
}
