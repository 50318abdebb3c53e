import QtQuick
import QtQuick.Controls

// The push button of both deliverables with its text shown as written: the text on a rounded,
// outlined box in the field colours, filled with the palette's highlight when it is the
// highlighted (default) one. A flat button shows its box only while pressed. Text only: a button
// with a symbol gives its own content item.
Button {
    id: control

    readonly property bool filled: control.checked || control.highlighted

    // The style keeps a palette of its own for buttons, which does not follow the
    // application's: the button takes the application's colours, so that it is light or dark
    // with the window around it, and a caller still tints one with a palette role of its own.
    SystemPalette {
        id: application
    }
    palette.base: application.base
    palette.button: application.button
    palette.buttonText: application.buttonText
    palette.highlight: application.highlight
    palette.highlightedText: application.highlightedText

    horizontalPadding: 12
    verticalPadding: 5

    background: Rectangle {
        implicitWidth: 64
        implicitHeight: 28
        visible: !control.flat || control.down || control.filled || control.visualFocus
        radius: 7
        antialiasing: true
        color: control.filled ? control.palette.highlight
                              : control.down ? control.palette.button : control.palette.base
        border.width: control.visualFocus ? 2 : control.filled ? 0 : 1
        border.color: control.visualFocus ? Qt.lighter(control.palette.highlight, 1.3)
                                          : control.palette.button
        opacity: control.filled && control.down ? 0.8 : 1
    }
    contentItem: ControlText {
        text: control.text
        font: control.font
        horizontalAlignment: Text.AlignHCenter
        color: control.filled ? control.palette.highlightedText : control.palette.buttonText
        opacity: control.enabled ? 1 : 0.5
    }
}
