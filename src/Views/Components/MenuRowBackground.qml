import QtQuick
import Pelfin

// What lies under a row of a menu or of a pop-up picker's list: a soft rounded fill while the
// pointer or the keyboard is on the row (`lit`), and the focus ring while the keyboard has it.
Item {
    property bool lit
    property alias showsFocusRing: ring.shown

    Rectangle {
        x: 4
        width: parent.width - 8
        height: parent.height
        radius: 4
        color: parent.lit ? Theme.palette.fieldFill : "transparent"

        FocusRing {
            id: ring

            cornerRadius: parent.radius
            outset: 0
        }
    }
}
