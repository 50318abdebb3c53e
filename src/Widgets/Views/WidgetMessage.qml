import QtQuick
import QtQuick.Layouts

// A state message: the symbol at the top, the title and the message at the bottom.
ColumnLayout {
    id: message

    required property var face
    required property var palette
    required property string symbolFont

    spacing: 6

    Text {
        objectName: "widget-message-symbol"
        text: message.face.glyph
        textFormat: Text.PlainText
        font.family: message.symbolFont
        font.pixelSize: 20
        color: message.palette.brand
        Accessible.ignored: true
    }
    Item { Layout.fillHeight: true }
    Text {
        objectName: "widget-message-title"
        Layout.fillWidth: true
        text: message.face.title
        textFormat: Text.PlainText
        font.pixelSize: 15
        font.weight: Font.DemiBold
        color: message.palette.text
        wrapMode: Text.WordWrap
        maximumLineCount: 2
        elide: Text.ElideRight
    }
    Text {
        objectName: "widget-message-text"
        Layout.fillWidth: true
        text: message.face.message
        textFormat: Text.PlainText
        wrapMode: Text.WordWrap
        font.pixelSize: 12
        color: message.palette.secondaryText
    }
}
