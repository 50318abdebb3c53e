import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Pelfin

// The label of a tax-time tool link: its title over a subtitle, and a chevron at the end.
AbstractButton {
    id: row

    property string title
    property string subtitle

    padding: 16
    Accessible.role: Accessible.Link
    Accessible.name: title
    Accessible.description: subtitle

    background: Rectangle {
        radius: 14
        antialiasing: true
        color: Theme.palette.fieldFill

        FocusRing {
            shown: row.visualFocus
            cornerRadius: parent.radius
        }
    }
    contentItem: RowLayout {
        spacing: 12

        ColumnLayout {
            Layout.fillWidth: true
            spacing: 3
            Text {
                Layout.fillWidth: true
                text: row.title
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font.pixelSize: 13
                font.weight: Font.DemiBold
                color: Theme.palette.text
            }
            Text {
                Layout.fillWidth: true
                text: row.subtitle
                textFormat: Text.PlainText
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
