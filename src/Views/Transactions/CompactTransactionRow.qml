import QtQuick
import QtQuick.Layouts
import Pelfin

// One transaction in a day or category section: its name with the shared-budget mark, its day,
// and the amount with its sign, green when it adds.
Item {
    id: row

    required property string name
    required property bool hasName
    required property string date
    required property string sign
    required property double magnitude
    required property var transaction

    implicitWidth: content.implicitWidth + 28
    implicitHeight: content.implicitHeight + 20

    HoverHighlight {
        anchors.fill: parent
    }
    RowLayout {
        id: content
        anchors.fill: parent
        anchors.leftMargin: 14
        anchors.rightMargin: 14
        anchors.topMargin: 10
        anchors.bottomMargin: 10
        spacing: 12

        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2
            MarkedTransactionName {
                objectName: "transaction-name"
                Layout.fillWidth: true
                name: row.hasName ? row.name : qsTr("Transaction")
                transaction: row.transaction
                font.pixelSize: 12
                font.weight: Font.Medium
                wrapMode: Text.Wrap
                maximumLineCount: 2
                elide: Text.ElideRight
            }
            TransactionTagsLine {
                transaction: row.transaction
            }
            Text {
                visible: row.date.length > 0
                text: row.date
                textFormat: Text.PlainText
                font.pixelSize: 10
                color: Theme.palette.secondaryText
            }
        }
        Text {
            objectName: "transaction-amount"
            text: row.sign + Formatting.chosen.currency(row.magnitude, null, 2)
            textFormat: Text.PlainText
            font.pixelSize: 12
            font.weight: Font.DemiBold
            color: row.sign === "+" ? Theme.palette.brand : Theme.palette.text
        }
    }
}
