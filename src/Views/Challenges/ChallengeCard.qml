pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Pelfin

// A challenge the user can start: its name and description, its length, its rewards and a
// "Start" button.
RaisedCard {
    id: joinable

    required property string challengeId
    required property string name
    required property string challengeDescription
    required property real durationDays
    required property real xpReward
    required property real coinReward

    // Every press asks: whether it joins is the caller's decision.
    signal enrollRequested()
    // A click on the card away from its button.
    signal detailRequested()

    objectName: "challenges-joinable-" + challengeId
    x: 24
    width: parent ? parent.width - 48 : 0
    height: joinableColumn.implicitHeight + 32
    cornerRadius: 16
    readonly property bool speaksForContent: true

    TapArea {
        name: SpokenText.list([joinable.name, joinable.challengeDescription,
                               qsTr("%n days", "", joinable.durationDays),
                               "+" + joinable.xpReward + " XP",
                               qsTr("+%n coins", "", joinable.coinReward)])
        onActivated: joinable.detailRequested()
    }

    ColumnLayout {
        id: joinableColumn

        x: 16
        y: 16
        width: parent.width - 32
        spacing: 12

        RowLayout {
            Layout.fillWidth: true

            ChallengeCardTitle {
                title: joinable.name
                details: joinable.challengeDescription
            }
            ChallengeChip {
                Layout.alignment: Qt.AlignTop
                text: qsTr("%1d").arg(joinable.durationDays)
            }
        }
        RowLayout {
            Layout.fillWidth: true
            spacing: 8

            // The XP figure reads the same in every language.
            ChallengeChip {
                symbol: "star.fill"
                text: "+" + joinable.xpReward + " XP"
                tint: Theme.palette.indigo
                fill: Qt.alpha(Theme.palette.indigo, 0.1)
            }
            ChallengeChip {
                symbol: "bitcoinsign.circle.fill"
                text: qsTr("+%n coins", "", joinable.coinReward)
                tint: Theme.palette.warning
                fill: Qt.alpha(Theme.palette.warning, 0.1)
            }
            Item {
                Layout.fillWidth: true
            }
            FilledButton {
                objectName: "challenges-start"
                text: qsTr("Start")
                Accessible.name: SpokenText.list([text, joinable.name])
                tint: Theme.palette.indigo
                labelColor: Theme.palette.surface
                font.pixelSize: 11
                leftPadding: 14
                rightPadding: 14
                topPadding: 6
                bottomPadding: 6
                onClicked: joinable.enrollRequested()
            }
        }
    }
}
