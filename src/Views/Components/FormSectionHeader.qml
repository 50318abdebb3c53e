import QtQuick
import Pelfin

// The heading over a section of a form (a budget's, a goal's, a shared budget's): small
// upper-case letters, so that every form of the application reads the same. A screen reader
// hears it as a heading, with the words as written.
Text {
    textFormat: Text.PlainText
    font.pixelSize: 11
    font.weight: Font.DemiBold
    font.letterSpacing: 0.6
    font.capitalization: Font.AllUppercase
    color: Theme.palette.secondaryText
    Accessible.role: Accessible.Heading
}
