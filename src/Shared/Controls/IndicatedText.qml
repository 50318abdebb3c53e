import QtQuick
import QtQuick.Templates as T

// The text beside the indicator of a check box, radio button or switch, in the style's place and
// colour for it.
ControlText {
    required property T.AbstractButton button

    leftPadding: button.indicator && !button.mirrored ? button.indicator.width + button.spacing : 0
    rightPadding: button.indicator && button.mirrored ? button.indicator.width + button.spacing : 0
    text: button.text
    font: button.font
    color: button.palette.windowText
}
