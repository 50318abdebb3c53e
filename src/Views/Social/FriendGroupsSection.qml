pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Pelfin

// The user's friend groups: the loader during a first load, the invitation before the user has
// agreed to share, the way in while there is no group, and otherwise the chosen group's board
// with the chips to choose another (with two groups or more) and the actions on it. The sheets
// it asks for, the consent, the create form and the invite by its signals and the join by the
// friend-group model's flag, which a link raises too, the screen around it presents.
Item {
    id: section

    required property FriendGroupsViewModel groups
    property string memberPendingRemoval
    property string memberPendingRemovalName
    property bool confirmLeave: false

    // Get started: the disclosure, presented from the press.
    signal consentRequested()
    // "Start a group" or "Start another": the create form, presented from the press.
    signal createRequested()
    // The invite "Invite a friend" made, to be shared.
    signal inviteShareRequested(code: string, url: string)

    objectName: "friend-groups"

    FriendGroupsSectionScreen {
        id: screen
        groups: section.groups
        onInviteCreated: (code, url) => section.inviteShareRequested(code, url)
    }
    Component.onCompleted: screen.appear()

    RefreshCommand {
        refreshable: screen
    }

    FullScreenLoader {
        objectName: "friend-groups-loading"
        anchors.fill: parent
        visible: screen.state === FriendGroupsSectionScreen.Loading
    }

    Invitation {
        objectName: "friend-groups-invitation"
        anchors.fill: parent
        visible: screen.state === FriendGroupsSectionScreen.Invitation
        symbol: "person.2.fill"
        symbolSize: 40
        title: qsTr("Compete with friends")
        titleSize: 17
        message: qsTr("Start a private board with the people you know. We will ask what you are happy to share first.")
        spacing: 16

        PrimaryActionButton {
            objectName: "friend-groups-get-started"
            Layout.fillWidth: true
            font.pixelSize: 14
            text: qsTr("Get started")
            onClicked: section.consentRequested()
        }
    }

    Invitation {
        objectName: "friend-groups-empty"
        anchors.fill: parent
        visible: screen.state === FriendGroupsSectionScreen.Empty
        symbol: "person.2.badge.plus"
        symbolSize: 38
        title: qsTr("No groups yet")
        titleSize: 16
        message: qsTr("Start one and share the link, or enter a code somebody sent you.")
        spacing: 14

        PrimaryActionButton {
            objectName: "friend-groups-start"
            Layout.fillWidth: true
            font.pixelSize: 14
            text: qsTr("Start a group")
            onClicked: section.createRequested()
        }
        TextLink {
            objectName: "friend-groups-enter-code"
            Layout.alignment: Qt.AlignHCenter
            text: qsTr("Enter a code")
            font.pixelSize: 13
            font.weight: Font.Normal
            color: Theme.palette.secondaryText
            onClicked: section.groups.showJoin = true
        }
    }

    ScrollView {
        id: scroll

        objectName: "friend-groups-content"
        anchors.fill: parent
        visible: screen.state === FriendGroupsSectionScreen.Groups
        contentWidth: availableWidth

        Column {
            width: scroll.availableWidth
            topPadding: 4
            bottomPadding: 32

            ErrorBanner {
                objectName: "friend-groups-error"
                x: 24
                width: parent.width - 48
                message: screen.error
            }
            Item {
                width: 1
                height: screen.error.length > 0 ? 12 : 0
            }

            Flickable {
                objectName: "friend-groups-chips"
                width: parent.width
                height: screen.showsChips ? chips.implicitHeight + 14 : 0
                visible: screen.showsChips
                contentWidth: chips.implicitWidth + 48
                flickableDirection: Flickable.HorizontalFlick
                boundsBehavior: Flickable.StopAtBounds
                clip: true

                Row {
                    id: chips
                    x: 24
                    spacing: 8

                    Repeater {
                        model: screen.chips

                        AbstractButton {
                            id: chip

                            required property string groupId
                            required property string name
                            required property bool selected

                            objectName: "friend-groups-chip-" + groupId
                            text: name
                            checkable: false
                            Accessible.role: Accessible.Button
                            Accessible.name: name
                            Accessible.selected: selected
                            leftPadding: 14
                            rightPadding: 14
                            topPadding: 8
                            bottomPadding: 8
                            onClicked: screen.selectGroup(chip.groupId)
                            contentItem: Text {
                                text: chip.name
                                textFormat: Text.PlainText
                                font.pixelSize: 11
                                font.weight: Font.DemiBold
                                color: chip.selected ? "black" : Theme.palette.secondaryText
                            }
                            background: Rectangle {
                                radius: height / 2
                                color: chip.selected ? Theme.palette.brand
                                                     : Theme.palette.fieldFill
                            }
                        }
                    }
                }
            }

            Column {
                objectName: "friend-groups-board"
                width: parent.width
                visible: screen.hasBoard

                RowLayout {
                    x: 24
                    width: parent.width - 48
                    height: implicitHeight + 14

                    ColumnLayout {
                        Layout.alignment: Qt.AlignTop
                        spacing: 2

                        Text {
                            objectName: "friend-groups-board-name"
                            text: screen.boardName
                            textFormat: Text.PlainText
                            font.pixelSize: 17
                            font.bold: true
                            color: Theme.palette.text
                            Accessible.role: Accessible.Heading
                        }
                        Text {
                            text: qsTr("%1 of %2 people")
                                      .arg(Formatting.chosen.count(screen.memberCount))
                                      .arg(Formatting.chosen.count(screen.maxMembers))
                            textFormat: Text.PlainText
                            font.pixelSize: 10
                            color: Theme.palette.secondaryText
                        }
                    }
                    Item {
                        Layout.fillWidth: true
                    }
                    Text {
                        Layout.preferredWidth: 90
                        Layout.alignment: Qt.AlignTop
                        horizontalAlignment: Text.AlignRight
                        text: qsTr("Moves since yesterday")
                        textFormat: Text.PlainText
                        wrapMode: Text.Wrap
                        font.pixelSize: 10
                        color: Theme.palette.secondaryText
                    }
                }

                Column {
                    id: boardRows

                    x: 24
                    width: parent.width - 48
                    spacing: 8

                    Repeater {
                        model: screen.rows

                        FriendGroupBoardRow {
                            id: boardRow

                            required property bool canRemove

                            // Not the parent's: a row loses its parent before it goes, when the
                            // board goes with the sheet around it.
                            width: boardRows.width

                            RowActionMenuArea {
                                anchors.fill: parent
                                // The row's only action: the keyboard reaches it here.
                                activeFocusOnTab: boardRow.canRemove
                                Accessible.name: boardRow.displayName
                                actions: boardRow.canRemove ? [removeAction] : []

                                RowAction {
                                    id: removeAction
                                    title: qsTr("Remove", "take out, not delete")
                                    systemImage: "person.badge.minus"
                                    tint: Theme.palette.brand
                                    isDestructive: true
                                    onTriggered: {
                                        section.memberPendingRemovalName = boardRow.displayName
                                        section.memberPendingRemoval = boardRow.memberId
                                    }
                                }
                            }
                        }
                    }
                }

                ColumnLayout {
                    x: 24
                    width: parent.width - 48
                    height: implicitHeight + 20
                    spacing: 10

                    Item {
                        Layout.preferredHeight: 10
                    }
                    PrimaryActionButton {
                        objectName: "friend-groups-invite"
                        Layout.fillWidth: true
                        font.pixelSize: 14
                        symbol: "square.and.arrow.up"
                        text: qsTr("Invite a friend")
                        enabled: screen.canInvite
                        onClicked: screen.invite()
                    }
                    RowLayout {
                        Layout.alignment: Qt.AlignHCenter
                        spacing: 20

                        TextLink {
                            objectName: "friend-groups-start-another"
                            text: qsTr("Start another")
                            font.weight: Font.Normal
                            color: Theme.palette.secondaryText
                            onClicked: section.createRequested()
                        }
                        TextLink {
                            objectName: "friend-groups-board-enter-code"
                            text: qsTr("Enter a code")
                            font.weight: Font.Normal
                            color: Theme.palette.secondaryText
                            onClicked: section.groups.showJoin = true
                        }
                        TextLink {
                            objectName: "friend-groups-leave"
                            text: qsTr("Leave")
                            font.weight: Font.Normal
                            color: Theme.palette.secondaryText
                            onClicked: section.confirmLeave = true
                        }
                    }
                }
            }
        }
    }

    Alert {
        objectName: "friend-groups-leave-confirm"
        visible: section.confirmLeave
        title: qsTr("Leave %1?").arg(screen.boardName)
        message: qsTr("You will come off their board straight away.")
        actions: [
            AlertAction {
                objectName: "friend-groups-leave-confirm-leave"
                title: qsTr("Leave")
                role: AlertRoles.Destructive
                onTriggered: {
                    section.confirmLeave = false
                    screen.leave()
                }
            },
            AlertAction {
                objectName: "friend-groups-leave-confirm-cancel"
                title: qsTr("Cancel")
                role: AlertRoles.Cancel
                onTriggered: section.confirmLeave = false
            }
        ]
    }
    Alert {
        objectName: "friend-groups-remove-confirm"
        visible: section.memberPendingRemoval.length > 0
        title: qsTr("Remove %1?", "take out, not delete").arg(section.memberPendingRemovalName)
        message: qsTr("They come off this board straight away.")
        actions: [
            AlertAction {
                objectName: "friend-groups-remove-confirm-remove"
                title: qsTr("Remove", "take out, not delete")
                role: AlertRoles.Destructive
                onTriggered: {
                    const member = section.memberPendingRemoval
                    section.memberPendingRemoval = ""
                    screen.removeMember(member)
                }
            },
            AlertAction {
                objectName: "friend-groups-remove-confirm-cancel"
                title: qsTr("Cancel")
                role: AlertRoles.Cancel
                onTriggered: section.memberPendingRemoval = ""
            }
        ]
    }

    // The invitation and the empty state: a symbol, a title, a message and the actions beneath,
    // centred in the height offered.
    component Invitation: Item {
        id: invitation

        property string symbol
        property real symbolSize
        property string title
        property real titleSize
        property string message
        property alias spacing: stack.spacing
        default property alias actions: stack.data

        ColumnLayout {
            id: stack
            anchors.centerIn: parent
            width: Math.min(parent.width - 56, 420)

            // A refused answer or load would otherwise leave these states without a word.
            ErrorBanner {
                objectName: invitation.objectName + "-error"
                Layout.fillWidth: true
                Layout.bottomMargin: 4
                message: screen.error
            }
            Symbol {
                Layout.alignment: Qt.AlignHCenter
                name: invitation.symbol
                size: invitation.symbolSize
                color: Theme.palette.brand
            }
            Text {
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                text: invitation.title
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font.pixelSize: invitation.titleSize
                font.bold: true
                color: Theme.palette.text
                Accessible.role: Accessible.Heading
            }
            Text {
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                text: invitation.message
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font.pixelSize: 12
                color: Theme.palette.secondaryText
            }
        }
    }
}
