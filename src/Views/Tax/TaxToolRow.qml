import QtQuick
import QtQuick.Layouts
import Pelfin

// A tax-time tool's link: its title over a subtitle, and a chevron at the end. A reader hears it
// as a link named by the title, the subtitle as its description; `activated` opens the tool.
LinkStop {
    id: row

    property string title
    property string subtitle

    name: title
    ringRadius: background.radius
    implicitWidth: content.implicitWidth + 2 * content.anchors.margins
    implicitHeight: content.implicitHeight + 2 * content.anchors.margins
    Accessible.description: subtitle

    Rectangle {
        id: background

        anchors.fill: parent
        radius: 14
        antialiasing: true
        color: Theme.palette.fieldFill
    }
    RowLayout {
        id: content

        anchors.fill: parent
        anchors.margins: 16
        spacing: 12

        // Heard as the link's name and description, not again as texts of their own.
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 3
            Text {
                Layout.fillWidth: true
                text: row.title
                textFormat: Text.PlainText
                Accessible.ignored: true
                wrapMode: Text.Wrap
                font.pixelSize: 13
                font.weight: Font.DemiBold
                color: Theme.palette.text
            }
            Text {
                Layout.fillWidth: true
                text: row.subtitle
                textFormat: Text.PlainText
                Accessible.ignored: true
                wrapMode: Text.Wrap
                font.pixelSize: 10
                color: Theme.palette.secondaryText
            }
        }
        Symbol {
            name: "chevron.right"
            size: 12
            font.weight: Font.DemiBold
            color: Theme.palette.secondaryText
        }
    }
}
