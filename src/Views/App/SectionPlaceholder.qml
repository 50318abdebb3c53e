import QtQuick
import Pelfin

// What a section of the main window shows while it has no screen of its own: its title, and
// nothing that could be mistaken for content.
Item {
    id: placeholder

    required property string title

    objectName: "section-placeholder"

    Text {
        objectName: "section-placeholder-title"
        anchors.centerIn: parent
        width: Math.min(implicitWidth, parent.width - 48)
        text: placeholder.title
        textFormat: Text.PlainText
        elide: Text.ElideRight
        font.pixelSize: 22
        font.weight: Font.DemiBold
        color: Theme.palette.secondaryText
        Accessible.role: Accessible.Heading
        Accessible.name: text
    }
}
