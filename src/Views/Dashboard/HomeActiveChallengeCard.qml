import QtQuick
import QtQuick.Layouts
import Pelfin

// The wider card of a running challenge: its name and description, a progress bar with an
// optional caption, the time left and the coin reward. Its texts wrap whole, however long the
// language words them; the card grows to hold them. A capped challenge colours its bar and
// caption by how close it is to its cap. The values are the roles of the screen object's active
// challenge cards.
Item {
    id: card

    required property string challengeId
    required property string name
    required property string description
    required property double barFraction
    required property int barTone
    required property string caption
    required property int captionTone
    required property string countdown
    required property string coinsText
    required property int coins

    signal tapped()

    objectName: "active-challenge-card"
    implicitWidth: 200
    implicitHeight: column.implicitHeight + 28
    readonly property bool speaksForContent: true

    RaisedCard {
        anchors.fill: parent
        cornerRadius: 14
    }
    ColumnLayout {
        id: column

        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: 14
        spacing: 10

        Symbol {
            name: "flag.checkered"
            size: 18
            color: Theme.palette.brand
        }
        Text {
            objectName: "active-challenge-name"
            Layout.fillWidth: true
            text: card.name
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            font.pixelSize: 11
            font.weight: Font.DemiBold
            color: Theme.palette.text
        }
        Text {
            Layout.fillWidth: true
            text: card.description
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            font.pixelSize: 10
            color: Theme.palette.secondaryText
        }
        ProgressTrack {
            objectName: "active-challenge-bar"
            Layout.fillWidth: true
            fraction: card.barFraction
            tint: HomeTone.color(Theme.palette, card.barTone)
        }
        Text {
            objectName: "active-challenge-caption"
            Layout.fillWidth: true
            visible: text.length > 0
            text: card.caption
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            font.pixelSize: 10
            font.weight: Font.Medium
            color: HomeTone.color(Theme.palette, card.captionTone)
        }
        RowLayout {
            Layout.fillWidth: true
            spacing: 4
            Text {
                objectName: "active-challenge-countdown"
                Layout.fillWidth: true
                text: card.countdown
                textFormat: Text.PlainText
                elide: Text.ElideRight
                font.pixelSize: 10
                font.weight: Font.Medium
                color: Theme.palette.warning
            }
            Symbol {
                name: "bitcoinsign.circle.fill"
                size: 9
                color: Theme.palette.warning
            }
            Text {
                text: card.coinsText
                textFormat: Text.PlainText
                font.pixelSize: 10
                font.weight: Font.Medium
                color: Theme.palette.warning
            }
        }
    }
    HoverHighlight {
        cornerRadius: 14
    }
    TapArea {
        name: SpokenText.list([card.name, card.description, card.caption, card.countdown,
                               qsTr("+%n coins", "", card.coins)])
        onActivated: card.tapped()
    }
}
