import QtQuick
import QtQuick.Layouts
import Pelfin

// One recurring bill in the home screen's list: its status, name, how often it recurs and its
// usual amount.
Item {
    id: row

    required property string merchantName
    required property double amount
    required property string frequencyLabel
    required property bool confirmed
    readonly property color tint: row.confirmed ? Theme.palette.brand : Theme.palette.warning

    objectName: "recurring-row"
    readonly property bool speaksForContent: true
    // What opens the row speaks for it.
    readonly property string spokenName: SpokenText.list([merchantName, frequencyLabel,
                                                          Formatting.chosen.currency(amount)])
    implicitHeight: content.implicitHeight + 28

    RowLayout {
        id: content
        anchors.fill: parent
        anchors.leftMargin: 16
        anchors.rightMargin: 16
        spacing: 14

        Rectangle {
            implicitWidth: 38
            implicitHeight: 38
            radius: 19
            color: Qt.alpha(row.tint, 0.1)
            Symbol {
                objectName: "recurring-row-symbol"
                anchors.centerIn: parent
                name: row.confirmed ? "checkmark.circle.fill" : "repeat"
                size: 15
                color: row.tint
            }
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2
            Text {
                objectName: "recurring-row-name"
                Layout.fillWidth: true
                text: row.merchantName
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                maximumLineCount: 2
                elide: Text.ElideRight
                font.pixelSize: 13
                font.weight: Font.Medium
                color: Theme.palette.text
            }
            Text {
                objectName: "recurring-row-frequency"
                text: row.frequencyLabel
                textFormat: Text.PlainText
                font.pixelSize: 10
                color: Theme.palette.secondaryText
            }
        }
        Text {
            objectName: "recurring-row-amount"
            text: Formatting.chosen.currency(row.amount)
            textFormat: Text.PlainText
            font.pixelSize: 13
            font.weight: Font.DemiBold
            color: Theme.palette.text
        }
    }
    HoverHighlight {
        anchors.fill: parent
    }
}
