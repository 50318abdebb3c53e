import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Pelfin

// One shared budget, pushed for its id: the summary card, the people with the owner's actions,
// the purchases of the current period and the footer's actions, with their confirmations, the
// edit sheet and the invitation's sheet. It refreshes on Refresh, follows shared-budget changes
// made elsewhere and closes itself once the budget is gone for the user.
// (No ComponentBehavior: Bound here: the sheets' contents go through a Loader, which Qt 6.4
// refuses bound components.)
Item {
    id: view

    required property string budgetID
    // The bar's back control: true for a pushed detail, false beside a list.
    property bool showsBack: true
    // The window's sheets, for the edit and invitation sheets.
    property SheetHost sheetHost: null
    // The member whose removal or promotion awaits its confirmation; empty for none.
    property string memberToRemove
    property string memberToPromote
    property bool confirmingLeave: false
    property bool confirmingDelete: false

    signal closeRequested()

    objectName: "shared-budget-detail"

    SharedBudgetDetailScreen {
        id: screen
        budgetId: view.budgetID
        onIsGoneChanged: {
            if (isGone)
                view.closeRequested()
        }
        onTransactionOpened: transaction => opener.transaction = transaction
        onInviteCreated: (code, url, usesNote) => inviteSheet.open({
            code: code,
            url: url,
            usesNote: usesNote
        })
    }
    Component.onCompleted: screen.appear()

    RefreshCommand {
        refreshable: screen
    }
    DataChangeObserver {
        onSharedBudgetsStale: screen.reloadIfChangedElsewhere()
    }
    OpensTransaction {
        id: opener
    }

    ItemSheet {
        id: editSheet
        host: view.sheetHost
        // qmllint disable unqualified
        content: SharedBudgetFormSheet {
            onCloseRequested: editSheet.dismiss()
        }
        // qmllint enable unqualified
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
            heading: qsTr("Invite someone"),
            linkHint: qsTr("Tapping the link opens the budget. The code works on its own too, if they would rather type it."),
            shareSubject: qsTr("Join my shared budget on Orvanta"),
            shareMessage: qsTr("Join my shared budget on Orvanta.")
        })
    }

    Alert {
        objectName: "shared-budget-remove-confirm"
        visible: view.memberToRemove.length > 0
        title: qsTr("Remove %1?", "take out, not delete").arg(screen.memberName(view.memberToRemove))
        message: qsTr("They are out of this budget straight away and cannot join it again.")
        actions: [
            AlertAction {
                objectName: "shared-budget-remove-confirm-remove"
                title: qsTr("Remove", "take out, not delete")
                role: AlertRoles.Destructive
                onTriggered: {
                    const member = view.memberToRemove
                    view.memberToRemove = ""
                    screen.removeMember(member)
                }
            },
            AlertAction {
                objectName: "shared-budget-remove-confirm-cancel"
                title: qsTr("Cancel")
                role: AlertRoles.Cancel
                onTriggered: view.memberToRemove = ""
            }
        ]
    }
    Alert {
        objectName: "shared-budget-promote-confirm"
        visible: view.memberToPromote.length > 0
        title: qsTr("Make %1 the owner?").arg(screen.memberName(view.memberToPromote))
        message: qsTr("They can then edit, invite and remove people. You stay in the budget as a member.")
        actions: [
            AlertAction {
                objectName: "shared-budget-promote-confirm-promote"
                title: qsTr("Make owner")
                onTriggered: {
                    const member = view.memberToPromote
                    view.memberToPromote = ""
                    screen.transferOwnership(member)
                }
            },
            AlertAction {
                objectName: "shared-budget-promote-confirm-cancel"
                title: qsTr("Cancel")
                role: AlertRoles.Cancel
                onTriggered: view.memberToPromote = ""
            }
        ]
    }
    Alert {
        objectName: "shared-budget-leave-confirm"
        visible: view.confirmingLeave
        title: qsTr("Leave %1?").arg(screen.name)
        message: qsTr("What you have spent so far this period stays in the total. From the next period you are not counted.")
        actions: [
            AlertAction {
                objectName: "shared-budget-leave-confirm-leave"
                title: qsTr("Leave")
                role: AlertRoles.Destructive
                onTriggered: {
                    view.confirmingLeave = false
                    screen.leave()
                }
            },
            AlertAction {
                title: qsTr("Cancel")
                role: AlertRoles.Cancel
                onTriggered: view.confirmingLeave = false
            }
        ]
    }
    Alert {
        objectName: "shared-budget-delete-confirm"
        visible: view.confirmingDelete
        title: qsTr("Delete %1?").arg(screen.name)
        message: qsTr("It is deleted for everyone, with its invites. Nobody's transactions change.")
        actions: [
            AlertAction {
                objectName: "shared-budget-delete-confirm-delete"
                title: qsTr("Delete")
                role: AlertRoles.Destructive
                onTriggered: {
                    view.confirmingDelete = false
                    screen.deleteBudget()
                }
            },
            AlertAction {
                title: qsTr("Cancel")
                role: AlertRoles.Cancel
                onTriggered: view.confirmingDelete = false
            }
        ]
    }

    PushedBar {
        id: bar
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        title: screen.title
        showsBack: view.showsBack
        onDismissed: view.closeRequested()
    }

    AppBackground {
        anchors.top: bar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        columns: ScreenColumns.Readable

        ScreenStateView {
            objectName: "shared-budget-state"
            anchors.fill: parent
            screenState: screen.state

            Flickable {
                id: scroller
                objectName: "shared-budget-scroll"
                anchors.fill: parent
                contentWidth: width
                contentHeight: page.implicitHeight + 32
                clip: true
                boundsBehavior: contentHeight > height ? Flickable.DragAndOvershootBounds
                                                       : Flickable.StopAtBounds
                ScrollBar.vertical: ScrollBar {}

                ColumnLayout {
                    id: page
                    x: 24
                    y: 16
                    width: scroller.width - 48
                    spacing: 16

                    // Beside the list the bar shows no title, so the page names the budget itself.
                    Text {
                        objectName: "shared-budget-detail-name"
                        visible: !bar.showsTitle
                        Layout.fillWidth: true
                        text: screen.name
                        textFormat: Text.PlainText
                        wrapMode: Text.Wrap
                        font.pixelSize: 22
                        font.weight: Font.Bold
                        color: Theme.palette.text
                        Accessible.role: Accessible.Heading
                    }
                    ErrorBanner {
                        objectName: "shared-budget-error"
                        visible: screen.error.length > 0
                        message: screen.error
                        Layout.fillWidth: true
                    }
                    SharedBudgetSummaryCard {
                        summary: screen.summary
                        Layout.fillWidth: true
                    }
                    RaisedCard {
                        objectName: "shared-budget-members"
                        implicitHeight: members.implicitHeight
                        Layout.fillWidth: true

                        ColumnLayout {
                            id: members
                            width: parent.width
                            spacing: 0

                            RowLayout {
                                Layout.fillWidth: true
                                Layout.margins: 16
                                Text {
                                    text: qsTr("People")
                                    textFormat: Text.PlainText
                                    font.pixelSize: 13
                                    font.weight: Font.DemiBold
                                    color: Theme.palette.text
                                    Layout.fillWidth: true
                                }
                                Text {
                                    objectName: "shared-budget-people-count"
                                    text: screen.peopleCount
                                    textFormat: Text.PlainText
                                    font.pixelSize: 10
                                    color: Theme.palette.secondaryText
                                }
                            }
                            Repeater {
                                model: screen.members
                                // qmllint disable unqualified
                                delegate: ColumnLayout {
                                    id: memberBlock
                                    required property var model
                                    spacing: 0
                                    Layout.fillWidth: true
                                    Rectangle {
                                        implicitHeight: 1
                                        color: Theme.palette.fieldBorder
                                        Layout.fillWidth: true
                                    }
                                    SharedBudgetMemberRow {
                                        memberId: memberBlock.model.memberId
                                        displayName: memberBlock.model.displayName
                                        isCurrentUser: memberBlock.model.isCurrentUser
                                        isOwner: memberBlock.model.isOwner
                                        isActive: memberBlock.model.isActive
                                        shareLine: memberBlock.model.shareLine
                                        contributionText: memberBlock.model.contributionText
                                        spentShareText: memberBlock.model.spentShareText
                                        showsActions: memberBlock.model.showsActions
                                        offersRemove: memberBlock.model.offersRemove
                                        Layout.fillWidth: true
                                        onMakeOwnerChosen: view.memberToPromote = memberId
                                        onRemoveChosen: view.memberToRemove = memberId
                                    }
                                }
                                // qmllint enable unqualified
                            }
                        }
                    }
                    SharedBudgetTransactionsSection {
                        visible: screen.showsPurchases
                        screen: screen
                        scroller: scroller
                        Layout.fillWidth: true
                    }
                    ColumnLayout {
                        objectName: "shared-budget-footer"
                        spacing: 10
                        Layout.fillWidth: true

                        Text {
                            text: screen.linkedCountText
                            textFormat: Text.PlainText
                            font.pixelSize: 10
                            color: Theme.palette.secondaryText
                            horizontalAlignment: Text.AlignHCenter
                            wrapMode: Text.Wrap
                            Layout.fillWidth: true
                        }
                        PrimaryActionButton {
                            objectName: "shared-budget-invite"
                            visible: screen.canInvite
                            text: qsTr("Invite someone")
                            symbol: "square.and.arrow.up"
                            tint: Theme.palette.brand
                            busy: screen.isWorking
                            Layout.fillWidth: true
                            onClicked: screen.createInvite()
                        }
                        RowLayout {
                            spacing: 20
                            Layout.alignment: Qt.AlignHCenter

                            component FooterButton: AbstractButton {
                                id: footerButton
                                property bool destructive: false
                                implicitHeight: 44
                                implicitWidth: implicitContentWidth + 8
                                background: null
                                Accessible.name: text
                                contentItem: Text {
                                    text: footerButton.text
                                    textFormat: Text.PlainText
                                    font.pixelSize: 13
                                    color: footerButton.destructive ? Theme.palette.danger
                                                                    : Theme.palette.secondaryText
                                    horizontalAlignment: Text.AlignHCenter
                                    verticalAlignment: Text.AlignVCenter
                                }
                            }

                            FooterButton {
                                objectName: "shared-budget-edit"
                                visible: screen.isOwner
                                text: qsTr("Edit")
                                onClicked: editSheet.open({ detailScreen: screen })
                            }
                            FooterButton {
                                objectName: "shared-budget-delete"
                                visible: screen.isOwner
                                destructive: true
                                text: qsTr("Delete")
                                onClicked: view.confirmingDelete = true
                            }
                            FooterButton {
                                objectName: "shared-budget-leave"
                                visible: screen.hasDetail && !screen.isOwner
                                destructive: true
                                text: qsTr("Leave")
                                onClicked: view.confirmingLeave = true
                            }
                        }
                    }
                }
            }
        }
    }
}
