import QtQuick
import QtQuick.Layouts
import Pelfin

// One recurring bill in the home screen's list: the merchant, the next charge's day and the
// usual amount.
Item {
    id: row

    required property string merchantName
    required property double amount
    required property bool hasAmount
    required property string nextExpected

    objectName: "recurring-row"
    implicitHeight: content.implicitHeight + 24

    RowLayout {
        id: content
        anchors.fill: parent
        anchors.leftMargin: 16
        anchors.rightMargin: 16
        spacing: 12

        Rectangle {
            implicitWidth: 30
            implicitHeight: 30
            radius: 15
            color: Theme.palette.fieldFill
            Symbol {
                anchors.centerIn: parent
                name: "arrow.triangle.2.circlepath"
                size: 13
                color: Theme.palette.secondaryText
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
                elide: Text.ElideRight
                font.pixelSize: 13
                font.weight: Font.Medium
                color: Theme.palette.text
            }
            Text {
                visible: row.nextExpected.length > 0
                text: Formatting.chosen.serverDate(row.nextExpected)
                textFormat: Text.PlainText
                font.pixelSize: 10
                color: Theme.palette.secondaryText
            }
        }
        Text {
            visible: row.hasAmount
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
