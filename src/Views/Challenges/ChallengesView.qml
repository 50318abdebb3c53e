pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Pelfin

// The challenges: today's missions in a row at the top, then a picker over the challenges to join
// and those joined. A mission's button completes it, opens the sheet that runs it, or leads to the
// part of the window it is about; a join shows a banner over the top and a completion a
// celebration, both at once when they meet.
Item {
    id: view

    // Presented in a sheet, with a way to close it; pushed screens go back instead.
    property bool isPresented: true
    // The window's sheets, for the sheets that run a mission.
    property SheetHost sheetHost: null

    signal closeRequested()

    objectName: "challenges"
    implicitWidth: 520
    implicitHeight: 640

    ChallengesScreen {
        id: screen
    }
    Component.onCompleted: screen.appear()

    RefreshCommand {
        refreshable: screen
    }

    FlagSheet {
        id: dailySheet
        host: view.sheetHost
        shown: screen.sheet === ChallengesScreen.DailySheet
        content: DailyChallengeSheet {
            onCloseRequested: dailySheet.dismiss()
        }
        contentProperties: ({ title: screen.sheetChallengeName })
        onDismissed: screen.closeSheet()
    }
    // Stands in for the review and rate sheets until they are built.
    FlagSheet {
        id: transactionsSheet
        host: view.sheetHost
        shown: screen.sheet === ChallengesScreen.ReviewSheet
               || screen.sheet === ChallengesScreen.RateSheet
        content: StandInScreen {
            onCloseRequested: transactionsSheet.dismiss()
        }
        contentProperties: ({ title: screen.sheetChallengeName })
        onDismissed: screen.closeSheet()
    }

    PushedBar {
        id: bar
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        title: qsTr("Challenges")
        isPresented: view.isPresented
        onDismissed: view.closeRequested()
    }

    AppBackground {
        anchors.top: bar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        columns: ScreenColumns.Readable

        ColumnLayout {
            anchors.fill: parent
            spacing: 0

            ColumnLayout {
                objectName: "challenges-missions"
                Layout.fillWidth: true
                visible: screen.missions.count > 0
                spacing: 8

                Text {
                    Layout.leftMargin: 24
                    Layout.rightMargin: 24
                    Layout.topMargin: 12
                    text: qsTr("Today's Missions")
                    textFormat: Text.PlainText
                    font.pixelSize: 11
                    font.weight: Font.DemiBold
                    color: Theme.palette.secondaryText
                }
                ListView {
                    id: missionRow

                    Layout.fillWidth: true
                    Layout.preferredHeight: (currentItem ? currentItem.height : 0) + 12
                    orientation: ListView.Horizontal
                    leftMargin: 24
                    rightMargin: 24
                    spacing: 12
                    clip: true
                    boundsBehavior: Flickable.StopAtBounds
                    model: screen.missions
                    delegate: MissionCard {}
                }
            }

            GlassSegmentedPicker {
                Layout.fillWidth: true
                Layout.leftMargin: 24
                Layout.rightMargin: 24
                Layout.topMargin: 12
                Layout.bottomMargin: 12
                identifier: ""
                options: ListModel {
                    ListElement {
                        value: 0
                        title: qsTr("Available")
                    }
                    ListElement {
                        value: 1
                        title: qsTr("Active")
                    }
                }
                selection: screen.selectedTab
                onChosen: option => screen.selectedTab = option
            }

            FullScreenLoader {
                Layout.fillWidth: true
                Layout.fillHeight: true
                visible: screen.isLoading
            }
            StackLayout {
                Layout.fillWidth: true
                Layout.fillHeight: true
                visible: !screen.isLoading
                currentIndex: screen.selectedTab

                CardPage {
                    objectName: "challenges-available"
                    error: screen.error
                    cards: screen.joinable
                    card: Component {
                        JoinableCard {}
                    }
                    Text {
                        topPadding: 60
                        horizontalAlignment: Text.AlignHCenter
                        text: qsTr("No new challenges available.")
                        textFormat: Text.PlainText
                        font.pixelSize: 13
                        color: Theme.palette.secondaryText
                    }
                }
                CardPage {
                    objectName: "challenges-active"
                    cards: screen.joined
                    card: Component {
                        JoinedCard {}
                    }
                    Column {
                        topPadding: 60
                        spacing: 12

                        Symbol {
                            anchors.horizontalCenter: parent.horizontalCenter
                            name: "flag"
                            size: 48
                            color: Qt.alpha(Theme.palette.secondaryText, 0.4)
                        }
                        Text {
                            anchors.horizontalCenter: parent.horizontalCenter
                            text: qsTr("No active challenges")
                            textFormat: Text.PlainText
                            font.pixelSize: 17
                            font.bold: true
                            color: Theme.palette.text
                        }
                        Text {
                            anchors.horizontalCenter: parent.horizontalCenter
                            text: qsTr("Pick a challenge from the Available tab.")
                            textFormat: Text.PlainText
                            font.pixelSize: 13
                            color: Theme.palette.secondaryText
                        }
                    }
                }
            }
        }
    }

    ChallengeStartedBanner {
        objectName: "challenges-started-banner"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        z: 10
        visible: screen.startedChallengeName.length > 0
        challengeName: screen.startedChallengeName
        onDismissed: screen.dismissStartedBanner()
    }

    // Made anew for each completion, so that its dismissal timer belongs to the one shown.
    Repeater {
        objectName: "challenges-confetti-slot"
        model: screen.celebrating ? 1 : 0

        ConfettiOverlay {
            parent: view
            anchors.fill: parent
            z: 20
            title: qsTr("Challenge Complete!")
            icon: "trophy.fill"
            coinsEarned: screen.celebrationCoins
            xpEarned: screen.celebrationXp
            onDismissed: screen.dismissCelebration()
        }
    }

    component CardPage: ScrollView {
        id: page

        property string error
        required property KeyedListModel cards
        required property Component card
        // Shown in place of the cards while there are none.
        default property alias emptyState: emptyHolder.data

        contentWidth: availableWidth

        Column {
            width: page.availableWidth
            topPadding: 16
            bottomPadding: 16
            spacing: 12

            ErrorBanner {
                x: 24
                width: parent.width - 48
                visible: page.error.length > 0
                message: page.error
            }
            Repeater {
                model: page.cards
                delegate: page.card
            }
            Item {
                id: emptyHolder

                anchors.horizontalCenter: parent.horizontalCenter
                width: childrenRect.width
                height: childrenRect.height
                visible: page.cards.count === 0
            }
        }
    }

    component MissionCard: Rectangle {
        id: mission

        required property string missionId
        required property string name
        required property real coinReward
        required property real progressFraction
        required property string icon
        required property string actionLabel

        objectName: "challenges-mission-" + missionId
        width: 160
        height: missionColumn.implicitHeight + 28
        radius: 14
        color: Theme.palette.fieldFill
        border.width: 1
        border.color: Theme.palette.fieldBorder

        ColumnLayout {
            id: missionColumn

            x: 14
            y: 14
            width: parent.width - 28
            spacing: 10

            RowLayout {
                spacing: 8

                Symbol {
                    name: mission.icon
                    size: 20
                    color: Theme.palette.indigo
                }
                ColumnLayout {
                    spacing: 2

                    Text {
                        Layout.fillWidth: true
                        text: mission.name
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        font.pixelSize: 11
                        font.weight: Font.DemiBold
                        color: Theme.palette.text
                    }
                    RowLayout {
                        spacing: 4

                        Symbol {
                            name: "bitcoinsign.circle.fill"
                            size: 9
                            color: Theme.palette.warning
                        }
                        Text {
                            text: "+" + mission.coinReward
                            textFormat: Text.PlainText
                            font.pixelSize: 10
                            font.weight: Font.Medium
                            color: Theme.palette.warning
                        }
                    }
                }
            }
            Rectangle {
                Layout.fillWidth: true
                Layout.preferredHeight: 4
                radius: 3
                color: Theme.palette.fieldBorder

                Rectangle {
                    width: parent.width * mission.progressFraction
                    height: parent.height
                    radius: 3
                    color: Theme.palette.indigo
                }
            }
            Button {
                id: missionButton

                objectName: "challenges-mission-action"
                Layout.fillWidth: true
                text: mission.actionLabel
                font.pixelSize: 10
                font.weight: Font.DemiBold
                onClicked: screen.runMission(mission.missionId)
                contentItem: Text {
                    text: missionButton.text
                    textFormat: Text.PlainText
                    font: missionButton.font
                    horizontalAlignment: Text.AlignHCenter
                    color: Theme.palette.surface
                }
                background: Rectangle {
                    implicitHeight: 24
                    radius: height / 2
                    color: Theme.palette.indigo
                }
            }
        }
    }

    component Chip: Rectangle {
        id: chip

        property string symbol
        property alias text: chipText.text
        property color tint: Theme.palette.secondaryText
        property color fill: Theme.palette.fieldFill

        implicitWidth: chipRow.implicitWidth + 16
        implicitHeight: chipRow.implicitHeight + 8
        radius: height / 2
        color: chip.fill

        Row {
            id: chipRow

            anchors.centerIn: parent
            spacing: 4

            Symbol {
                anchors.verticalCenter: parent.verticalCenter
                visible: chip.symbol.length > 0
                name: chip.symbol
                size: 10
                color: chip.tint
            }
            Text {
                id: chipText

                textFormat: Text.PlainText
                font.pixelSize: 10
                font.weight: Font.Medium
                color: chip.tint
            }
        }
    }

    component JoinableCard: RaisedCard {
        id: joinable

        required property string challengeId
        required property string name
        required property string challengeDescription
        required property real durationDays
        required property real xpReward
        required property real coinReward

        objectName: "challenges-joinable-" + challengeId
        x: 24
        width: parent ? parent.width - 48 : 0
        height: joinableColumn.implicitHeight + 32
        cornerRadius: 16

        ColumnLayout {
            id: joinableColumn

            x: 16
            y: 16
            width: parent.width - 32
            spacing: 12

            RowLayout {
                Layout.fillWidth: true

                CardTitle {
                    title: joinable.name
                    details: joinable.challengeDescription
                }
                Chip {
                    Layout.alignment: Qt.AlignTop
                    text: qsTr("%1d").arg(joinable.durationDays)
                }
            }
            RowLayout {
                Layout.fillWidth: true
                spacing: 8

                // The XP figure reads the same in every language.
                Chip {
                    symbol: "star.fill"
                    text: "+" + joinable.xpReward + " XP"
                    tint: Theme.palette.indigo
                    fill: Qt.alpha(Theme.palette.indigo, 0.1)
                }
                Chip {
                    symbol: "bitcoinsign.circle.fill"
                    text: qsTr("+%1 coins").arg(joinable.coinReward)
                    tint: Theme.palette.warning
                    fill: Qt.alpha(Theme.palette.warning, 0.1)
                }
                Item {
                    Layout.fillWidth: true
                }
                Button {
                    id: startButton

                    objectName: "challenges-start"
                    text: qsTr("Start")
                    font.pixelSize: 11
                    font.weight: Font.DemiBold
                    onClicked: screen.join(joinable.challengeId)
                    contentItem: Text {
                        text: startButton.text
                        textFormat: Text.PlainText
                        font: startButton.font
                        color: Theme.palette.surface
                    }
                    background: Rectangle {
                        radius: height / 2
                        color: Theme.palette.indigo
                    }
                    leftPadding: 14
                    rightPadding: 14
                    topPadding: 6
                    bottomPadding: 6
                }
            }
        }
    }

    component JoinedCard: RaisedCard {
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
        required property real xpReward
        required property real coinReward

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

        ColumnLayout {
            id: joinedColumn

            x: 16
            y: 16
            width: parent.width - 32
            spacing: 12

            RowLayout {
                Layout.fillWidth: true

                CardTitle {
                    title: joined.name
                    details: joined.challengeDescription
                }
                Chip {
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

                Rectangle {
                    Layout.fillWidth: true
                    Layout.preferredHeight: 6
                    radius: 3
                    color: Theme.palette.fieldBorder

                    Rectangle {
                        width: parent.width * joined.progressFraction
                        height: parent.height
                        radius: 3
                        color: joined.tintColor(joined.progressTint)
                    }
                }
                Text {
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

                Chip {
                    symbol: "clock"
                    text: joined.countdown
                }
                Item {
                    Layout.fillWidth: true
                }
                Chip {
                    symbol: "star.fill"
                    text: qsTr("+%1 XP").arg(joined.xpReward)
                    tint: Theme.palette.indigo
                    fill: "transparent"
                }
                Chip {
                    symbol: "bitcoinsign.circle.fill"
                    text: qsTr("+%1").arg(joined.coinReward)
                    tint: Theme.palette.warning
                    fill: "transparent"
                }
            }
        }
    }

    component CardTitle: ColumnLayout {
        id: cardTitle

        property string title
        property string details

        Layout.fillWidth: true
        spacing: 4

        Text {
            Layout.fillWidth: true
            text: cardTitle.title
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font.pixelSize: 14
            font.weight: Font.DemiBold
            color: Theme.palette.text
        }
        Text {
            Layout.fillWidth: true
            text: cardTitle.details
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
            font.pixelSize: 11
            color: Theme.palette.secondaryText
        }
    }
}
