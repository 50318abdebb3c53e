import QtQuick
import QtQuick.Controls
import Pelfin

// The kit's slider: a thin track in the field border colour, filled up to the value in `tint`,
// with a white knob that shows the focus ring while the keyboard is on it (the arrow keys then
// move it by a step).
Slider {
    id: slider

    property color tint: Theme.palette.brand

    implicitHeight: 24

    background: Rectangle {
        x: slider.leftPadding
        y: slider.topPadding + (slider.availableHeight - height) / 2
        implicitWidth: 160
        implicitHeight: 4
        width: slider.availableWidth
        height: implicitHeight
        radius: 2
        color: Theme.palette.fieldBorder

        Rectangle {
            objectName: "slider-fill"
            // From the start of the track to the handle: the right end when mirrored.
            x: slider.mirrored ? parent.width - width : 0
            width: slider.position * parent.width
            height: parent.height
            radius: 2
            color: slider.tint
            opacity: slider.enabled ? 1 : 0.45
        }
    }
    handle: Rectangle {
        x: slider.leftPadding + slider.visualPosition * (slider.availableWidth - width)
        y: slider.topPadding + (slider.availableHeight - height) / 2
        implicitWidth: 18
        implicitHeight: 18
        radius: width / 2
        antialiasing: true
        color: slider.pressed ? "#F2F2F2" : "white"
        border.width: 1
        border.color: Qt.alpha("black", 0.15)

        FocusRing {
            shown: slider.visualFocus
            cornerRadius: parent.radius
            outset: 3
        }
    }
}
