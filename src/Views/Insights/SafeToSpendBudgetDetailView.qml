pragma ComponentBehavior: Bound

import QtQuick
import Pelfin

// The budget a safe-to-spend line opens, by its id: its budget page once the budget is found,
// the loader until the load ends, the failure with "Try again" when the budgets could not be
// read, else that the budget is no longer available.
Item {
    id: view

    required property string budgetId
    required property ScreenStack navigation
    property SheetHost sheetHost: null

    signal closeRequested()

    objectName: "safe-to-spend-budget-detail"

    SafeToSpendBudgetDetail {
        id: detail
        budgetId: view.budgetId
    }
    Component.onCompleted: detail.appear()

    // The budget's page while the budget is found; a budget that goes takes its page with it.
    Repeater {
        model: detail.state.phase === ScreenState.Ready ? 1 : 0
        delegate: BudgetHistoryView {
            width: view.width
            height: view.height
            budget: detail.budget
            vm: detail.vm
            showsBack: true
            navigation: view.navigation
            sheetHost: view.sheetHost
            onCloseRequested: view.closeRequested()
        }
    }

    Item {
        anchors.fill: parent
        visible: detail.state.phase !== ScreenState.Ready

        PushedBar {
            id: bar
            anchors.top: parent.top
            anchors.left: parent.left
            anchors.right: parent.right
            title: ""
            onDismissed: view.closeRequested()
        }
        AppBackground {
            anchors.top: bar.bottom
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            columns: ScreenColumns.Readable

            FullScreenLoader {
                anchors.fill: parent
                visible: detail.state.phase === ScreenState.Loading
            }
            LoadFailure {
                objectName: "budget-detail-failure"
                anchors.fill: parent
                visible: detail.state.phase === ScreenState.Failed
                message: detail.state.message
                onRetried: detail.state.retry()
            }
            Text {
                objectName: "budget-detail-unavailable"
                anchors.centerIn: parent
                visible: detail.state.phase === ScreenState.Empty
                text: qsTr("This budget is no longer available.")
                textFormat: Text.PlainText
                font.pixelSize: 12
                color: Theme.palette.secondaryText
            }
        }
    }
}
