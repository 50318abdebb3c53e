pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Pelfin

// The prompt that the day's challenges are ready: the cards in lines, each closing the prompt
// before its own action, and a button that closes it.
ColumnLayout {
    id: prompt

    required property DashboardScreen dashboard

    signal closeRequested()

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
    // Every card whole, as many to a line as the sheet's width holds: a prompt offers all of
    // them at once, not a strip to scroll through.
    Flow {
        id: cards

        // The cards share each line's width evenly, none narrower than a card's own width.
        readonly property real leastCardWidth: 150
        readonly property int perLine: Math.max(1, Math.floor((width + spacing)
                                                              / (leastCardWidth + spacing)))

        objectName: "daily-prompt-cards"
        Layout.fillWidth: true
        Layout.leftMargin: 24
        Layout.rightMargin: 24
        spacing: 12
        Repeater {
            model: prompt.dashboard.dailyChallengeCards
            delegate: DashboardChallengeCard {
                required property string challengeId
                width: (cards.width - (cards.perLine - 1) * cards.spacing) / cards.perLine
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
        // A prompt that opens by itself has the keyboard on the sheet: Return goes on from it,
        // as a dialog's default button does.
        Sheet.isDefault: true
        onClicked: prompt.closeRequested()
    }
}
