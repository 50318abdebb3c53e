import QtQuick
import QtQuick.Controls

// The style's push button with its text shown as written. Text only: a button with a symbol
// gives its own content item.
Button {
    id: control

    contentItem: ControlText {
        text: control.text
        font: control.font
        horizontalAlignment: Text.AlignHCenter
        color: control.checked || control.highlighted
               ? control.palette.brightText
               : control.flat && !control.down
                 ? (control.visualFocus ? control.palette.highlight : control.palette.windowText)
                 : control.palette.buttonText
    }
}
