import QtQuick
import QtQuick.Layouts
import Pelfin

// A challenge the user can still join: its kind, name, length and rewards, and a button that
// joins at once, busy while the join runs. A click elsewhere on the card opens its detail.
RaisedCard {
    id: card

    required property string name
    required property bool isEnrolling
    required property string symbolName
    required property int tint
    required property int durationDays
    required property int xpReward
    required property int coinReward
    readonly property color kindColor: HomeTone.color(Theme.palette, card.tint)

    signal joinRequested()
    signal detailRequested()

    objectName: "joinable-challenge-card"
    implicitWidth: 150
    implicitHeight: column.implicitHeight + 28
    cornerRadius: 14
    readonly property bool speaksForContent: true

    TapArea {
        name: SpokenText.list([card.name, lengthLabel.text, qsTr("+%1 XP").arg(card.xpReward),
                               qsTr("+%n coins", "", card.coinReward)])
        onActivated: card.detailRequested()
    }
    ColumnLayout {
        id: column
        anchors.fill: parent
        anchors.margins: 14
        spacing: 10

        Symbol {
            objectName: "joinable-challenge-symbol"
            name: card.symbolName
            size: 22
            color: card.kindColor
        }
        Text {
            objectName: "joinable-challenge-name"
            Layout.fillWidth: true
            text: card.name
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
            font.pixelSize: 11
            font.weight: Font.DemiBold
            color: Theme.palette.text
        }
        Text {
            id: lengthLabel
            objectName: "joinable-challenge-length"
            text: qsTr("%1d challenge").arg(card.durationDays)
            textFormat: Text.PlainText
            font.pixelSize: 10
            color: Theme.palette.secondaryText
        }
        RowLayout {
            spacing: 8
            Repeater {
                model: [
                    { symbol: "star.fill", amount: card.xpReward, tint: Theme.palette.indigo },
                    { symbol: "bitcoinsign.circle.fill", amount: card.coinReward,
                      tint: Theme.palette.warning }
                ]
                delegate: RowLayout {
                    id: reward
                    required property var modelData
                    spacing: 3
                    Symbol {
                        name: reward.modelData.symbol
                        size: 9
                        color: reward.modelData.tint
                    }
                    Text {
                        objectName: "joinable-challenge-reward"
                        text: "+" + reward.modelData.amount
                        textFormat: Text.PlainText
                        font.pixelSize: 10
                        font.weight: Font.Medium
                        color: reward.modelData.tint
                    }
                }
            }
        }
        Item {
            Layout.fillHeight: true
        }
        FilledButton {
            objectName: "joinable-challenge-join"
            Layout.fillWidth: true
            text: qsTr("Join")
            Accessible.name: SpokenText.list([text, card.name])
            tint: Theme.palette.indigo
            labelColor: Theme.palette.surface
            busy: card.isEnrolling
            enabled: !card.isEnrolling
            topPadding: 6
            bottomPadding: 6
            font.pixelSize: 10
            onClicked: card.joinRequested()
        }
    }
}
