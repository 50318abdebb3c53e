import QtQuick
import QtQuick.Layouts
import Pelfin

// The card layout of the coin store's offers: a symbol on a disc, a title, a description and
// an optional third line, then a capsule while the offer is active or else its price button,
// disabled while the balance is below the price.
RaisedCard {
    id: card

    property string symbol
    property color symbolColor
    property color discColor
    property string title
    property string description
    // None when empty.
    property string line
    property color lineColor: Theme.palette.secondaryText
    property bool lineEmphasised: false
    property int cost: 0
    property int balance: 0
    // The offer is active while this is not empty.
    property string activeLabel

    signal priceClicked()

    readonly property bool active: activeLabel.length > 0
    readonly property bool affordable: balance >= cost

    implicitHeight: layout.implicitHeight + 32
    cornerRadius: 16

    RowLayout {
        id: layout

        x: 16
        y: 16
        width: card.width - 32
        spacing: 14

        Rectangle {
            Layout.preferredWidth: 48
            Layout.preferredHeight: 48
            radius: 24
            color: card.discColor

            Symbol {
                anchors.centerIn: parent
                name: card.symbol
                size: 20
                color: card.symbolColor
            }
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 3

            Text {
                Layout.fillWidth: true
                text: card.title
                textFormat: Text.PlainText
                elide: Text.ElideRight
                font.pixelSize: 13
                font.weight: Font.DemiBold
                color: Theme.palette.text
            }
            Text {
                Layout.fillWidth: true
                text: card.description
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                maximumLineCount: 2
                elide: Text.ElideRight
                font.pixelSize: 11
                color: Theme.palette.secondaryText
            }
            Text {
                objectName: "store-card-line"
                Layout.fillWidth: true
                visible: card.line.length > 0
                text: card.line
                textFormat: Text.PlainText
                font.pixelSize: 10
                font.weight: card.lineEmphasised ? Font.Medium : Font.Normal
                color: card.lineColor
            }
        }
        Capsule {
            objectName: "store-card-active"
            visible: card.active
            tint: Theme.palette.orange
            text: card.activeLabel
            fillOpacity: 0.1
            horizontalInset: 10
            verticalInset: 5
        }
        PriceButton {
            objectName: "store-card-price"
            visible: !card.active
            offer: card.title
            cost: card.cost
            affordable: card.affordable
            onClicked: card.priceClicked()
        }
    }
    Rectangle {
        anchors.fill: parent
        radius: 16
        color: "transparent"
        border.width: 1
        border.color: card.active ? Qt.alpha(Theme.palette.orange, 0.5) : "transparent"
    }
}
