import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Pelfin

// The budgets section: the segment picker, the rewards, layout and add buttons in the window's
// toolbar, and the budgets, goals or shared pane beside the chosen item's detail; the forms it
// opens, the budget history and rewards it pushes, and the banners and confetti of its wins.
// Every rule lives in the screen object; this file lays out and binds.
// (No ComponentBehavior: Bound here: Qt 6.4's Loader refuses bound components.)
Item {
    id: view

    // The detail column's navigation stack and the window's sheets.
    required property ScreenStack navigation
    property SheetHost sheetHost: null
    // Where the window's toolbar takes the section's own items, and its place for the section's
    // segments, which stays put whatever the items beside it are.
    property Item toolbar: null
    // Whether the window shows the screen as its section; pushed, it is shown while it stands.
    property bool sectionShown: true
    property Item principalToolbar: null
    // What the window's toolbar leaves the segment's own items beside the segments, which stand
    // in the same bar: the items give way before they would be drawn over the segments.
    readonly property real segmentItemsRoom: view.toolbar && view.principalToolbar
            ? view.toolbar.x + view.toolbar.width - view.principalToolbar.x
              - view.principalToolbar.width - 12 - (barItems.width - segmentItems.width)
            : Infinity

    // What the window names the section's pane: the chosen segment, as its picker shows it.
    readonly property string panelTitle: segmentPicker.selectionTitle

    objectName: "plan-view"

    PlanScreenController {
        id: screen
        isCovered: view.WindowLayout.isCovered
    }
    // Each time the screen comes into view: as it is made, and as the window's section shown
    // again, which it kept hidden meanwhile.
    Component.onCompleted: screen.appear()
    onSectionShownChanged: {
        if (view.sectionShown)
            screen.appear()
    }

    RefreshCommand {
        refreshable: screen
    }

    // A deletion leaves no line of its own: the screen words it for a reader.
    Announcer {
        id: deletions

        objectName: "plan-announcement"
    }
    Connections {
        target: screen
        function onAnnouncement(text: string) {
            deletions.say(text)
        }
    }

    // A budget asked for with no list beside it opens its history.
    Connections {
        target: screen
        function onBudgetHistoryRequested(budgetId: string) {
            view.navigation.pushBuilt(budgetHistory, { budgetId: budgetId })
        }
    }
    // A history that never came is no history shown.
    Connections {
        target: view.navigation
        function onBuildCancelled(component: Component) {
            if (component === budgetHistory)
                screen.budgetHistoryClosed()
        }
    }
    // From here on this file's ids, which the tools cannot resolve inside its components.
    // qmllint disable unqualified
    Component {
        id: budgetHistory
        Item {
            id: pushedHistory
            required property string budgetId
            BudgetHistoryView {
                anchors.fill: parent
                budget: screen.budget(pushedHistory.budgetId)
                vm: screen.vm
                showsBack: true
                navigation: view.navigation
                sheetHost: view.sheetHost
                onCloseRequested: view.navigation.pop()
            }
            StackView.onRemoved: screen.budgetHistoryClosed()
        }
    }
    Component {
        id: rewards
        RewardsView {
            sheetHost: view.sheetHost
            onCloseRequested: view.navigation.pop()
        }
    }

    // The window's toolbar: the segments after the title; the segment's items, rewards and the
    // layout switch at the right.
    GlassSegmentedPicker {
        id: segmentPicker

        // Not `??`, which compiled to C++ keeps a null principal toolbar (docs/compiled-qml.md).
        parent: view.principalToolbar ? view.principalToolbar : view.toolbar
        identifier: "plan-segment-picker"
        label: qsTr("Plan section")
        selection: screen.segment
        options: ListModel {
            ListElement {
                key: "budgets"
                title: qsTr("Budgets")
            }
            ListElement {
                key: "goals"
                title: qsTr("Goals")
            }
            ListElement {
                key: "shared"
                title: qsTr("Shared")
            }
        }
        onChosen: option => screen.segment = option
    }
    // In one row, in this order: a row's children keep the order they are declared in.
    Row {
        id: barItems
        parent: view.toolbar
        spacing: 4

        // The segment's own items, first in the toolbar so that rewards and the layout switch after
        // them keep their places whichever segment is chosen.
        Row {
            id: segmentItems
            objectName: "plan-segment-items"
            spacing: 4

            BarItem {
                objectName: "plan-add-button"
                visible: screen.segment !== "shared"
                Accessible.name: screen.segment === "budgets" ? qsTr("Add Budget")
                                                              : qsTr("Add Goal")
                contentItem: Item {
                    implicitWidth: 34
                    implicitHeight: 22
                    ToolbarIcon {
                        anchors.centerIn: parent
                        name: "plus"
                    }
                }
                ToolbarHelp {
                    text: screen.segment === "budgets" ? qsTr("Add a budget") : qsTr("Add a goal")
                }
                onClicked: screen.add()
            }
        }
        BarItem {
            objectName: "plan-rewards-button"
            readonly property bool speaksForContent: true
            Accessible.name: screen.hasProfile ? qsTr("%1 XP, rewards").arg(screen.score)
                                               : qsTr("Rewards")
            contentItem: Row {
                spacing: 4
                leftPadding: 10
                rightPadding: 10
                Symbol {
                    anchors.verticalCenter: parent.verticalCenter
                    name: "star.fill"
                    size: 12
                    color: Theme.palette.indigo
                }
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    visible: screen.hasProfile
                    text: qsTr("%1 XP").arg(screen.score)
                    textFormat: Text.PlainText
                    font.pixelSize: 11
                    font.weight: Font.DemiBold
                    color: Theme.palette.indigo
                }
            }
            onClicked: view.navigation.push(rewards)
        }
        BarItem {
            objectName: "budget-layout-toggle"
            Accessible.name: screen.showsBudgetTiles ? qsTr("Show as List") : qsTr("Show as Tiles")
            contentItem: Item {
                implicitWidth: 34
                implicitHeight: 22
                ToolbarIcon {
                    anchors.centerIn: parent
                    name: screen.showsBudgetTiles ? "list.bullet" : "square.grid.2x2"
                }
            }
            ToolbarHelp {
                text: screen.showsBudgetTiles ? qsTr("Show as a list") : qsTr("Show as tiles")
            }
            onClicked: screen.showsBudgetTiles = !screen.showsBudgetTiles
        }
    }

    AppBackground {
        anchors.fill: parent
        columns: screen.showsPane ? ScreenColumns.Fill : ScreenColumns.Cards

        FullScreenLoader {
            anchors.fill: parent
            visible: screen.paneState.phase === ScreenState.Loading
        }
        LoadFailure {
            objectName: "plan-load-failure"
            anchors.fill: parent
            visible: screen.paneState.phase === ScreenState.Failed
            message: screen.paneState.message
            onRetried: screen.paneState.retry()
        }

        Loader {
            objectName: "plan-pane"
            anchors.fill: parent
            visible: screen.paneState.phase === ScreenState.Ready
            // Nothing is built behind the wait for the list or its failure. The pane, with its
            // rows and the chosen budget's page, is built in the background between frames, and
            // drawn once whole: made in one pass, it took some fifty milliseconds.
            active: screen.buildsPane
            asynchronous: true
            opacity: status === Loader.Loading ? 0 : 1
            sourceComponent: screen.segment === "shared" ? sharedPane
                           : screen.showsPane ? (screen.segment === "goals" ? goalsPane : budgetsPane)
                           : emptyPane
        }
    }

    Component {
        id: budgetsPane
        MasterDetailPane {
            objectName: "plan-budgets-pane"
            header: paneErrorBanner
            items: screen.budgetEntries
            selectedID: screen.selectedBudgetID
            onChosen: chosenID => screen.selectedBudgetID = chosenID
            showsTiles: screen.showsBudgetTiles
            row: Item {
                id: budgetEntry
                property var item
                property bool isSelected
                readonly property string spokenName: screen.showsBudgetTiles ? tile.spokenName
                                                                             : progressRow.spokenName
                // The list stacks its rows with no gap of its own.
                implicitHeight: screen.showsBudgetTiles ? tile.implicitHeight : progressRow.implicitHeight + 10
                BudgetProgressRow {
                    id: progressRow
                    objectName: "budget-row"
                    width: parent.width
                    visible: !screen.showsBudgetTiles
                    budget: budgetEntry.item?.budget ?? null
                    latestClosedPeriod: budgetEntry.item?.latestClosedPeriod ?? null
                }
                BudgetTile {
                    id: tile
                    objectName: "budget-tile"
                    width: parent.width
                    visible: screen.showsBudgetTiles
                    budget: budgetEntry.item?.budget ?? null
                }
                RowActionMenuArea {
                    anchors.fill: parent
                    // The pane's row around the entry is the stop for Tab.
                    keyboardRow: budgetEntry.parent
                    actions: [
                        RowAction {
                            objectName: "budget-action-edit"
                            title: qsTr("Edit")
                            systemImage: "pencil"
                            tint: Theme.palette.brand
                            onTriggered: screen.editBudget(budgetEntry.item.id)
                        },
                        RowAction {
                            objectName: "budget-action-delete"
                            title: qsTr("Delete")
                            systemImage: "trash"
                            tint: Theme.palette.brand
                            isDestructive: true
                            onTriggered: screen.askToDeleteBudget(budgetEntry.item.id)
                        }
                    ]
                }
            }
            // The pane hands the item over once the detail stands; the history needs it at once.
            detail: Item {
                id: budgetDetail
                property var item
                // Built in the background between frames, as the pane is, and drawn once whole.
                Loader {
                    anchors.fill: parent
                    active: budgetDetail.item !== undefined && budgetDetail.item !== null
                    asynchronous: true
                    opacity: status === Loader.Loading ? 0 : 1
                    sourceComponent: BudgetHistoryView {
                        budget: budgetDetail.item.budget
                        vm: screen.vm
                        showsBack: false
                        navigation: view.navigation
                        sheetHost: view.sheetHost
                    }
                }
            }
            footer: PlanSuggestionsSection {
                objectName: "plan-budget-suggestions"
                title: qsTr("Suggested from your spending")
                showsTiles: screen.showsBudgetTiles
                model: budgetSuggestions.model
                count: budgetSuggestions.model.count
                tile: budgetSuggestionTile
                row: budgetSuggestionRow
            }
        }
    }

    Component {
        id: goalsPane
        MasterDetailPane {
            objectName: "plan-goals-pane"
            header: paneErrorBanner
            items: screen.goalEntries
            selectedID: screen.selectedGoalID
            onChosen: chosenID => screen.selectedGoalID = chosenID
            showsTiles: screen.showsBudgetTiles
            row: Item {
                id: goalEntry
                property var item
                property bool isSelected
                readonly property string spokenName: screen.showsBudgetTiles ? goalTile.spokenName
                                                                             : goalRow.spokenName
                implicitHeight: screen.showsBudgetTiles ? goalTile.implicitHeight
                                                        : goalRow.implicitHeight + 10
                GoalRow {
                    id: goalRow
                    width: parent.width
                    visible: !screen.showsBudgetTiles
                    goal: goalEntry.item ?? ({})
                }
                GoalTile {
                    id: goalTile
                    width: parent.width
                    visible: screen.showsBudgetTiles
                    goal: goalEntry.item ?? ({})
                }
                RowActionMenuArea {
                    anchors.fill: parent
                    // The pane's row around the entry is the stop for Tab.
                    keyboardRow: goalEntry.parent
                    actions: [
                        RowAction {
                            objectName: "goal-action-edit"
                            title: qsTr("Edit")
                            systemImage: "pencil"
                            tint: Theme.palette.blue
                            onTriggered: editGoalSheet.open({ goalId: goalEntry.item.id })
                        },
                        RowAction {
                            objectName: "goal-action-delete"
                            title: qsTr("Delete")
                            systemImage: "trash"
                            tint: Theme.palette.brand
                            isDestructive: true
                            onTriggered: screen.askToDeleteGoal(goalEntry.item.id)
                        }
                    ]
                }
            }
            detail: Item {
                id: goalDetail
                property var item
                Loader {
                    anchors.fill: parent
                    active: goalDetail.item !== undefined && goalDetail.item !== null
                    sourceComponent: GoalDetailView {
                        host: screen.goals
                        goalId: goalDetail.item.id
                        showsBack: false
                        sheetHost: view.sheetHost
                    }
                }
            }
            footer: PlanSuggestionsSection {
                objectName: "plan-goal-suggestions"
                title: qsTr("Suggested goals")
                showsTiles: screen.showsBudgetTiles
                model: screen.goals.suggestions
                count: screen.goals.suggestions.count
                tile: goalSuggestionTile
                row: goalSuggestionRow
            }
        }
    }

    // Above the entries of both panes while the last load failed.
    Component {
        id: paneErrorBanner
        Item {
            implicitHeight: loadError.visible ? loadError.implicitHeight + 12 : 0
            ErrorBanner {
                id: loadError
                objectName: "plan-pane-error"
                width: parent.width
                message: screen.vm.error
            }
        }
    }

    // A refresh that brings the same suggestions back changes only the tiles and rows whose
    // suggestion changed, so the others, and the focus on one, stay as they were.
    KeyedEntryList {
        id: budgetSuggestions
        entries: screen.budgetSuggestionEntries
    }

    // One suggestion each, for the sections of both panes.
    Component {
        id: budgetSuggestionTile
        BudgetSuggestionTile {
            required property var entry
            suggestion: entry
            onClicked: screen.chooseBudgetSuggestion(entry.id)
        }
    }
    Component {
        id: budgetSuggestionRow
        BudgetSuggestionRow {
            required property var entry
            width: parent?.width ?? 0
            suggestion: entry
            onClicked: screen.chooseBudgetSuggestion(entry.id)
        }
    }
    // The goal suggestions' roles name the symbol `icon`, which a button already has.
    Component {
        id: goalSuggestionTile
        Item {
            id: goalTileCell
            required property string name
            required property string amount
            required property string icon
            implicitHeight: goalTile.implicitHeight
            GoalSuggestionTile {
                id: goalTile
                width: parent.width
                name: goalTileCell.name
                amount: goalTileCell.amount
                symbolName: goalTileCell.icon
                onClicked: prefilledGoalSheet.open({ suggestionName: goalTileCell.name })
            }
        }
    }
    Component {
        id: goalSuggestionRow
        Item {
            id: goalRowCell
            required property string name
            required property string description
            required property string amount
            required property string icon
            width: parent?.width ?? 0
            implicitHeight: goalSuggestion.implicitHeight
            GoalSuggestionRow {
                id: goalSuggestion
                width: parent.width
                name: goalRowCell.name
                description: goalRowCell.description
                amount: goalRowCell.amount
                symbolName: goalRowCell.icon
                onClicked: prefilledGoalSheet.open({ suggestionName: goalRowCell.name })
            }
        }
    }

    Component {
        id: sharedPane
        SharedBudgetsSection {
            showsTiles: screen.showsBudgetTiles
            navigation: view.navigation
            sheetHost: view.sheetHost
            toolbar: segmentItems
            toolbarRoom: view.segmentItemsRoom
        }
    }

    Component {
        id: emptyPane
        Flickable {
            objectName: "plan-empty-pane"
            contentHeight: emptyColumn.implicitHeight + 40
            boundsBehavior: Flickable.StopAtBounds
            clip: true
            ScrollBar.vertical: ScrollBar {}

            ColumnLayout {
                id: emptyColumn
                y: 20
                width: parent.width
                spacing: 16

                ErrorBanner {
                    objectName: "plan-empty-pane-error"
                    Layout.fillWidth: true
                    Layout.leftMargin: 24
                    Layout.rightMargin: 24
                    message: screen.emptyPaneError
                }
                PlanEmptyCard {
                    objectName: "plan-empty-card"
                    Layout.fillWidth: true
                    Layout.leftMargin: 24
                    Layout.rightMargin: 24
                    readonly property bool forGoals: screen.emptyCardForm === PlanScreenController.GoalForm
                    symbol: forGoals ? "trophy" : "chart.pie"
                    title: forGoals ? qsTr("No goals yet") : qsTr("No budgets yet")
                    message: forGoals
                             ? qsTr("Start a savings goal and link it to an account to earn XP as your balance grows.")
                             : qsTr("Add a budget to track your spending and earn XP.")
                    actionTitle: forGoals ? qsTr("Add Your First Goal")
                                          : screen.emptyCardForm === PlanScreenController.BudgetSetupForm
                                            ? qsTr("Set Budgets") : qsTr("Add Budget")
                    onActionChosen: screen.openEmptyCardForm()
                }
                // Rows whatever the layout: the tiles belong beside a list. One section for each
                // segment, each with its own row: a section that changed its model and its row
                // with the segment would make a row of one segment for an entry of the other.
                PlanSuggestionsSection {
                    objectName: "plan-empty-suggestions"
                    readonly property bool shows: screen.segment !== "goals"
                    Layout.fillWidth: true
                    title: qsTr("Suggested from your spending")
                    inset: 24
                    model: shows ? budgetSuggestions.model : []
                    count: shows ? budgetSuggestions.model.count : 0
                    row: budgetSuggestionRow
                }
                PlanSuggestionsSection {
                    objectName: "plan-empty-goal-suggestions"
                    readonly property bool shows: screen.segment === "goals"
                    Layout.fillWidth: true
                    title: qsTr("Suggested goals")
                    inset: 24
                    model: shows ? screen.goals.suggestions : []
                    count: shows ? screen.goals.suggestions.count : 0
                    row: goalSuggestionRow
                }
            }
        }
    }

    // The sheets.
    ItemSheet {
        id: createBudgetSheet
        host: view.sheetHost
        content: BudgetFormSheet {
            onCloseRequested: createBudgetSheet.dismiss()
        }
        contentProperties: ({ vm: screen.vm })
        onDismissed: screen.refreshAfterSheet()
    }
    ItemSheet {
        id: editBudgetSheet
        host: view.sheetHost
        content: BudgetFormSheet {
            onCloseRequested: editBudgetSheet.dismiss()
        }
        contentProperties: ({ vm: screen.vm })
        onDismissed: screen.refreshAfterSheet()
    }
    ItemSheet {
        id: prefilledBudgetSheet
        host: view.sheetHost
        content: BudgetFormSheet {
            onCloseRequested: prefilledBudgetSheet.dismiss()
        }
        contentProperties: ({ vm: screen.vm })
        onDismissed: screen.refreshAfterSheet()
    }
    ItemSheet {
        id: budgetSetupSheet
        host: view.sheetHost
        content: BudgetSetupView {
            onFinished: budgetSetupSheet.dismiss()
        }
        onDismissed: screen.refreshAfterSheet()
    }
    FlagSheet {
        id: goalSuggestionsSheet
        host: view.sheetHost
        shown: screen.showGoalSuggestions
        content: GoalSuggestionsSheet {
            onCloseRequested: goalSuggestionsSheet.dismiss()
            onSelected: name => screen.chooseGoalSuggestion(name)
        }
        contentProperties: ({ suggestions: screen.goals.suggestions })
        onDismissed: screen.showGoalSuggestions = false
    }
    ItemSheet {
        id: createGoalSheet
        host: view.sheetHost
        content: GoalFormSheet {
            onCloseRequested: createGoalSheet.dismiss()
        }
        contentProperties: ({ host: screen.goals })
        onDismissed: screen.refreshAfterSheet()
    }
    ItemSheet {
        id: prefilledGoalSheet
        host: view.sheetHost
        content: GoalFormSheet {
            onCloseRequested: prefilledGoalSheet.dismiss()
        }
        contentProperties: ({ host: screen.goals })
        onDismissed: screen.refreshAfterSheet()
    }
    ItemSheet {
        id: editGoalSheet
        host: view.sheetHost
        content: GoalFormSheet {
            onCloseRequested: editGoalSheet.dismiss()
        }
        contentProperties: ({ host: screen.goals })
        onDismissed: screen.refreshAfterSheet()
    }
    Connections {
        target: screen
        function onBudgetFormRequested() {
            createBudgetSheet.open({})
        }
        function onGoalFormRequested() {
            createGoalSheet.open({})
        }
        function onBudgetSetupRequested() {
            budgetSetupSheet.open({})
        }
        function onBudgetEditRequested(budget: var) {
            editBudgetSheet.open({ editing: budget })
        }
        function onBudgetSuggestionChosen(suggestion: var) {
            prefilledBudgetSheet.open({ prefill: suggestion })
        }
        function onGoalSuggestionHandedOver(name: string) {
            prefilledGoalSheet.open({ suggestionName: name })
        }
    }
    FlagSheet {
        id: levelUpSheet
        host: view.sheetHost
        shown: screen.vm.showLevelUp
        content: LevelUpOverlay {
            onCloseRequested: levelUpSheet.dismiss()
        }
        contentProperties: ({ profileSource: screen.vm })
        onDismissed: screen.vm.showLevelUp = false
    }

    // The delete confirmations of the rows' menus.
    Alert {
        objectName: "plan-budget-delete-confirm"
        visible: screen.asksToDeleteBudget
        title: qsTr("Delete this budget?")
        message: qsTr("This removes the budget and its history. You can't undo this.")
        actions: [
            AlertAction {
                objectName: "plan-budget-delete-confirm-delete"
                title: screen.budgetDeleteTitle
                role: AlertRoles.Destructive
                onTriggered: screen.confirmBudgetDelete()
            },
            AlertAction {
                objectName: "plan-budget-delete-confirm-cancel"
                title: qsTr("Cancel")
                role: AlertRoles.Cancel
                onTriggered: screen.dismissBudgetDelete()
            }
        ]
    }
    Alert {
        objectName: "plan-goal-delete-confirm"
        visible: screen.asksToDeleteGoal
        title: qsTr("Delete this goal?")
        message: qsTr("This removes the goal and its progress. You can't undo this.")
        actions: [
            AlertAction {
                objectName: "plan-goal-delete-confirm-delete"
                title: qsTr("Delete Goal")
                role: AlertRoles.Destructive
                onTriggered: screen.confirmGoalDelete()
            },
            AlertAction {
                objectName: "plan-goal-delete-confirm-cancel"
                title: qsTr("Cancel")
                role: AlertRoles.Cancel
                onTriggered: screen.dismissGoalDelete()
            }
        ]
    }

    // The wins: confetti first, then the kept budget, then the XP gained. A banner slides in
    // from the bottom edge as it fades in, and leaves the same way before the next one comes; what
    // it shows is held while it leaves, so the text does not empty under the user's eyes.
    Loader {
        id: bannerSlot

        property int shown: PlanScreenController.NoWinBanner
        property string shownCategory
        property int shownXP

        function sync() {
            if (leaving.running)
                return
            const next = screen.winBanner
            if (next === shown) {
                shownCategory = screen.budgetWinCategory
                shownXP = screen.pendingXP
                return
            }
            if (shown !== PlanScreenController.NoWinBanner) {
                leaving.restart()
                return
            }
            shownCategory = screen.budgetWinCategory
            shownXP = screen.pendingXP
            shown = next
            if (shown !== PlanScreenController.NoWinBanner)
                entering.restart()
        }

        objectName: "plan-banner-slot"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        z: 10
        active: shown !== PlanScreenController.NoWinBanner
        sourceComponent: shown === PlanScreenController.BudgetKeptBanner ? winBanner : xpBanner
        transform: Translate {
            id: bannerShift
        }

        Component.onCompleted: sync()

        Connections {
            target: screen
            function onWinBannerChanged() { bannerSlot.sync() }
            function onBudgetWinCategoryChanged() { bannerSlot.sync() }
            function onPendingXPChanged() { bannerSlot.sync() }
        }

        ParallelAnimation {
            id: entering
            NumberAnimation {
                target: bannerShift
                property: "y"
                from: bannerSlot.height
                to: 0
                duration: 400
                easing.type: Easing.OutBack
                easing.overshoot: 0.6
            }
            NumberAnimation {
                target: bannerSlot
                property: "opacity"
                from: 0
                to: 1
                duration: 400
            }
        }
        SequentialAnimation {
            id: leaving
            ParallelAnimation {
                NumberAnimation {
                    target: bannerShift
                    property: "y"
                    to: bannerSlot.height
                    duration: 300
                    easing.type: Easing.InCubic
                }
                NumberAnimation {
                    target: bannerSlot
                    property: "opacity"
                    to: 0
                    duration: 300
                }
            }
            onFinished: {
                bannerSlot.shown = PlanScreenController.NoWinBanner
                bannerSlot.sync()
            }
        }
    }
    Component {
        id: winBanner
        BudgetWinBanner {
            category: bannerSlot.shownCategory
            onDismiss: screen.budgetWinCategory = ""
        }
    }
    Component {
        id: xpBanner
        BudgetXPBanner {
            xp: bannerSlot.shownXP
            onDismiss: screen.dismissPendingXP()
        }
    }
    Loader {
        objectName: "plan-goal-celebration"
        anchors.fill: parent
        z: 20
        active: screen.showsGoalCelebration
        sourceComponent: ConfettiOverlay {
            title: qsTr("Goal achieved!")
            icon: "medal.fill"
            coinsEarned: 0
            xpEarned: screen.completedGoalXP
            onDismissed: screen.dismissGoalCelebration()
        }
    }
    // qmllint enable unqualified
}
