import QtQuick
import QtQuick.Layouts
import Pelfin

// One suggestion in a grid of tiles: an icon badge at the top, and the title, a short detail
// and a call to action at the bottom of the card. The texts arrive in the user's language. A
// caller makes the tile clickable by wrapping it in a button of its own.
PaneTile {
    id: tile

    property string icon: "lightbulb.fill"
    property color iconColor: Theme.palette.brand
    property string title
    property string detail
    property string action
    property color actionColor: Theme.palette.brand

    Accessible.role: Accessible.StaticText
    // Array.of: the QML tools of Qt 6.4 give a list literal no array methods.
    Accessible.name: Array.of(title, detail, action).filter(text => text.length > 0).join(", ")

    Rectangle {
        implicitWidth: 34
        implicitHeight: 34
        radius: 17
        color: Theme.palette.fieldBorder

        Symbol {
            anchors.centerIn: parent
            name: tile.icon
            size: 14
            color: tile.iconColor
        }
    }
    Item {
        Layout.fillHeight: true
        Layout.minimumHeight: 4
    }
    Text {
        objectName: "suggestion-tile-title"
        Layout.fillWidth: true
        text: tile.title
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        maximumLineCount: 2
        elide: Text.ElideRight
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: Math.floor(13 * 0.7)
        font.pixelSize: 13
        font.weight: Font.DemiBold
        color: Theme.palette.text
        Accessible.ignored: true
    }
    Text {
        objectName: "suggestion-tile-detail"
        Layout.fillWidth: true
        text: tile.detail
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        maximumLineCount: 2
        elide: Text.ElideRight
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: Math.floor(10 * 0.7)
        font.pixelSize: 10
        color: Theme.palette.secondaryText
        Accessible.ignored: true
    }
    Text {
        objectName: "suggestion-tile-action"
        Layout.fillWidth: true
        text: tile.action
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        font.pixelSize: 11
        font.weight: Font.DemiBold
        color: tile.actionColor
        Accessible.ignored: true
    }
}
