import QtQuick
import Pelfin

// The small upper-case caption over an input box. The input is announced by the same words, so
// the caption itself is not.
Text {
    textFormat: Text.PlainText
    font.pixelSize: 10
    font.weight: Font.Medium
    font.capitalization: Font.AllUppercase
    font.letterSpacing: 0.8
    color: Theme.palette.secondaryText
    Accessible.ignored: true
}
