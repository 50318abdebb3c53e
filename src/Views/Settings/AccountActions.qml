import QtQuick
import Pelfin

// The account's irreversible actions behind a screen's buttons: the delete and sign-out prompts,
// the cash-out confirmation as a sheet, opened as the answer to the deletion asks for it, and the
// outcome of a deletion or cancellation. While it shows, the shared deletion store knows a
// deletion screen is on screen, and it reloads the deletion each time it comes into view. The
// screen owns the two prompt flags and hears when a prompt closes.
Item {
    id: actions

    required property SheetHost sheetHost
    property bool confirmsDelete: false
    property bool confirmsSignOut: false
    readonly property alias presenter: presenter

    signal confirmsDeleteClosed()
    signal confirmsSignOutClosed()

    AccountActionsPresenter {
        id: presenter
    }

    onVisibleChanged: visible ? presenter.appear() : presenter.disappear()
    Component.onCompleted: {
        if (visible)
            presenter.appear()
    }

    // Qt 6.4 has no call that speaks a sentence: an alert element carrying it is what screen
    // readers announce. Without one it is not there, or a reader would say an empty alert as the
    // tab shows.
    Item {
        id: announcer

        property string sentence

        objectName: "account-deletion-announcement"
        visible: sentence.length > 0
        Accessible.role: Accessible.AlertMessage
        Accessible.name: sentence
    }
    Connections {
        target: presenter.deletion
        function onAnnouncement(text: string) {
            announcer.sentence = text
        }
    }

    Alert {
        objectName: "delete-account-alert"
        visible: actions.confirmsDelete
        title: qsTr("Delete Account?")
        message: qsTr("This permanently deletes your account, bank connections, and all financial data. Bank consents are revoked with your data providers. This cannot be undone.")
        actions: [
            AlertAction {
                objectName: "delete-account-confirm"
                title: qsTr("Delete Everything")
                role: AlertRoles.Destructive
                onTriggered: {
                    actions.confirmsDeleteClosed()
                    presenter.deleteEverything()
                }
            },
            AlertAction {
                title: qsTr("Cancel")
                role: AlertRoles.Cancel
                onTriggered: actions.confirmsDeleteClosed()
            }
        ]
    }

    Alert {
        objectName: "sign-out-alert"
        visible: actions.confirmsSignOut
        title: qsTr("Sign Out")
        message: qsTr("You'll need to sign in again to access your account.")
        actions: [
            AlertAction {
                objectName: "sign-out-confirm"
                title: qsTr("Sign Out")
                role: AlertRoles.Destructive
                onTriggered: {
                    actions.confirmsSignOutClosed()
                    presenter.signOut()
                }
            },
            AlertAction {
                title: qsTr("Cancel")
                role: AlertRoles.Cancel
                onTriggered: actions.confirmsSignOutClosed()
            }
        ]
    }

    Alert {
        objectName: "account-deletion-alert"
        visible: presenter.deletion.message.length > 0
        title: qsTr("Account Deletion")
        message: presenter.deletion.message
        actions: [
            AlertAction {
                objectName: "account-deletion-ok"
                title: qsTr("OK")
                role: AlertRoles.Cancel
                onTriggered: presenter.dismissMessage()
            }
        ]
    }

    // The sheet builds its content with an incubator, which takes no bound components in Qt 6.4.
    // qmllint disable unqualified
    ItemSheet {
        id: cashOutSheet
        host: actions.sheetHost
        content: Component {
            SellAndDeleteView {
                isWorking: presenter.deletion.isWorking
                error: presenter.deletion.cashOutError
                onConfirmed: presenter.confirmCashOut()
                onKept: cashOutSheet.dismiss()
            }
        }
        // Closed by any other way: the account is kept, unless a request decides first.
        onDismissed: presenter.keepAccount()
    }
    // qmllint enable unqualified
    Connections {
        target: presenter
        function onCashOutConfirmationRequested() {
            cashOutSheet.open({})
        }
        function onCashOutConfirmationEnded() {
            cashOutSheet.dismiss()
        }
    }
}
