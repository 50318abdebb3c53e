import QtQuick
import QtQuick.Layouts
import Pelfin

// A transaction's name as rows show it: at most two lines, the second cut short with an
// ellipsis, and always as tall as the lines it shows, so a row grows rather than squeezing it.
// Read out in full.
Text {
    color: Theme.palette.text
    textFormat: Text.PlainText
    wrapMode: Text.Wrap
    maximumLineCount: 2
    elide: Text.ElideRight
    horizontalAlignment: Text.AlignLeft
    Layout.minimumHeight: implicitHeight
    Layout.maximumHeight: implicitHeight
    Accessible.role: Accessible.StaticText
    Accessible.name: text
}
