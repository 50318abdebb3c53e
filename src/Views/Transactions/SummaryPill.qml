import QtQuick
import QtQuick.Layouts
import Pelfin

// One figure of the month on a raised card: its symbol, its name in capitals and the amount.
RaisedCard {
    id: pill

    property string label
    property double amount: 0
    property string icon
    property color tint: Theme.palette.brand

    cornerRadius: 14
    implicitWidth: row.implicitWidth + 32
    implicitHeight: row.implicitHeight + 24

    RowLayout {
        id: row
        x: 16
        width: pill.width - 32
        anchors.verticalCenter: parent.verticalCenter
        spacing: 10
        Symbol {
            name: pill.icon
            size: 18
            color: pill.tint
        }
        ColumnLayout {
            spacing: 1
            Text {
                text: pill.label.toUpperCase()
                textFormat: Text.PlainText
                // Said with the amount.
                Accessible.ignored: true
                font.pixelSize: 10
                font.weight: Font.Medium
                font.letterSpacing: 0.5
                color: Theme.palette.secondaryText
            }
            Text {
                objectName: "summary-amount"
                text: Formatting.chosen.currency(pill.amount, null, 2)
                textFormat: Text.PlainText
                Accessible.name: qsTr("%1, %2").arg(pill.label).arg(text)
                font.pixelSize: 15
                font.weight: Font.Bold
                font.letterSpacing: -0.3
                color: Theme.palette.text
            }
        }
        Item {
            Layout.fillWidth: true
        }
    }
}
