import QtQuick
import Pelfin

// One symbol of the interface, by the name the views use; a glyph of the symbol font.
Text {
    property string name
    property real size: 13

    text: Symbols.glyph(name)
    textFormat: Text.PlainText
    font.family: Symbols.fontFamily
    font.pixelSize: size
    Accessible.ignored: true
}
