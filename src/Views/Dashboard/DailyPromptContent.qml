pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Pelfin

// The prompt that the day's challenges are ready: the cards in a row, each closing the prompt
// before its own action, and a button that closes it.
ColumnLayout {
    id: prompt

    required property DashboardScreen dashboard

    objectName: "daily-prompt"
    spacing: 20
    // As tall as the title, the cards and the button: a sheet of its own height, not the
    // largest one.
    Sheet.fittedHeight: implicitHeight

    // No grabber above the title: a desktop sheet is not dragged down to close.
    Text {
        objectName: "daily-prompt-title"
        Layout.fillWidth: true
        Layout.topMargin: 24
        Layout.leftMargin: 24
        Layout.rightMargin: 24
        text: qsTr("Your daily challenges are ready")
        Accessible.role: Accessible.Heading
        Sheet.title: text
        textFormat: Text.PlainText
        wrapMode: Text.WordWrap
        font.pixelSize: 17
        font.weight: Font.Bold
        color: Theme.palette.text
    }
    CardRow {
        Layout.fillWidth: true
        sidePadding: 24
        Repeater {
            model: prompt.dashboard.dailyChallengeCards
            delegate: DashboardChallengeCard {
                required property string challengeId
                onTapped: prompt.dashboard.promptCardTapped(challengeId)
            }
        }
    }
    PrimaryActionButton {
        objectName: "daily-prompt-go"
        Layout.fillWidth: true
        Layout.leftMargin: 24
        Layout.rightMargin: 24
        Layout.bottomMargin: 16
        text: qsTr("Let's go")
        onClicked: prompt.dashboard.showDailyPrompt = false
    }
}
