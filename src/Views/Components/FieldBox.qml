import QtQuick
import Pelfin

// The rounded box an input sits in. Its outline fades when the focus comes or goes, and changes
// at once for an error, so an error shows the moment it is set. Keyboard focus also rings it.
Rectangle {
    property alias hasError: outline.hasError
    property alias hasFocus: outline.hasFocus
    property alias showsFocusRing: ring.shown

    implicitHeight: 52
    radius: 12
    antialiasing: true
    color: Theme.palette.fieldFill
    border.width: 1.5
    border.color: outline.color

    Behavior on border.color {
        enabled: outline.animatesChange

        ColorAnimation {
            objectName: "field-outline-fade"
            duration: 150
            easing.type: Easing.OutCubic
        }
    }

    FieldOutline {
        id: outline
    }
    FocusRing {
        id: ring

        cornerRadius: parent.radius
    }
}
