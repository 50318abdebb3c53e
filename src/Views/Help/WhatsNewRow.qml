import QtQuick
import QtQuick.Controls
import Pelfin

// One item of the what's-new list: its title, two lines of its body and its date.
ItemDelegate {
    id: row

    required property var entry

    padding: 12
    topPadding: 6 + 8
    bottomPadding: 6 + 8
    Accessible.name: entry.title

    background: Rectangle {
        color: Theme.palette.fieldFill
        border.color: Theme.palette.fieldBorder
        opacity: row.down ? 0.7 : 1
    }
    contentItem: Column {
        spacing: 4

        Text {
            objectName: "whats-new-row-title"
            width: parent.width
            text: row.entry.title
            textFormat: Text.PlainText
            font.pixelSize: 13
            font.weight: Font.DemiBold
            color: Theme.palette.text
            elide: Text.ElideRight
        }
        Text {
            objectName: "whats-new-row-body"
            width: parent.width
            text: row.entry.body
            textFormat: Text.PlainText
            font.pixelSize: 11
            color: Theme.palette.secondaryText
            wrapMode: Text.WordWrap
            maximumLineCount: 2
            elide: Text.ElideRight
        }
        Text {
            objectName: "whats-new-row-date"
            width: parent.width
            // The line keeps its height when the service's date does not read.
            readonly property FontMetrics metrics: FontMetrics {
                font.pixelSize: 10
            }

            height: Math.max(implicitHeight, metrics.height)
            text: Formatting.chosen.fullDate(row.entry.publishedDate)
            textFormat: Text.PlainText
            font.pixelSize: 10
            color: Theme.palette.secondaryText
            opacity: 0.7
        }
    }
}
