pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Pelfin

// A challenge the user has joined: its name and description, its status, its progress when
// there is any to show, the time left and its rewards.
RaisedCard {
    id: joined

    required property string challengeId
    required property string name
    required property string challengeDescription
    required property string statusLabel
    required property int statusTint
    required property string progressText
    required property real progressFraction
    required property int progressTint
    required property string countdown
    required property bool countdownUrgent
    required property real xpReward
    required property real coinReward

    signal detailRequested()

    function tintColor(tint: int): color {
        switch (tint) {
        case ChallengeCardTint.Accent:
            return Theme.palette.indigo;
        case ChallengeCardTint.Green:
            return Theme.palette.brand;
        case ChallengeCardTint.Orange:
            return Theme.palette.orange;
        case ChallengeCardTint.Red:
            return Theme.palette.systemRed;
        }
        return Qt.alpha(Theme.palette.indigo, 0.7);
    }

    objectName: "challenges-joined-" + challengeId
    x: 24
    width: parent ? parent.width - 48 : 0
    height: joinedColumn.implicitHeight + 32
    cornerRadius: 16
    readonly property bool speaksForContent: true

    TapArea {
        name: SpokenText.list([joined.name, joined.challengeDescription, joined.statusLabel,
                               joined.progressText, joined.countdown,
                               qsTr("+%1 XP").arg(joined.xpReward),
                               qsTr("+%n coins", "", joined.coinReward)])
        onActivated: joined.detailRequested()
    }

    ColumnLayout {
        id: joinedColumn

        x: 16
        y: 16
        width: parent.width - 32
        spacing: 12

        RowLayout {
            Layout.fillWidth: true

            ChallengeCardTitle {
                title: joined.name
                details: joined.challengeDescription
            }
            ChallengeChip {
                objectName: "challenges-status"
                Layout.alignment: Qt.AlignTop
                text: joined.statusLabel
                tint: joined.tintColor(joined.statusTint)
                fill: Qt.alpha(joined.tintColor(joined.statusTint), 0.1)
            }
        }
        ColumnLayout {
            Layout.fillWidth: true
            visible: joined.progressText.length > 0
            spacing: 4

            ProgressTrack {
                objectName: "challenges-progress"
                Layout.fillWidth: true
                fraction: joined.progressFraction
                tint: joined.tintColor(joined.progressTint)
                spokenProgress: joined.progressText
            }
            // The bar says it.
            Text {
                Accessible.ignored: true
                text: joined.progressText
                textFormat: Text.PlainText
                font.pixelSize: 10
                font.weight: Font.Medium
                color: Theme.palette.secondaryText
            }
        }
        RowLayout {
            Layout.fillWidth: true
            spacing: 8

            ChallengeChip {
                objectName: "challenges-countdown"
                symbol: "clock"
                text: joined.countdown
                tint: joined.countdownUrgent ? Theme.palette.danger : Theme.palette.secondaryText
                fill: Qt.alpha(tint, 0.1)
            }
            Item {
                Layout.fillWidth: true
            }
            ChallengeChip {
                symbol: "star.fill"
                text: qsTr("+%1 XP").arg(joined.xpReward)
                tint: Theme.palette.indigo
                fill: "transparent"
            }
            ChallengeChip {
                symbol: "bitcoinsign.circle.fill"
                text: qsTr("+%1").arg(joined.coinReward)
                tint: Theme.palette.warning
                fill: "transparent"
            }
        }
    }
}
