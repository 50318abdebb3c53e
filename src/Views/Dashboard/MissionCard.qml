import QtQuick
import QtQuick.Layouts
import Pelfin

// The current spending mission: the category budget to stay under, how much of it is spent,
// how urgent it is (header, glow, bar and status change colour together) and what it pays. The
// values are the roles of the screen object's mission cards.
GameCardFrame {
    id: card

    required property string title
    required property double barFraction
    required property string statusLabel
    required property int statusTone
    required property string xpText
    required property string coinsText
    required property int coins

    readonly property color statusColor: HomeTone.color(Theme.palette, statusTone)

    objectName: "mission-card"
    glowTint: statusColor
    spokenName: SpokenText.list([qsTr("Current Mission"), title, statusLabel, xpText,
                                 qsTr("+%n coins", "", coins)])

    RowLayout {
        spacing: 6
        Symbol {
            objectName: "mission-symbol"
            name: "scope"
            size: 12
            font.weight: Font.DemiBold
            color: card.statusColor
        }
        Text {
            objectName: "mission-header"
            text: qsTr("Current Mission")
            textFormat: Text.PlainText
            font.pixelSize: 10
            font.weight: Font.DemiBold
            font.capitalization: Font.AllUppercase
            font.letterSpacing: 0.6
            color: card.statusColor
        }
    }
    Text {
        objectName: "mission-title"
        Layout.fillWidth: true
        text: card.title
        textFormat: Text.PlainText
        wrapMode: Text.WordWrap
        font.pixelSize: 16
        font.weight: Font.Bold
        font.letterSpacing: -0.3
        color: Theme.palette.text
    }
    Item {
        Layout.fillWidth: true
        implicitHeight: 8

        Rectangle {
            anchors.fill: parent
            radius: 5
            color: Theme.palette.fieldBorder
        }
        Rectangle {
            objectName: "mission-bar"
            width: parent.width * card.barFraction
            height: parent.height
            radius: 5
            color: card.statusColor
        }
    }
    RowLayout {
        Layout.fillWidth: true
        Text {
            objectName: "mission-status"
            text: card.statusLabel
            textFormat: Text.PlainText
            font.pixelSize: 10
            font.weight: Font.Medium
            color: card.statusColor
        }
        Item {
            Layout.fillWidth: true
        }
        RowLayout {
            spacing: 6
            RowLayout {
                spacing: 3
                Symbol {
                    name: "star.fill"
                    size: 10
                    color: Theme.palette.indigo
                }
                Text {
                    text: card.xpText
                    textFormat: Text.PlainText
                    font.pixelSize: 10
                    font.weight: Font.Medium
                    color: Theme.palette.indigo
                }
            }
            RowLayout {
                spacing: 3
                Symbol {
                    name: "bitcoinsign.circle.fill"
                    size: 10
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
    }
}
