import QtQuick
import Pelfin

// The header of a settings section: its title in small capitals, spaced out, in the secondary
// colour.
Text {
    textFormat: Text.PlainText
    font.pixelSize: 10
    font.weight: Font.DemiBold
    font.letterSpacing: 0.8
    font.capitalization: Font.AllUppercase
    color: Theme.palette.secondaryText
    Accessible.role: Accessible.Heading
}
