pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Pelfin

// The rewards hub: the level card with the XP, the coins, the progress towards the next level and
// the next feature a level unlocks; the streaks; the links to the store, donations, challenges
// and the leaderboard, which open on this screen's own stack; and every badge, earned or not,
// each opening its detail sheet. The figures are the coin store's, and a new level read
// anywhere is celebrated over the hub. A badge named by `openBadgeID` opens once the profile has
// loaded.
// A focus scope whose stack holds the focus: the keyboard a navigation gives the view reaches the
// screen the stack shows, whose title takes it, rather than stopping at the view, unnamed.
FocusScope {
    id: view

    property string openBadgeID
    // The window's sheets, for the badge sheet and the store's spend sheet.
    property SheetHost sheetHost: null

    signal closeRequested()

    objectName: "rewards"
    implicitWidth: 520
    implicitHeight: 680

    RewardsScreen {
        id: screen
        openBadgeID: view.openBadgeID
    }
    Component.onCompleted: screen.appear()

    RefreshCommand {
        refreshable: screen
    }

    FlagSheet {
        host: view.sheetHost
        shown: screen.badgeOpen
        // qmllint disable unqualified
        content: BadgeDetailSheet {
            badge: screen.selectedBadge
        }
        // qmllint enable unqualified
        onDismissed: screen.closeBadge()
    }
    FlagSheet {
        id: levelUpSheet
        host: view.sheetHost
        shown: screen.showLevelUp
        content: LevelUpOverlay {
            onCloseRequested: levelUpSheet.dismiss()
        }
        contentProperties: ({ profileSource: screen.game })
        onDismissed: screen.dismissLevelUp()
    }

    Component {
        id: storeScreen
        MarketplaceView {
            sheetHost: view.sheetHost
            boostActive: screen.boostActive
            boostTimeRemaining: screen.boostTimeRemaining
            onCloseRequested: stack.pop()
        }
    }
    Component {
        id: donateScreen
        DonateView {
            sheetHost: view.sheetHost
            onCloseRequested: stack.pop()
        }
    }
    Component {
        id: challengesScreen
        ChallengesView {
            sheetHost: view.sheetHost
            navigation: stack
            onCloseRequested: stack.pop()
        }
    }
    Component {
        id: leaderboardScreen
        LeaderboardView {
            sheetHost: view.sheetHost
            onCloseRequested: stack.pop()
        }
    }

    ScreenStack {
        id: stack

        anchors.fill: parent
        focus: true
        initialItem: hub
    }
    StackFocusReturn {
        stackView: stack
    }

    Component {
        id: hub

        Item {
            PushedBar {
                id: bar
                anchors.top: parent.top
                anchors.left: parent.left
                anchors.right: parent.right
                title: qsTr("Rewards")
                onDismissed: view.closeRequested()
            }
            AppBackground {
                anchors.top: bar.bottom
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                columns: ScreenColumns.Readable

                ScreenStateView {
                    objectName: "rewards-state"
                    anchors.fill: parent
                    screenState: screen.state
                    ScrollView {
                        id: scroll

                        anchors.fill: parent
                        contentWidth: availableWidth

                        Column {
                            width: scroll.availableWidth
                            topPadding: 16
                            bottomPadding: 16
                            spacing: 20

                            ErrorBanner {
                                objectName: "rewards-error"
                                x: 24
                                width: parent.width - 48
                                message: screen.error
                            }
                            GamificationCard {
                                objectName: "rewards-level"
                                x: 24
                                width: parent.width - 48

                                LevelCard {
                                    width: parent.width
                                }
                            }
                            GamificationCard {
                                objectName: "rewards-streak"
                                x: 24
                                width: parent.width - 48

                                StreakCard {
                                    width: parent.width
                                }
                            }
                            Column {
                                width: parent.width
                                spacing: 12

                                SectionTitle {
                                    text: qsTr("Spend Coins")
                                }
                                Column {
                                    x: 24
                                    width: parent.width - 48
                                    spacing: 10

                                    LinkRow {
                                        objectName: "rewards-link-store"
                                        title: qsTr("Store")
                                        subtitle: qsTr("Unlock insights & boosts")
                                        symbol: "bag.fill"
                                        tint: Theme.palette.orange
                                        onClicked: stack.push(storeScreen)
                                    }
                                    LinkRow {
                                        objectName: "rewards-link-donate"
                                        title: qsTr("Donate")
                                        subtitle: qsTr("Turn coins into real dollars")
                                        symbol: "heart.fill"
                                        tint: Theme.palette.pink
                                        onClicked: stack.push(donateScreen)
                                    }
                                    LinkRow {
                                        objectName: "rewards-link-challenges"
                                        title: qsTr("Challenges")
                                        subtitle: qsTr("Earn XP & coins on missions")
                                        symbol: "flag.fill"
                                        tint: Theme.palette.indigo
                                        onClicked: stack.push(challengesScreen)
                                    }
                                    LinkRow {
                                        objectName: "rewards-link-leaderboard"
                                        title: qsTr("Leaderboard")
                                        subtitle: qsTr("See how you rank this week")
                                        symbol: "list.number"
                                        tint: Theme.palette.cyan
                                        onClicked: stack.push(leaderboardScreen)
                                    }
                                }
                            }
                            Column {
                                width: parent.width
                                spacing: 12

                                SectionTitle {
                                    text: qsTr("Badges")
                                }
                                Grid {
                                    id: badges

                                    x: 24
                                    width: parent.width - 48
                                    columns: 3
                                    rowSpacing: 12
                                    columnSpacing: 8

                                    Repeater {
                                        model: screen.badges

                                        BadgeCell {
                                            required property string badgeId
                                            required name
                                            required iconName
                                            required isEarned

                                            objectName: "badge-cell-" + badgeId
                                            width: (badges.width - 2 * badges.columnSpacing) / 3
                                            onTapped: screen.openBadge(badgeId)
                                        }
                                    }
                                }
                            }
                        }
                    }
                }
            }
        }
    }

    component SectionTitle: Text {
        x: 24
        textFormat: Text.PlainText
        font.pixelSize: 17
        font.bold: true
        color: Theme.palette.text
        Accessible.role: Accessible.Heading
    }

    component Pill: Capsule {
        fillOpacity: 0.1
        horizontalInset: 12
        verticalInset: 5
        symbolSize: 11
    }

    component LevelCard: Column {
        spacing: 16

        Column {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 10

            Row {
                objectName: "rewards-score-line"
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 8
                readonly property bool speaksForContent: true
                Accessible.role: Accessible.StaticText
                Accessible.name: qsTr("%1 XP").arg(screen.score)

                Text {
                    id: score
                    objectName: "rewards-score"
                    text: String(screen.score)
                    textFormat: Text.PlainText
                    font.pixelSize: 42
                    font.weight: Font.Black
                    font.letterSpacing: -1
                    color: Theme.palette.text
                }
                Text {
                    anchors.baseline: score.baseline
                    text: qsTr("XP")
                    textFormat: Text.PlainText
                    font.pixelSize: 16
                    font.weight: Font.DemiBold
                    color: Theme.palette.secondaryText
                }
            }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 12

                Pill {
                    objectName: "rewards-xp"
                    tint: Theme.palette.indigo
                    symbol: "star.fill"
                    text: qsTr("%1 XP").arg(screen.score)
                    // The score above says it.
                    Accessible.ignored: true
                }
                Pill {
                    objectName: "rewards-coins"
                    tint: Theme.palette.warning
                    symbol: "bitcoinsign.circle.fill"
                    text: qsTr("%n coins", "", screen.coins)
                }
            }
        }
        Column {
            width: parent.width
            spacing: 6

            RowLayout {
                width: parent.width

                Text {
                    objectName: "rewards-level-name"
                    Layout.fillWidth: true
                    text: screen.levelName
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    font.pixelSize: 11
                    font.weight: Font.DemiBold
                    color: Theme.palette.indigo
                }
                Text {
                    objectName: "rewards-next-level"
                    readonly property bool isMax: screen.nextLevelName.length === 0
                    text: isMax ? qsTr("Max level") : screen.nextLevelName
                    textFormat: Text.PlainText
                    font.pixelSize: 11
                    font.weight: isMax ? Font.DemiBold : Font.Normal
                    color: isMax ? Theme.palette.indigo : Theme.palette.secondaryText
                }
            }
            LevelProgressBar {
                objectName: "rewards-progress"
                width: parent.width
                visible: screen.hasProgress
                fraction: screen.progress
                spokenProgress: screen.progressText
            }
            Rectangle {
                objectName: "rewards-next-unlock"
                width: parent.width
                height: unlock.implicitHeight + 16
                visible: screen.hasNextUnlock
                radius: 8
                color: Theme.palette.screenBackground

                RowLayout {
                    id: unlock

                    x: 12
                    y: 8
                    width: parent.width - 24
                    spacing: 8

                    Symbol {
                        name: screen.unlockIcon
                        size: 11
                        color: Theme.palette.secondaryText
                    }
                    Text {
                        objectName: "rewards-unlock-hint"
                        text: screen.unlockHint
                        textFormat: Text.PlainText
                        font.pixelSize: 10
                        color: Theme.palette.secondaryText
                    }
                    Text {
                        objectName: "rewards-unlock-feature"
                        Layout.fillWidth: true
                        text: screen.unlockFeature
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        font.pixelSize: 10
                        font.weight: Font.DemiBold
                        color: Theme.palette.text
                    }
                    Symbol {
                        name: "lock.fill"
                        size: 10
                        color: Qt.alpha(Theme.palette.secondaryText, 0.5)
                    }
                }
            }
        }
    }

    component StreakCard: RowLayout {
        spacing: 16

        Rectangle {
            Layout.preferredWidth: 44
            Layout.preferredHeight: 44
            radius: 22
            color: Qt.alpha(Theme.palette.warning, 0.12)

            Symbol {
                anchors.centerIn: parent
                name: "flame.fill"
                size: 20
                color: Theme.palette.warning
            }
        }
        StreakFigure {
            caption: qsTr("Current Streak")
            days: screen.streakDays
        }
        Item {
            Layout.fillWidth: true
        }
        StreakFigure {
            alignment: Qt.AlignRight
            caption: qsTr("Best")
            days: screen.longestStreak
        }
    }

    component StreakFigure: ColumnLayout {
        id: figure

        property string caption
        property real days: 0
        property int alignment: Qt.AlignLeft

        spacing: 2
        readonly property bool speaksForContent: true
        Accessible.role: Accessible.StaticText
        Accessible.name: SpokenText.list([caption, daysLabel.text])

        Text {
            Layout.alignment: figure.alignment
            text: figure.caption.toUpperCase()
            textFormat: Text.PlainText
            font.pixelSize: 10
            font.weight: Font.Medium
            font.letterSpacing: 0.6
            color: Theme.palette.secondaryText
        }
        Text {
            id: daysLabel
            Layout.alignment: figure.alignment
            text: qsTr("%n days", "", figure.days)
            textFormat: Text.PlainText
            font.pixelSize: 19
            font.bold: true
            color: Theme.palette.text
        }
    }

    component LinkRow: RaisedCard {
        id: link

        property string title
        property string subtitle
        property string symbol
        property color tint

        signal clicked()

        width: parent?.width ?? 0
        height: linkLayout.implicitHeight + 28
        cornerRadius: 14
        readonly property bool speaksForContent: true

        RowLayout {
            id: linkLayout

            x: 14
            y: 14
            width: link.width - 28
            spacing: 14

            Rectangle {
                Layout.preferredWidth: 44
                Layout.preferredHeight: 44
                radius: 22
                color: Qt.alpha(link.tint, 0.15)

                Symbol {
                    anchors.centerIn: parent
                    name: link.symbol
                    size: 18
                    color: link.tint
                }
            }
            Column {
                Layout.fillWidth: true
                spacing: 2

                Text {
                    width: parent.width
                    text: link.title
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    font.pixelSize: 13
                    font.weight: Font.DemiBold
                    color: Theme.palette.text
                }
                Text {
                    width: parent.width
                    text: link.subtitle
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    font.pixelSize: 10
                    color: Theme.palette.secondaryText
                }
            }
            Symbol {
                name: "chevron.right"
                size: 13
                color: Qt.alpha(Theme.palette.secondaryText, 0.5)
            }
        }
        HoverHighlight {
            anchors.fill: parent
            cornerRadius: 14
        }
        TapArea {
            name: SpokenText.list([link.title, link.subtitle])
            Accessible.role: Accessible.Link
            onActivated: link.clicked()
        }
    }
}
