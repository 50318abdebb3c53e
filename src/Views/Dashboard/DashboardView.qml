pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Pelfin

// The home screen: the greeting and its toolbar buttons, then either the disconnected bank's
// placeholder or the column of sections, and the sheets and pushed screens they open. Every
// rule and every flag lives in the screen object; this file lays out and binds.
Item {
    id: view

    // The detail column's navigation stack, which pushed screens go onto, and the window's
    // sheets.
    required property ScreenStack navigation
    property SheetHost sheetHost: null
    // Where the window's toolbar takes the section's own items.
    property Item toolbar: null
    // Whether the window shows the screen as its section; pushed, it is shown while it stands.
    property bool sectionShown: true

    objectName: "dashboard"

    DashboardScreen {
        id: screen
        celebrations.isCovered: view.WindowLayout.isCovered
    }
    Connections {
        target: screen
        function onChallengesRequested() {
            view.navigation.push(challengesScreen)
        }
        function onTransactionsRequested() {
            view.navigation.push(transactionsScreen)
        }
        function onGoalDetailRequested(goalId: string) {
            view.navigation.pushBuilt(goalDetailScreen, { goalId: goalId })
        }
    }
    // Each time the screen comes into view: as it is made, and as the window's section shown
    // again, which it kept hidden meanwhile.
    Component.onCompleted: {
        // Home's sheets are sent once their declarations hear them, and while there is a host
        // to present them in.
        screen.sheets.presentable = Qt.binding(() => view.sheetHost !== null)
        screen.appear()
    }
    onSectionShownChanged: {
        if (view.sectionShown)
            screen.appear()
    }

    function showChallengeDetail(detail: ChallengeDetailModel) {
        if (detail)
            view.navigation.push(challengeDetail, { detail: detail })
    }

    RefreshCommand {
        refreshable: screen
    }
    DataChangeObserver {
        onTransactionUpdated: transaction => screen.transactionUpdated(transaction)
        onTransactionsStale: screen.refreshHome()
        onCategoriesChanged: screen.reloadMissions()
        onCurrencyChanged: screen.refreshHome()
    }

    // Each pushed screen goes back with its own back control; leaving the stack, however it
    // left, lowers the flag that says it stands, and so does a screen that never came.
    Connections {
        target: view.navigation
        function onBuildCancelled(component: Component) {
            if (component === goalDetailScreen)
                screen.sheets.shownGoal = ""
        }
    }
    // In the window's toolbar: the store, the leaderboard and the inbox.
    Row {
        objectName: "dashboard-toolbar-items"
        parent: view.toolbar
        spacing: 4

        HeaderIconButton {
            objectName: "dashboard-store"
            title: qsTr("Store")
            symbol: "storefront"
            onClicked: screen.openStore()
        }
        HeaderIconButton {
            objectName: "dashboard-leaderboard"
            title: qsTr("Leaderboard")
            symbol: "trophy.fill"
            onClicked: screen.openLeaderboard()
        }
        HeaderIconButton {
            objectName: "dashboard-notifications"
            title: qsTr("Notifications")
            symbol: screen.inbox.unreadCount < 1 ? "bell" : "bell.badge.fill"
            iconColor: Theme.palette.warning
            hasIconColor: screen.inbox.unreadCount > 0
            badgeText: screen.notificationBadgeText
            badgeValue: screen.notificationBadgeValue
            onClicked: screen.openNotifications()
        }
    }

    Component {
        id: challengesScreen
        ChallengesView {
            sheetHost: view.sheetHost
            navigation: view.navigation
            onCloseRequested: view.navigation.pop()
            StackView.onRemoved: screen.sheets.showChallenges = false
        }
    }
    Component {
        id: transactionsScreen
        TransactionsView {
            navigation: view.navigation
            sheetHost: view.sheetHost
            onCloseRequested: view.navigation.pop()
            StackView.onRemoved: screen.sheets.showTransactions = false
        }
    }
    Component {
        id: goalDetailScreen
        GoalDetailView {
            host: screen.goals
            sheetHost: view.sheetHost
            onCloseRequested: view.navigation.pop()
            StackView.onRemoved: screen.sheets.shownGoal = ""
        }
    }
    Component {
        id: challengesList
        ChallengesView {
            sheetHost: view.sheetHost
            navigation: view.navigation
            onCloseRequested: view.navigation.pop()
        }
    }
    Component {
        id: challengeDetail
        ChallengeDetailView {
            onCloseRequested: view.navigation.pop()
        }
    }
    Component {
        id: accountDetail
        AccountDetailView {
            onCloseRequested: view.navigation.pop()
        }
    }
    Component {
        id: recurringDetail
        RecurringExpenseDetailView {
            onCloseRequested: view.navigation.pop()
        }
    }

    // Home's sheets, each presented as home's rules send it, in their turn.
    HomeSheet {
        sheets: screen.sheets
        kind: HomeSheets.BudgetSetup
        host: view.sheetHost
        content: BudgetSetupView {
            onFinished: screen.finishBudgetSetup()
        }
    }
    HomeSheet {
        id: goalSuggestionsSheet
        sheets: screen.sheets
        kind: HomeSheets.GoalSuggestions
        host: view.sheetHost
        content: GoalSuggestionsSheet {
            onCloseRequested: goalSuggestionsSheet.dismiss()
            onSelected: name => screen.startGoalFromSuggestion(name)
        }
        contentProperties: ({ suggestions: screen.goals?.suggestions })
    }
    HomeSheet {
        id: goalFormSheet
        sheets: screen.sheets
        kind: HomeSheets.GoalForm
        host: view.sheetHost
        content: GoalFormSheet {
            onCloseRequested: goalFormSheet.dismiss()
            // Home lists no goals yet: the goal just made opens, with its plan.
            onGoalCreated: goalId => screen.openGoalDetail(goalId)
        }
        contentProperties: ({ host: screen.goals })
    }
    HomeSheet {
        sheets: screen.sheets
        kind: HomeSheets.ConnectBank
        host: view.sheetHost
        content: ConnectBankView {}
        contentProperties: ({ isAdditional: true, isOnboardingStep: false,
                              sheetHost: view.sheetHost })
    }
    HomeSheet {
        id: disclosureSheet
        sheets: screen.sheets
        kind: HomeSheets.CDRDisclosure
        host: view.sheetHost
        content: CDRDisclosureConsentView {
            onCloseRequested: disclosureSheet.dismiss()
        }
    }
    HomeSheet {
        id: rewardsSheet
        sheets: screen.sheets
        kind: HomeSheets.Rewards
        host: view.sheetHost
        content: RewardsView {
            onCloseRequested: rewardsSheet.dismiss()
        }
        contentProperties: ({ sheetHost: view.sheetHost })
    }
    HomeSheet {
        id: storeSheet
        sheets: screen.sheets
        kind: HomeSheets.Store
        host: view.sheetHost
        content: MarketplaceView {
            onCloseRequested: storeSheet.dismiss()
        }
        contentProperties: ({ sheetHost: view.sheetHost })
    }
    HomeSheet {
        id: leaderboardSheet
        sheets: screen.sheets
        kind: HomeSheets.Leaderboard
        host: view.sheetHost
        content: LeaderboardView {
            onCloseRequested: leaderboardSheet.dismiss()
        }
        contentProperties: ({ sheetHost: view.sheetHost })
    }
    HomeSheet {
        id: dailyChallengeSheet
        sheets: screen.sheets
        kind: HomeSheets.DailyChallenge
        host: view.sheetHost
        content: DailyChallengeSheet {
            onCloseRequested: dailyChallengeSheet.dismiss()
        }
        contentProperties: ({ sheetHost: view.sheetHost })
        // The sheet is made with the challenge's model, which stays until the sheet has gone.
        onSheetChanged: {
            if (sheet)
                screen.dailyChallenge?.showIn(sheet)
        }
    }
    HomeSheet {
        id: dailyPromptSheet
        sheets: screen.sheets
        kind: HomeSheets.DailyPrompt
        host: view.sheetHost
        content: DailyPromptContent {
            onCloseRequested: dailyPromptSheet.dismiss()
        }
        contentProperties: ({ dashboard: screen })
    }
    HomeSheet {
        id: levelUpSheet
        sheets: screen.sheets
        kind: HomeSheets.LevelUp
        host: view.sheetHost
        content: LevelUpOverlay {
            onCloseRequested: levelUpSheet.dismiss()
        }
        contentProperties: ({ profileSource: screen.home })
    }
    HomeSheet {
        id: notificationsSheet
        sheets: screen.sheets
        kind: HomeSheets.Notifications
        host: view.sheetHost
        content: NotificationsSheet {
            onCloseRequested: notificationsSheet.dismiss()
        }
        contentProperties: ({ screen: screen })
    }

    AppBackground {
        anchors.fill: parent
        columns: ScreenColumns.Cards

        Flickable {
            id: scroller
            objectName: "dashboard-scroll"
            anchors.fill: parent
            contentWidth: width
            contentHeight: page.implicitHeight
            clip: true
            boundsBehavior: contentHeight > height ? Flickable.DragAndOvershootBounds
                                                   : Flickable.StopAtBounds
            ScrollBar.vertical: ScrollBar {
                policy: ScrollBar.AsNeeded
            }

            ColumnLayout {
                id: page
                width: scroller.width
                spacing: 0

                RowLayout {
                    Layout.fillWidth: true
                    Layout.leftMargin: 24
                    Layout.rightMargin: 24
                    Layout.topMargin: 8
                    Layout.bottomMargin: 24
                    spacing: 12

                    ColumnLayout {
                        spacing: 2
                        Text {
                            objectName: "dashboard-greeting"
                            text: Formatting.chosen.greeting()
                            textFormat: Text.PlainText
                            font.pixelSize: 14
                            color: Theme.palette.secondaryText
                        }
                        Text {
                            objectName: "dashboard-name"
                            visible: screen.nameLine === DashboardScreen.Name
                            text: screen.firstName
                            textFormat: Text.PlainText
                            font.pixelSize: 23
                            font.weight: Font.Bold
                            font.letterSpacing: -0.4
                            color: Theme.palette.text
                        }
                        SkeletonPulse {
                            visible: screen.nameLine === DashboardScreen.Placeholder
                            SkeletonBlock {
                                objectName: "dashboard-name-placeholder"
                                fixedWidth: 180
                                fixedHeight: 26
                                cornerRadius: 6
                                Accessible.name: qsTr("Loading your name")
                            }
                        }
                        BoostActivePill {
                            Layout.topMargin: 4
                            visible: screen.boostActive
                            timeRemaining: screen.boostTimeRemaining
                        }
                    }
                }

                OffboardedStateView {
                    Layout.fillWidth: true
                    visible: screen.isOffboarded
                    reason: screen.offboardedReason || "inactive"
                    sheetHost: view.sheetHost
                    connectBank: Component {
                        ConnectBankView {}
                    }
                    connectFinished: () => screen.refreshHome()
                }

                Banner {
                    objectName: "dashboard-syncing"
                    Layout.fillWidth: true
                    Layout.leftMargin: 24
                    Layout.rightMargin: 24
                    Layout.bottomMargin: 20
                    visible: !screen.isOffboarded && screen.home.isAwaitingFirstData
                    message: screen.home.syncingNotice
                    tone: BannerTone.Pending
                }

                ErrorBanner {
                    objectName: "dashboard-error"
                    Layout.fillWidth: true
                    Layout.leftMargin: 24
                    Layout.rightMargin: 24
                    Layout.bottomMargin: 20
                    visible: screen.showsErrorBanner
                    message: screen.home.error
                }

                CardGrid {
                    objectName: "dashboard-sections"
                    Layout.fillWidth: true
                    visible: !screen.isOffboarded

                    Item {
                        implicitHeight: netWorth.implicitHeight + 28
                        NetWorthCard {
                            id: netWorth
                            width: parent.width
                            card: screen.netWorth
                            failureMessage: screen.home.error
                            onConnectBankRequested: screen.connectBank("card")
                            onRetryRequested: screen.refreshHome()
                            onInsightsRequested: screen.openInsightsFromNetWorth()
                        }
                    }
                    Item {
                        objectName: "progress-strip"
                        visible: screen.progressSlot === DashboardScreen.Strip
                        implicitHeight: visible ? strip.implicitHeight + 28 : 0
                        ProgressStrip {
                            id: strip
                            anchors.left: parent.left
                            anchors.right: parent.right
                            anchors.leftMargin: 24
                            anchors.rightMargin: 24
                            progress: screen.progress
                            onRewardsRequested: screen.openRewards()
                            onStoreRequested: screen.openStore()
                        }
                    }
                    Item {
                        objectName: "progress-strip-placeholder"
                        visible: screen.progressSlot === DashboardScreen.Placeholder
                        implicitHeight: visible ? 164 + 28 : 0
                        SkeletonPulse {
                            x: 24
                            width: parent.width - 48
                            height: 164
                            Rectangle {
                                width: parent.width
                                height: 164
                                radius: 20
                                color: Theme.palette.fieldFill
                                RowLayout {
                                    anchors.fill: parent
                                    anchors.margins: 20
                                    spacing: 16
                                    ColumnLayout {
                                        Layout.alignment: Qt.AlignTop
                                        spacing: 10
                                        SkeletonBlock { fixedWidth: 80; fixedHeight: 12; cornerRadius: 6 }
                                        SkeletonBlock { fixedWidth: 120; fixedHeight: 28; cornerRadius: 8 }
                                        SkeletonBlock { fixedWidth: 120; fixedHeight: 5; cornerRadius: 2.5 }
                                        SkeletonBlock { fixedWidth: 110; fixedHeight: 30; cornerRadius: 15 }
                                    }
                                    Item {
                                        Layout.fillWidth: true
                                    }
                                    ColumnLayout {
                                        Layout.alignment: Qt.AlignTop
                                        spacing: 10
                                        SkeletonBlock { fixedWidth: 56; fixedHeight: 36; cornerRadius: 8 }
                                        SkeletonBlock { fixedWidth: 56; fixedHeight: 36; cornerRadius: 8 }
                                    }
                                }
                            }
                        }
                    }
                    Item {
                        visible: screen.showsChecklist
                        implicitHeight: visible ? checklist.implicitHeight + 28 : 0
                        OnboardingChecklistCard {
                            id: checklist
                            anchors.left: parent.left
                            anchors.right: parent.right
                            anchors.leftMargin: 24
                            anchors.rightMargin: 24
                            steps: screen.checklistSteps
                            onStepChosen: route => screen.openChecklistStep(route)
                            onDismissRequested: screen.dismissChecklist()
                        }
                    }
                    // The sections of cards are made once they have cards to show, in the
                    // background between frames, and stand once whole: made in the pass their
                    // answers land in, with the accounts, recurring and recent rows below, they
                    // held the main thread some seventy milliseconds.
                    BackgroundPart {
                        id: missions
                        objectName: "missions-section"
                        wanted: screen.missionsContent !== DashboardScreen.Hidden
                        visible: missions.wanted && missions.isBuilt
                        file: Qt.resolvedUrl("MissionsSection.qml")
                        initialProperties: ({ dashboard: screen })
                    }
                    BackgroundPart {
                        id: quest
                        objectName: "quest-section"
                        wanted: screen.showsQuest
                        visible: quest.wanted && quest.isBuilt
                        file: Qt.resolvedUrl("QuestSection.qml")
                        initialProperties: ({ dashboard: screen })
                    }
                    BackgroundPart {
                        id: activeChallenges
                        objectName: "active-challenges-section"
                        wanted: screen.showsActiveChallenges
                        visible: activeChallenges.wanted && activeChallenges.isBuilt
                        file: Qt.resolvedUrl("ActiveChallengesSection.qml")
                        initialProperties: ({ dashboard: screen })
                    }
                    Connections {
                        target: activeChallenges.item as ActiveChallengesSection
                        function onDetailRequested(challengeId: string) {
                            view.showChallengeDetail(screen.activeDetail(challengeId))
                        }
                    }
                    BackgroundPart {
                        id: todaysMissions
                        objectName: "todays-missions-section"
                        wanted: screen.todaysMissionsContent !== DashboardScreen.Hidden
                        visible: todaysMissions.wanted && todaysMissions.isBuilt
                        file: Qt.resolvedUrl("TodaysMissionsSection.qml")
                        initialProperties: ({ dashboard: screen })
                    }
                    BackgroundPart {
                        id: joinChallenges
                        objectName: "join-challenge-section"
                        wanted: screen.showsJoinChallenges
                        visible: joinChallenges.wanted && joinChallenges.isBuilt
                        file: Qt.resolvedUrl("JoinChallengeSection.qml")
                        initialProperties: ({ dashboard: screen })
                    }
                    Connections {
                        target: joinChallenges.item as JoinChallengeSection
                        function onSeeAllRequested() {
                            view.navigation.push(challengesList)
                        }
                        function onDetailRequested(challengeId: string, name: string) {
                            view.showChallengeDetail(screen.joinableDetail(challengeId))
                        }
                    }

                    ColumnLayout {
                        objectName: "accounts-section"
                        spacing: 14
                        SectionHeader {
                            Layout.fillWidth: true
                            Layout.leftMargin: 24
                            Layout.rightMargin: 24
                            title: qsTr("Accounts")
                            count: screen.accountsHeaderCount
                        }
                        CardRow {
                            objectName: "accounts-placeholder"
                            Layout.fillWidth: true
                            // Until the cards are made.
                            visible: screen.accountsState.phase === ScreenState.Loading
                                     || (screen.accountsState.phase === ScreenState.Ready
                                         && !accountsRow.isBuilt)
                            sidePadding: 24
                            implicitHeight: 150
                            Repeater {
                                model: 2
                                SkeletonPulse {
                                    RaisedCard {
                                        objectName: "account-placeholder"
                                        width: 180
                                        height: 150
                                        cornerRadius: 16
                                        ColumnLayout {
                                            anchors.fill: parent
                                            anchors.margins: 18
                                            spacing: 12
                                            RowLayout {
                                                SkeletonBlock { fixedWidth: 70; fixedHeight: 12; cornerRadius: 6 }
                                                Item { Layout.fillWidth: true }
                                                SkeletonBlock { fixedWidth: 60; fixedHeight: 18; cornerRadius: 9 }
                                            }
                                            Item { Layout.fillHeight: true }
                                            SkeletonBlock { fixedWidth: 110; fixedHeight: 14; cornerRadius: 6 }
                                            SkeletonBlock { fixedWidth: 60; fixedHeight: 12; cornerRadius: 6 }
                                            SkeletonBlock { fixedWidth: 90; fixedHeight: 20; cornerRadius: 6 }
                                        }
                                    }
                                }
                            }
                        }
                        BackgroundPart {
                            id: accountsRow
                            Layout.fillWidth: true
                            wanted: screen.accountsState.phase === ScreenState.Ready
                            visible: accountsRow.wanted && accountsRow.isBuilt
                            file: Qt.resolvedUrl("AccountCardsRow.qml")
                            initialProperties: ({ dashboard: screen })
                        }
                        Connections {
                            target: accountsRow.item as AccountCardsRow
                            function onAccountOpened(account: var) {
                                view.navigation.push(accountDetail, { account: account })
                            }
                        }
                        EmptyStateRow {
                            objectName: "accounts-empty"
                            Layout.fillWidth: true
                            Layout.leftMargin: 24
                            Layout.rightMargin: 24
                            visible: screen.accountsState.phase === ScreenState.Empty
                            message: qsTr("No accounts yet")
                            actionTitle: qsTr("Connect a bank")
                            action: () => screen.connectBank("accounts_row")
                        }
                        LoadFailure {
                            objectName: "accounts-failed"
                            Layout.fillWidth: true
                            visible: screen.accountsState.phase === ScreenState.Failed
                            message: screen.accountsState.message
                            onRetried: screen.accountsState.retry()
                        }
                        Item {
                            implicitHeight: 18
                        }
                    }

                    ColumnLayout {
                        objectName: "recurring-section"
                        visible: screen.showsRecurring && recurringPart.isBuilt
                        spacing: 14
                        RowLayout {
                            Layout.fillWidth: true
                            Layout.leftMargin: 24
                            Layout.rightMargin: 24
                            SectionHeader {
                                Layout.fillWidth: true
                                title: qsTr("Recurring Expenses")
                            }
                            TextLink {
                                objectName: "recurring-see-all"
                                text: qsTr("See all")
                                color: Theme.palette.secondaryText
                                font.pixelSize: 11
                                font.weight: Font.DemiBold
                                onClicked: screen.openRecurringSection()
                            }
                        }
                        BackgroundPart {
                            id: recurringPart
                            Layout.fillWidth: true
                            wanted: screen.showsRecurring
                            file: Qt.resolvedUrl("HomeRecurringRows.qml")
                            initialProperties: ({ dashboard: screen })
                        }
                        Connections {
                            target: recurringPart.item as HomeRecurringRows
                            function onExpenseOpened(expenseId: string) {
                                view.navigation.pushBuilt(recurringDetail, { expenseId: expenseId })
                            }
                        }
                        Item {
                            implicitHeight: 18
                        }
                    }

                    TagTilesSection {
                        Layout.fillWidth: true
                    }

                    ColumnLayout {
                        objectName: "transactions-section"
                        spacing: 14
                        RowLayout {
                            Layout.fillWidth: true
                            Layout.leftMargin: 24
                            Layout.rightMargin: 24
                            Layout.topMargin: 28
                            SectionHeader {
                                Layout.fillWidth: true
                                title: qsTr("Recent Transactions")
                            }
                            TextLink {
                                objectName: "transactions-see-all"
                                text: qsTr("See all")
                                color: Theme.palette.secondaryText
                                font.pixelSize: 11
                                font.weight: Font.DemiBold
                                onClicked: screen.openTransactionsEntry()
                            }
                        }
                        SkeletonPulse {
                            objectName: "transactions-placeholder"
                            Layout.fillWidth: true
                            Layout.leftMargin: 24
                            Layout.rightMargin: 24
                            // Until the rows are made.
                            visible: screen.transactionsState.phase === ScreenState.Loading
                                     || (screen.transactionsState.phase === ScreenState.Ready
                                         && !transactionRows.isBuilt)
                            implicitHeight: placeholderRows.implicitHeight
                            RaisedCard {
                                width: parent.width
                                height: placeholderRows.implicitHeight
                                cornerRadius: 16
                                ColumnLayout {
                                    id: placeholderRows
                                    width: parent.width
                                    spacing: 0
                                    Repeater {
                                        model: 4
                                        delegate: ColumnLayout {
                                            id: placeholderRow
                                            required property int index
                                            objectName: "transaction-placeholder"
                                            Layout.fillWidth: true
                                            spacing: 0
                                            RowLayout {
                                                Layout.fillWidth: true
                                                Layout.margins: 14
                                                Layout.leftMargin: 16
                                                Layout.rightMargin: 16
                                                spacing: 14
                                                Rectangle {
                                                    implicitWidth: 44
                                                    implicitHeight: 44
                                                    radius: 22
                                                    color: Theme.palette.fieldFill
                                                }
                                                ColumnLayout {
                                                    spacing: 6
                                                    SkeletonBlock { fixedWidth: 140; fixedHeight: 15; cornerRadius: 6 }
                                                    SkeletonBlock { fixedWidth: 70; fixedHeight: 12; cornerRadius: 6 }
                                                }
                                                Item { Layout.fillWidth: true }
                                                SkeletonBlock { fixedWidth: 72; fixedHeight: 15; cornerRadius: 6 }
                                            }
                                            Rectangle {
                                                Layout.fillWidth: true
                                                Layout.leftMargin: 72
                                                implicitHeight: 1
                                                visible: placeholderRow.index <= 2
                                                color: Theme.palette.fieldFill
                                            }
                                        }
                                    }
                                }
                            }
                        }
                        BackgroundPart {
                            id: transactionRows
                            Layout.fillWidth: true
                            Layout.leftMargin: 24
                            Layout.rightMargin: 24
                            wanted: screen.transactionsState.phase === ScreenState.Ready
                            visible: transactionRows.wanted && transactionRows.isBuilt
                            file: Qt.resolvedUrl("RecentTransactionRows.qml")
                            initialProperties: ({ dashboard: screen })
                        }
                        EmptyStateRow {
                            objectName: "transactions-empty"
                            Layout.fillWidth: true
                            Layout.leftMargin: 24
                            Layout.rightMargin: 24
                            visible: screen.transactionsState.phase === ScreenState.Empty
                            message: screen.hasAccounts
                                     ? qsTr("No transactions yet")
                                     : qsTr("Transactions appear once a bank is connected")
                            actionTitle: screen.hasAccounts ? "" : qsTr("Connect a bank")
                            action: () => screen.connectBank("transactions_row")
                        }
                        LoadFailure {
                            objectName: "transactions-failed"
                            Layout.fillWidth: true
                            visible: screen.transactionsState.phase === ScreenState.Failed
                            message: screen.transactionsState.message
                            onRetried: screen.transactionsState.retry()
                        }
                        Item {
                            implicitHeight: 26
                        }
                    }
                }
            }
        }
    }

    HomeCelebrations {
        anchors.fill: parent
        dashboard: screen
    }
}
