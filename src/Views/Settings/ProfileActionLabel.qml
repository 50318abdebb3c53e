import QtQuick
import QtQuick.Layouts
import Pelfin

// A settings or action row's label: its symbol, then its title.
RowLayout {
    id: label

    property string icon
    property string title
    property color color: Theme.palette.text
    property int weight: Font.Normal

    spacing: 8

    Symbol {
        Layout.topMargin: 2
        Layout.bottomMargin: 2
        Layout.preferredWidth: 18
        name: label.icon
        size: 13
        color: label.color
    }
    Text {
        Layout.fillWidth: true
        text: label.title
        textFormat: Text.PlainText
        elide: Text.ElideRight
        font.pixelSize: 13
        font.weight: label.weight
        color: label.color
    }
}
