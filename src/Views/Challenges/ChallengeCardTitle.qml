import QtQuick
import QtQuick.Layouts
import Pelfin

// A challenge card's name over its description, the description cut after two lines.
ColumnLayout {
    id: cardTitle

    property string title
    property string details

    Layout.fillWidth: true
    spacing: 4

    Text {
        Layout.fillWidth: true
        text: cardTitle.title
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        font.pixelSize: 14
        font.weight: Font.DemiBold
        color: Theme.palette.text
    }
    Text {
        Layout.fillWidth: true
        text: cardTitle.details
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        maximumLineCount: 2
        elide: Text.ElideRight
        font.pixelSize: 11
        color: Theme.palette.secondaryText
    }
}
