import QtQuick
import Pelfin

// A home section that has not been built yet: a card with its title in the place the section
// takes, and nothing that could be mistaken for its content.
RaisedCard {
    id: card

    property string title

    objectName: "stand-in-card"
    implicitHeight: 72
    cornerRadius: 16

    Text {
        objectName: "stand-in-card-title"
        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
        anchors.leftMargin: 16
        text: card.title
        textFormat: Text.PlainText
        font.pixelSize: 15
        font.weight: Font.DemiBold
        color: Theme.palette.secondaryText
    }
}
