import QtQuick
import Pelfin

// What a planner budget line opens: the history of the planner's budget with that id, with the
// planner's game model. While the planner holds no budget with the id the screen stays empty
// but for its way back, and shows the history once the budgets bring it.
// (No ComponentBehavior: Bound here: Qt 6.4's Loader refuses bound components.)
Item {
    id: view

    required property string budgetId
    required property PeriodPlannerScreen plannerScreen
    required property ScreenStack navigation
    property SheetHost sheetHost: null

    // The CategoryBudget, or undefined.
    property var budget: plannerScreen.budget(budgetId)

    signal closeRequested()

    objectName: "planner-budget-history"

    Connections {
        target: view.plannerScreen
        function onBudgetsChanged() {
            if (view.budget === undefined)
                view.budget = view.plannerScreen.budget(view.budgetId)
        }
    }

    Loader {
        anchors.fill: parent
        active: view.budget !== undefined
        // qmllint disable unqualified
        sourceComponent: BudgetHistoryView {
            budget: view.budget
            vm: view.plannerScreen.gamVM
            showsBack: true
            navigation: view.navigation
            sheetHost: view.sheetHost
            onCloseRequested: view.closeRequested()
        }
        // qmllint enable unqualified
    }

    PushedBar {
        id: bar
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        visible: view.budget === undefined
        onDismissed: view.closeRequested()
    }
    AppBackground {
        anchors.top: bar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        visible: view.budget === undefined
        columns: ScreenColumns.Readable
    }
}
