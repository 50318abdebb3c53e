import QtQuick
import QtQuick.Layouts
import Pelfin

// One side of the "Next 30 Days" card: its caption, its total and its first expected items.
ColumnLayout {
    id: column

    required property string caption
    required property string symbol
    required property color tint
    required property real total
    required property KeyedListModel items

    spacing: 8

    RowLayout {
        spacing: 6
        Symbol {
            name: column.symbol
            size: 12
            color: column.tint
        }
        // Said with the total under it.
        Text {
            Accessible.ignored: true
            text: column.caption.toUpperCase()
            textFormat: Text.PlainText
            font.pixelSize: 10
            font.weight: Font.Medium
            font.letterSpacing: 0.6
            color: Theme.palette.secondaryText
        }
    }
    Text {
        objectName: "cash-flow-total"
        text: Formatting.chosen.currency(column.total)
        Accessible.name: SpokenText.list([column.caption, text])
        textFormat: Text.PlainText
        font.pixelSize: 19
        font.weight: Font.Bold
        font.letterSpacing: -0.4
        color: column.tint
    }
    ColumnLayout {
        Layout.fillWidth: true
        spacing: 4
        Repeater {
            model: column.items
            delegate: RowLayout {
                id: item
                required property string label
                required property real amount
                objectName: "cash-flow-item"
                Layout.fillWidth: true
                spacing: 4
                Rectangle {
                    implicitWidth: 4
                    implicitHeight: 4
                    radius: 2
                    color: Qt.alpha(Theme.palette.secondaryText, 0.3)
                }
                Text {
                    Layout.fillWidth: true
                    Layout.rightMargin: 4
                    text: item.label
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    font.pixelSize: 10
                    color: Theme.palette.secondaryText
                }
                Text {
                    text: Formatting.chosen.currency(item.amount)
                    textFormat: Text.PlainText
                    font.pixelSize: 10
                    font.weight: Font.Medium
                    color: Theme.palette.text
                }
            }
        }
    }
}
