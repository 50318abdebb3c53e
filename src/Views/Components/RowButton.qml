import QtQuick
import QtQuick.Controls
import Pelfin

// A row of a list or a settings form that a click (or Space once Tab is on it) acts on: its text
// at the leading edge, on a soft rounded fill while the pointer is over it, a deeper one while
// pressed, and the focus ring inside its edges, as lists clip. A row with more to show gives its
// own content item.
Button {
    id: row

    horizontalPadding: 8
    verticalPadding: 6
    font.pixelSize: 13
    Accessible.name: text

    background: Rectangle {
        radius: 6
        color: row.down ? Theme.palette.fieldBorder
                        : row.hovered && row.enabled ? Theme.palette.fieldFill : "transparent"

        FocusRing {
            shown: row.visualFocus
            cornerRadius: parent.radius
            outset: 0
        }
    }
    contentItem: Text {
        text: row.text
        textFormat: Text.PlainText
        font: row.font
        color: Theme.palette.text
        opacity: row.enabled ? 1 : 0.4
        horizontalAlignment: Text.AlignLeft
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }
}
