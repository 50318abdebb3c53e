import QtQuick
import Pelfin

// A card of the insights screen that opens another screen: an icon tile in its tint, a title
// over a line of detail, and a chevron.
Item {
    id: card

    property string title
    property string detail
    property string symbol
    property color tint
    property real tileOpacity: 0.12
    property real chevronSize: 12
    property real chevronOpacity: 1
    property real inset: 16
    property real cornerRadius: 16

    signal activated()

    implicitHeight: surface.implicitHeight
    readonly property bool speaksForContent: true

    RaisedCard {
        id: surface
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: 24
        anchors.rightMargin: 24
        // Placed by anchors, not by nested layouts: those were not always told when the wrapped
        // detail changed height, and the card kept the height of another width. Here the texts'
        // height follows the width they are given at once, and the card's follows theirs.
        implicitHeight: Math.max(tile.height, texts.implicitHeight) + 2 * card.inset
        cornerRadius: card.cornerRadius

        Item {
            anchors.fill: parent
            anchors.margins: card.inset

            Rectangle {
                id: tile
                anchors.left: parent.left
                anchors.verticalCenter: parent.verticalCenter
                width: 44
                height: 44
                radius: 10
                color: Qt.alpha(card.tint, card.tileOpacity)
                Symbol {
                    anchors.centerIn: parent
                    name: card.symbol
                    size: 18
                    color: card.tint
                }
            }
            Column {
                id: texts
                anchors.left: tile.right
                anchors.leftMargin: 16
                anchors.right: chevron.left
                anchors.rightMargin: 16
                anchors.verticalCenter: parent.verticalCenter
                spacing: 3
                Text {
                    objectName: "insight-link-title"
                    width: parent.width
                    text: card.title
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    font.pixelSize: 14
                    font.weight: Font.Bold
                    font.letterSpacing: -0.3
                    color: Theme.palette.text
                }
                Text {
                    objectName: "insight-link-detail"
                    width: parent.width
                    text: card.detail
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    font.pixelSize: 10
                    color: Theme.palette.secondaryText
                }
            }
            Symbol {
                id: chevron
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                name: "chevron.right"
                size: card.chevronSize
                color: Theme.palette.secondaryText
                opacity: card.chevronOpacity
            }
        }
        HoverHighlight {
            anchors.fill: parent
            cornerRadius: card.cornerRadius
        }
        TapArea {
            name: SpokenText.list([card.title, card.detail])
            onActivated: card.activated()
        }
    }
}
