pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Pelfin

// The leaderboard: a picker over the weekly board, the monthly board and the friend groups. A
// board page shows the loader only while its board has not arrived, so a refresh keeps the board
// on screen; a page whose board is missing shows the failure with "Try again", and a later
// failure shows above a board that did arrive. A friend-group join code a link leaves opens the Friends page and its join
// sheet before any board is asked for.
Item {
    id: view

    // The window's sheets, for the friend groups' sheets.
    property SheetHost sheetHost: null

    signal closeRequested()

    objectName: "leaderboard"
    implicitWidth: 520
    implicitHeight: 640

    LeaderboardScreen {
        id: screen
    }
    Component.onCompleted: screen.appear()

    RefreshCommand {
        refreshable: screen
    }

    ItemSheet {
        id: createSheet
        host: view.sheetHost
        // qmllint disable unqualified
        content: CreateFriendGroupSheet {
            onCloseRequested: createSheet.dismiss()
        }
        // qmllint enable unqualified
        contentProperties: ({ groups: screen.friends })
    }
    FlagSheet {
        id: joinSheet
        host: view.sheetHost
        shown: screen.friends.showJoin
        // qmllint disable unqualified
        content: JoinFriendGroupSheet {
            onCloseRequested: joinSheet.dismiss()
        }
        // qmllint enable unqualified
        contentProperties: ({ groups: screen.friends })
        onDismissed: screen.friends.showJoin = false
    }

    ItemSheet {
        id: consentSheet
        host: view.sheetHost
        // qmllint disable unqualified
        content: FriendGroupConsentSheet {
            onCloseRequested: consentSheet.dismiss()
        }
        // qmllint enable unqualified
        contentProperties: ({ groups: screen.friends })
    }
    ItemSheet {
        id: inviteSheet
        host: view.sheetHost
        // qmllint disable unqualified
        content: InviteShareSheet {
            onCloseRequested: inviteSheet.dismiss()
        }
        // qmllint enable unqualified
        contentProperties: ({
            heading: qsTr("Share this with a friend"),
            linkHint: qsTr("Tapping the link opens the group. The code works on its own too, if they would rather type it."),
            shareSubject: qsTr("Join my Orvanta group"),
            shareMessage: qsTr("Join my friend group on Orvanta.")
        })
    }

    PushedBar {
        id: bar
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        title: qsTr("Leaderboard")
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

            GlassSegmentedPicker {
                Layout.fillWidth: true
                Layout.leftMargin: 24
                Layout.rightMargin: 24
                Layout.topMargin: 12
                Layout.bottomMargin: 12
                identifier: "leaderboard-tab"
                label: qsTr("Board")
                options: ListModel {
                    ListElement {
                        key: 0
                        title: qsTr("This Week")
                    }
                    ListElement {
                        key: 1
                        title: qsTr("This Month")
                    }
                    ListElement {
                        key: 2
                        title: qsTr("Friends")
                    }
                }
                selection: screen.selectedTab
                onChosen: option => screen.selectedTab = option
            }
            StackLayout {
                Layout.fillWidth: true
                Layout.fillHeight: true
                currentIndex: screen.selectedTab

                BoardPage {
                    objectName: "leaderboard-weekly"
                    board: screen.weekly
                }
                BoardPage {
                    objectName: "leaderboard-monthly"
                    board: screen.monthly
                }
                FriendGroupsSection {
                    objectName: "leaderboard-friends"
                    groups: screen.friends
                    onConsentRequested: consentSheet.open({})
                    onCreateRequested: createSheet.open({})
                    onInviteShareRequested: (code, url) => inviteSheet.open({ code: code, url: url })
                }
            }
        }
    }

    component BoardPage: Item {
        id: page

        required property LeaderboardBoard board

        ScreenStateView {
            objectName: "leaderboard-state"
            anchors.fill: parent
            screenState: page.board.state
            ScrollView {
                id: scroll

                anchors.fill: parent
                contentWidth: availableWidth

                Column {
                    width: scroll.availableWidth
                    topPadding: 16
                    bottomPadding: 16

                    ErrorBanner {
                        objectName: "leaderboard-error"
                        x: 24
                        width: parent.width - 48
                        message: screen.error
                    }
                    Item {
                        width: 1
                        height: screen.error.length > 0 ? 12 : 0
                    }
                    PodiumView {
                        objectName: "leaderboard-podium"
                        x: 24
                        width: parent.width - 48
                        visible: page.board.podium.count > 0
                        places: page.board.podium
                    }
                    Item {
                        width: 1
                        height: page.board.podium.count > 0 ? 20 : 0
                    }
                    RaisedCard {
                        objectName: "leaderboard-list"
                        x: 24
                        width: parent.width - 48
                        height: rows.implicitHeight
                        cornerRadius: 16

                        Column {
                            id: rows
                            width: parent.width

                            Repeater {
                                model: page.board.rows

                                Column {
                                    id: entry

                                    required property real rank
                                    required property string displayName
                                    required property real xp
                                    required property bool isCurrentUser
                                    required property bool rankHighlighted

                                    width: rows.width

                                    LeaderboardRow {
                                        objectName: "leaderboard-row-" + entry.rank
                                        width: entry.width
                                        rank: entry.rank
                                        displayName: entry.displayName
                                        xp: entry.xp
                                        isCurrentUser: entry.isCurrentUser
                                        rankHighlighted: entry.rankHighlighted
                                    }
                                    Rectangle {
                                        x: 60
                                        width: entry.width - 60
                                        height: 1
                                        color: Theme.palette.fieldBorder
                                    }
                                }
                            }
                        }
                    }
                    Item {
                        width: 1
                        height: page.board.showsMyRank ? 8 : 0
                    }
                    Rectangle {
                        objectName: "leaderboard-my-rank"
                        x: 24
                        width: parent.width - 48
                        height: myRank.implicitHeight + 28
                        visible: page.board.showsMyRank
                        radius: 12
                        color: Qt.alpha(Theme.palette.cyan, 0.08)

                        RowLayout {
                            id: myRank

                            x: 14
                            y: 14
                            width: parent.width - 28

                            Text {
                                Layout.preferredWidth: 36
                                horizontalAlignment: Text.AlignHCenter
                                text: "#" + page.board.myRank
                                textFormat: Text.PlainText
                                font.pixelSize: 14
                                font.bold: true
                                color: Theme.palette.cyan
                            }
                            Text {
                                Layout.fillWidth: true
                                text: qsTr("You")
                                textFormat: Text.PlainText
                                font.pixelSize: 13
                                font.weight: Font.DemiBold
                                color: Theme.palette.text
                            }
                            Text {
                                text: qsTr("%1 XP").arg(page.board.myXp)
                                textFormat: Text.PlainText
                                font.pixelSize: 11
                                font.weight: Font.DemiBold
                                color: Theme.palette.secondaryText
                            }
                        }
                    }
                }
            }
        }
    }
}
