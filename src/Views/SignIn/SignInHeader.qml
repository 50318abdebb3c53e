import QtQuick
import QtQuick.Layouts
import Pelfin

// The title of a pushed sign-in screen, with an optional line under it.
ColumnLayout {
    id: header

    property string title
    property string subtitle
    // The title, which may take the keyboard for its screen.
    readonly property Item titleItem: titleText

    spacing: 8

    Text {
        id: titleText

        objectName: "sign-in-title"
        Layout.fillWidth: true
        text: header.title
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        font.pixelSize: 31
        font.weight: Font.ExtraBold
        font.letterSpacing: -0.8
        color: Theme.palette.text
        Accessible.role: Accessible.Heading
        Accessible.name: text
    }
    Text {
        objectName: "sign-in-subtitle"
        Layout.fillWidth: true
        visible: header.subtitle.length > 0
        text: header.subtitle
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        font.pixelSize: 14
        color: Theme.palette.secondaryText
    }
}
