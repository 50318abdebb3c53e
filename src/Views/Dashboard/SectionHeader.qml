import QtQuick
import QtQuick.Layouts
import Pelfin

// The title above a home section, with the number of its items in a pill when a count is given
// (0 included). The title arrives in the user's language.
RowLayout {
    id: header

    property string title
    // A whole number, or undefined for no pill.
    property var count: undefined

    spacing: 8

    Text {
        objectName: "section-header-title"
        text: header.title
        textFormat: Text.PlainText
        font.pixelSize: 16
        font.weight: Font.Bold
        font.letterSpacing: -0.3
        color: Theme.palette.text
        Accessible.role: Accessible.Heading
        Accessible.name: text
    }
    Rectangle {
        objectName: "section-header-count"
        visible: header.count !== undefined
        implicitWidth: countText.implicitWidth + 14
        implicitHeight: countText.implicitHeight + 4
        radius: height / 2
        color: Theme.palette.fieldFill

        Text {
            id: countText
            anchors.centerIn: parent
            text: header.count ?? ""
            textFormat: Text.PlainText
            font.pixelSize: 10
            font.weight: Font.Medium
            color: Theme.palette.secondaryText
        }
    }
    Item {
        Layout.fillWidth: true
    }
}
