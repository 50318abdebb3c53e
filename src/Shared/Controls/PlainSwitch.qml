import QtQuick
import QtQuick.Controls

// The switch of both deliverables with its text shown as written. "On" is a track in the
// palette's highlight (the accent unless the caller tints it) and "off" a faint one, so the two
// read apart in either scheme; the style's own draws "on" in the dark shade, which in the dark
// scheme is barely unlike "off".
Switch {
    id: control

    // The style keeps a palette of its own for check boxes, radio buttons and switches, which
    // does not follow the application's: these take the application's colours, and a caller
    // still tints one with its own palette.highlight.
    SystemPalette {
        id: application
    }
    palette.base: application.base
    palette.button: application.button
    palette.mid: application.mid
    palette.highlight: application.highlight
    palette.highlightedText: application.highlightedText
    palette.windowText: application.windowText
    palette.text: application.text
    palette.light: application.light
    palette.midlight: application.midlight

    indicator: Rectangle {
        objectName: "switch-track"
        implicitWidth: 38
        implicitHeight: 22
        x: control.text ? (control.mirrored ? control.width - width - control.rightPadding
                                            : control.leftPadding)
                        : control.leftPadding + (control.availableWidth - width) / 2
        y: control.topPadding + (control.availableHeight - height) / 2
        radius: height / 2
        antialiasing: true
        color: control.checked ? control.palette.highlight : control.palette.button
        border.width: control.visualFocus ? 2 : 0
        border.color: Qt.lighter(control.palette.highlight, 1.3)
        opacity: control.enabled ? 1 : 0.45

        Rectangle {
            objectName: "switch-knob"
            readonly property real travel: parent.width - width - 4

            // "On" lies at the end of the line in the reading direction. A caller mirrors a
            // switch to put its text first, and mirroring turns visualPosition round, so the knob
            // follows the position and the application's direction instead.
            readonly property real along: Application.layoutDirection === Qt.RightToLeft
                                          ? 1 - control.position : control.position

            x: 2 + Math.max(0, Math.min(travel, along * travel))
            y: (parent.height - height) / 2
            width: parent.height - 4
            height: width
            radius: width / 2
            antialiasing: true
            color: control.down ? "#F2F2F2" : "white"
            border.width: 1
            border.color: Qt.alpha("black", 0.12)

            Behavior on x {
                enabled: !control.down
                SmoothedAnimation { velocity: 200 }
            }
        }
    }
    contentItem: IndicatedText {
        button: control
    }
}
