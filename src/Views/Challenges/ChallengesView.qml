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

    // The window's sheets, for the sheets that run a mission.
    property SheetHost sheetHost: null
    // Where a card's detail screen is pushed.
    required property StackView navigation

    signal closeRequested()

    objectName: "challenges"
    implicitWidth: 520
    implicitHeight: 640

    ChallengesScreen {
        id: screen
        isCovered: view.WindowLayout.isCovered
    }
    Component.onCompleted: screen.appear()

    function showDetail(detail: ChallengeDetailModel) {
        if (detail)
            view.navigation.push(detailScreen, { detail: detail })
    }

    Component {
        id: detailScreen
        ChallengeDetailView {
            onCloseRequested: view.navigation.pop()
        }
    }

    RefreshCommand {
        refreshable: screen
    }

    ItemSheet {
        id: dailySheet
        host: view.sheetHost
        content: DailyChallengeSheet {
            onCloseRequested: dailySheet.dismiss()
        }
        contentProperties: ({ sheetHost: view.sheetHost })
        onDismissed: screen.closeSheet()
    }
    ItemSheet {
        id: reviewSheet
        host: view.sheetHost
        content: ReviewTransactionsSheet {
            onCloseRequested: reviewSheet.dismiss()
        }
        onDismissed: screen.closeSheet()
    }
    ItemSheet {
        id: rateSheet
        host: view.sheetHost
        content: RatePurchaseSheet {
            onCloseRequested: rateSheet.dismiss()
        }
        onDismissed: screen.closeSheet()
    }
    // A mission's sheet is presented from the press that asks for it, with the model that runs
    // it; a model no sheet shows is let go of at once.
    Connections {
        target: screen
        function onDailySheetRequested(model: DailyChallengeViewModel) {
            if (!dailySheet.openModel(model))
                screen.closeSheet()
        }
        function onReviewSheetRequested(model: ChallengeTransactionsSheet) {
            if (!reviewSheet.openModel(model))
                screen.closeSheet()
        }
        function onRateSheetRequested(model: ChallengeTransactionsSheet) {
            if (!rateSheet.openModel(model))
                screen.closeSheet()
        }
    }

    PushedBar {
        id: bar
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        title: qsTr("Challenges")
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
                label: qsTr("Show")
                options: ListModel {
                    ListElement {
                        key: 0
                        title: qsTr("Available")
                    }
                    ListElement {
                        key: 1
                        //: The tab of the challenges under way (plural, of the challenges).
                        title: qsTr("Active")
                    }
                }
                selection: screen.selectedTab
                onChosen: option => screen.selectedTab = option
            }

            StackLayout {
                Layout.fillWidth: true
                Layout.fillHeight: true
                currentIndex: screen.selectedTab

                CardPage {
                    objectName: "challenges-available"
                    screenState: screen.availableState
                    error: screen.error
                    cards: screen.joinable
                    card: Component {
                        ChallengeCard {
                            onEnrollRequested: screen.join(challengeId)
                            onDetailRequested: view.showDetail(screen.joinableDetail(challengeId))
                        }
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
                    screenState: screen.activeState
                    cards: screen.joined
                    card: Component {
                        ActiveChallengeCard {
                            onDetailRequested: view.showDetail(screen.joinedDetail(challengeId))
                        }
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
            title: screen.celebrationTitle
            icon: screen.celebrationIcon
            coinsEarned: screen.celebrationCoins
            xpEarned: screen.celebrationXp
            onDismissed: screen.dismissCelebration()
        }
    }

    component CardPage: ScreenStateView {
        id: page

        property string error
        required property KeyedListModel cards
        required property Component card
        // Shown in place of the cards while there are none.
        default property alias emptyState: emptyHolder.data

        answer: ScrollView {
            id: scroll

            anchors.fill: parent
            contentWidth: availableWidth

            Column {
                width: scroll.availableWidth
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

                    objectName: page.objectName + "-empty"
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: childrenRect.width
                    height: childrenRect.height
                    visible: page.screenState.phase === ScreenState.Empty
                }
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
                            Accessible.name: qsTr("+%n coins", "", mission.coinReward)
                            textFormat: Text.PlainText
                            font.pixelSize: 10
                            font.weight: Font.Medium
                            color: Theme.palette.warning
                        }
                    }
                }
            }
            ProgressTrack {
                objectName: "challenges-mission-progress"
                Layout.fillWidth: true
                Layout.preferredHeight: 4
                fraction: mission.progressFraction
                spokenProgress: qsTr("%1 progress").arg(mission.name)
            }
            FilledButton {
                objectName: "challenges-mission-action"
                Layout.fillWidth: true
                text: mission.actionLabel
                // Says which mission it runs.
                Accessible.name: SpokenText.list([text, mission.name])
                tint: Theme.palette.indigo
                labelColor: Theme.palette.surface
                topPadding: 5
                bottomPadding: 5
                font.pixelSize: 10
                onClicked: screen.runMission(mission.missionId)
            }
        }
    }
}
