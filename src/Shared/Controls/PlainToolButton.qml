import QtQuick
import QtQuick.Controls

// The style's tool button with its text shown as written. Text only: a tool button with a symbol
// gives its own content item.
ToolButton {
    id: control

    contentItem: ControlText {
        text: control.text
        font: control.font
        horizontalAlignment: Text.AlignHCenter
        color: control.visualFocus ? control.palette.highlight : control.palette.buttonText
    }
}
