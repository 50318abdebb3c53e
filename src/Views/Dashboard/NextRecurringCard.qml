import QtQuick
import QtQuick.Layouts
import Pelfin

// The recurring bill due next, above the home screen's list of bills.
RaisedCard {
    id: card

    required property string merchantName
    required property double amount
    required property bool hasAmount
    required property string nextExpected

    objectName: "next-recurring-card"
    implicitHeight: content.implicitHeight + 32
    cornerRadius: 16

    RowLayout {
        id: content
        anchors.fill: parent
        anchors.margins: 16
        spacing: 12

        Symbol {
            name: "calendar"
            size: 20
            color: Theme.palette.brand
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2
            Text {
                text: qsTr("Next bill")
                textFormat: Text.PlainText
                font.pixelSize: 10
                font.weight: Font.DemiBold
                color: Theme.palette.secondaryText
            }
            Text {
                objectName: "next-recurring-name"
                Layout.fillWidth: true
                text: card.merchantName
                textFormat: Text.PlainText
                elide: Text.ElideRight
                font.pixelSize: 14
                font.weight: Font.DemiBold
                color: Theme.palette.text
            }
            Text {
                objectName: "next-recurring-date"
                text: Formatting.chosen.serverDate(card.nextExpected)
                textFormat: Text.PlainText
                font.pixelSize: 11
                color: Theme.palette.secondaryText
            }
        }
        Text {
            visible: card.hasAmount
            text: Formatting.chosen.currency(card.amount)
            textFormat: Text.PlainText
            font.pixelSize: 15
            font.weight: Font.Bold
            color: Theme.palette.text
        }
    }
    HoverHighlight {
        anchors.fill: parent
        cornerRadius: 16
    }
}
