import QtQuick
import QtQuick.Layouts
import Pelfin

// One passkey of the list: its symbol, its name as the user gave it and the line of its dates,
// read together by assistive technology.
RowLayout {
    id: row

    required property string name
    required property string detailLine
    required property string systemImage

    spacing: 12
    Accessible.role: Accessible.ListItem
    Accessible.name: name + ". " + detailLine

    Symbol {
        name: row.systemImage
        size: 17
        color: Theme.palette.brand
        horizontalAlignment: Text.AlignHCenter
        Accessible.ignored: true
        Layout.preferredWidth: 24
    }
    ColumnLayout {
        spacing: 2
        Layout.fillWidth: true
        Layout.topMargin: 2
        Layout.bottomMargin: 2

        Text {
            objectName: "passkey-row-name"
            Layout.fillWidth: true
            text: row.name
            textFormat: Text.PlainText
            elide: Text.ElideRight
            font.pixelSize: 13
            font.weight: Font.Medium
            color: Theme.palette.text
            Accessible.ignored: true
        }
        Text {
            objectName: "passkey-row-detail"
            Layout.fillWidth: true
            text: row.detailLine
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font.pixelSize: 10
            color: Theme.palette.secondaryText
            Accessible.ignored: true
        }
    }
}
