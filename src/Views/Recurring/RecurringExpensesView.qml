pragma ComponentBehavior: Bound

import QtQuick
import Pelfin

// The recurring charges the service detected: the confirmed total and a month calendar of the
// days charges are next expected, beside the list of charges (all, or those of the picked day).
// A row opens the charge's detail; its menu confirms or removes it, asking before removing.
// Every rule lives in the screen object; this file lays out and binds.
Item {
    id: view

    // The stack the detail screens go onto.
    required property ScreenStack navigation
    // Pushed over another screen, with a way back; the sidebar's own entry has none.
    property bool showsBack: true
    // The window's toolbar, where the screen is the section's own: the window's title names it
    // there, and the screen shows no bar of its own under it.
    property Item toolbar: null

    signal closeRequested()

    objectName: "recurring-expenses"

    RecurringExpensesScreen {
        id: screen
    }
    // Each time the screen comes into view, a pushed detail popped off it included.
    Component.onCompleted: {
        if (visible)
            screen.appear()
    }
    onVisibleChanged: {
        if (visible)
            screen.appear()
    }

    RefreshCommand {
        refreshable: screen
    }

    Component {
        id: detailScreen
        RecurringExpenseDetailView {
            onCloseRequested: view.navigation.pop()
        }
    }

    PushedBar {
        id: bar
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        visible: !view.toolbar
        height: visible ? implicitHeight : 0
        title: qsTr("Recurring Expenses")
        showsBack: view.showsBack
        onDismissed: view.closeRequested()
    }

    AppBackground {
        anchors.top: bar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        columns: ScreenColumns.Split

        ScreenStateView {
            objectName: "recurring-state"
            anchors.fill: parent
            screenState: screen.state
            // The page is built in the background between frames once the answer has come, its
            // rows with it, and drawn once whole: made with the answer, in one pass, it took some
            // forty milliseconds.
            Loader {
                id: page
                objectName: "recurring-page-loader"
                anchors.fill: parent
                active: screen.state.phase === ScreenState.Ready
                        || screen.state.phase === ScreenState.Empty || item !== null
                asynchronous: true
                opacity: status === Loader.Loading ? 0 : 1
                Component.onCompleted: page.setSource("RecurringExpensesPage.qml", { screen: screen })
            }
            Connections {
                target: page.item as RecurringExpensesPage
                function onExpenseOpened(expenseId: string) {
                    view.navigation.pushBuilt(detailScreen, { expenseId: expenseId })
                }
            }
        }
    }

    Alert {
        objectName: "recurring-remove-alert"
        visible: screen.hasPendingRemoval
        title: screen.removalTitle
        message: qsTr("It stops appearing in your recurring payments.")
        actions: [
            AlertAction {
                objectName: "recurring-remove-confirm"
                title: qsTr("Remove")
                role: AlertRoles.Destructive
                onTriggered: screen.confirmRemoval()
            },
            AlertAction {
                objectName: "recurring-remove-cancel"
                title: qsTr("Cancel")
                role: AlertRoles.Cancel
                onTriggered: screen.cancelRemoval()
            }
        ]
    }
}
