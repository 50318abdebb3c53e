import QtQuick

// The text of a control of this module: as written, on one line that ends in an ellipsis when it
// does not fit, centred in the control's height.
Text {
    textFormat: Text.PlainText
    elide: Text.ElideRight
    verticalAlignment: Text.AlignVCenter
}
