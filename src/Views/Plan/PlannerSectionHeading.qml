import QtQuick
import QtQuick.Layouts
import Pelfin

// A planner card's heading: the section's accent bar and its title.
RowLayout {
    id: heading

    property string title
    property color accent

    spacing: 8

    Rectangle {
        implicitWidth: 3
        implicitHeight: 18
        radius: 2
        color: heading.accent
    }
    Text {
        text: heading.title
        textFormat: Text.PlainText
        font.pixelSize: 15
        font.bold: true
        font.letterSpacing: -0.3
        color: Theme.palette.text
        Accessible.role: Accessible.Heading
    }
}
