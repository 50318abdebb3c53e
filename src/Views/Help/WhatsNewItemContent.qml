import QtQuick
import Pelfin

// The body of one what's-new item: its date, its title and its text, at their full height.
Column {
    id: content

    required property var entry

    spacing: 12

    Text {
        objectName: "whats-new-content-date"
        width: parent.width
        // The line keeps its height when the service's date does not read.
        height: Math.max(implicitHeight, dateMetrics.height)
        text: Formatting.chosen.fullDate(content.entry.publishedDate)
        textFormat: Text.PlainText
        font.pixelSize: 11
        font.weight: Font.Medium
        color: Theme.palette.secondaryText

        FontMetrics {
            id: dateMetrics
            font.pixelSize: 11
        }
    }
    Text {
        objectName: "whats-new-content-title"
        width: parent.width
        text: content.entry.title
        textFormat: Text.PlainText
        font.pixelSize: 21
        font.bold: true
        color: Theme.palette.text
        wrapMode: Text.WordWrap
    }
    Text {
        objectName: "whats-new-content-body"
        width: parent.width
        text: content.entry.body
        textFormat: Text.PlainText
        font.pixelSize: 14
        lineHeight: 1 + 4 / 14
        color: Theme.palette.text
        wrapMode: Text.WordWrap
    }
}
