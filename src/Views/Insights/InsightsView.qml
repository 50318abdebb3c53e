pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Pelfin

// The insights section: the loader during the first load, the disconnected bank's placeholder,
// or the grid of cards that the screen object lists, with the assistant entry, the sheets and
// the pushed screens. Every rule lives in the screen object; this file lays out and binds.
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
    // The cells whose cards are made and shown: none while the grid is out of sight, under the
    // loader or beside a failure.
    readonly property list<string> cardsShown: insightsScreen.area === InsightsScreen.Cards
                                               ? insightsScreen.shownCells : []

    function shows(cell: string): bool {
        const cells = insightsScreen.shownCells
        for (let index = 0; index < cells.length; ++index) {
            if (cells[index] === cell)
                return true
        }
        return false
    }

    objectName: "insights"

    InsightsScreen {
        id: insightsScreen
        onRecurringExpensesRequested: view.navigation.push(recurringScreen)
    }
    // Each time the screen comes into view: as it is made, and as the window's section shown
    // again, which it kept hidden meanwhile.
    Component.onCompleted: insightsScreen.appear()
    onSectionShownChanged: {
        if (view.sectionShown)
            insightsScreen.appear()
    }

    RefreshCommand {
        refreshable: insightsScreen
    }
    DataChangeObserver {
        onCategoriesChanged: insightsScreen.reloadDaily()
        onCurrencyChanged: insightsScreen.refreshAll()
    }

    Component {
        id: recurringScreen
        RecurringExpensesView {
            navigation: view.navigation
            onCloseRequested: view.navigation.pop()
            StackView.onRemoved: insightsScreen.recurringExpensesClosed()
        }
    }
    Component {
        id: taxTimeScreen
        TaxTimeView {
            navigation: view.navigation
            sheetHost: view.sheetHost
            onCloseRequested: view.navigation.pop()
        }
    }
    Component {
        id: categoryScreen
        CategoryTransactionsView {
            onCloseRequested: view.navigation.pop()
        }
    }

    ItemSheet {
        id: assistantSheet
        host: view.sheetHost
        content: AssistantView {
            onCloseRequested: assistantSheet.dismiss()
        }
    }
    ItemSheet {
        id: storeSheet
        host: view.sheetHost
        content: MarketplaceView {
            onCloseRequested: storeSheet.dismiss()
        }
        contentProperties: ({ sheetHost: view.sheetHost })
    }
    // Any part of the application may ask for the breakdown, through the router.
    FlagSheet {
        id: breakdownSheet
        host: view.sheetHost
        shown: insightsScreen.showBreakdown
        content: SafeToSpendBreakdownView {
            onCloseRequested: breakdownSheet.dismiss()
        }
        contentProperties: ({ sheetHost: view.sheetHost, insights: insightsScreen })
        onDismissed: insightsScreen.breakdownClosed()
    }
    // The card's settings: each opening edits a new form over the card's figures of the moment.
    ItemSheet {
        id: cardSettingsSheet
        host: view.sheetHost
        content: SafeToSpendSettingsSheet {
            onCloseRequested: cardSettingsSheet.dismiss()
        }
    }

    // In the window's toolbar while the flags have the assistant on.
    BarItem {
        objectName: "ask-orvanta"
        parent: view.toolbar
        visible: insightsScreen.showsAssistantEntry
        Accessible.name: qsTr("Ask Orvanta")
        contentItem: Item {
            implicitWidth: 34
            implicitHeight: 22
            ToolbarIcon {
                anchors.centerIn: parent
                name: "sparkles"
            }
        }
        ToolbarHelp {
            text: qsTr("Ask Orvanta")
        }
        onClicked: assistantSheet.open({})
    }

    AppBackground {
        anchors.fill: parent
        columns: ScreenColumns.Cards

        FullScreenLoader {
            anchors.fill: parent
            visible: insightsScreen.area === InsightsScreen.Loader
        }

        LoadFailure {
            objectName: "insights-failed"
            anchors.fill: parent
            visible: insightsScreen.area === InsightsScreen.Failed
            message: insightsScreen.vm.error
            onRetried: insightsScreen.refreshAll()
        }

        Flickable {
            objectName: "insights-offboarded"
            anchors.fill: parent
            visible: insightsScreen.area === InsightsScreen.Offboarded
            contentWidth: width
            contentHeight: offboarded.implicitHeight
            clip: true
            OffboardedStateView {
                id: offboarded
                width: parent.width
                reason: insightsScreen.offboardedReason || "inactive"
                sheetHost: view.sheetHost
                connectBank: Component {
                    ConnectBankView {}
                }
                connectFinished: () => insightsScreen.refreshAll()
            }
        }

        Flickable {
            id: scroller
            objectName: "insights-scroll"
            anchors.fill: parent
            visible: insightsScreen.area === InsightsScreen.Cards
            contentWidth: width
            contentHeight: page.implicitHeight + 32
            clip: true
            boundsBehavior: contentHeight > height ? Flickable.DragAndOvershootBounds
                                                   : Flickable.StopAtBounds
            ScrollBar.vertical: ScrollBar {
                policy: ScrollBar.AsNeeded
            }

            ColumnLayout {
                id: page
                y: 16
                width: scroller.width
                spacing: 16

                ErrorBanner {
                    objectName: "insights-error"
                    Layout.fillWidth: true
                    Layout.leftMargin: 24
                    Layout.rightMargin: 24
                    visible: message.length > 0
                    message: insightsScreen.vm.error
                }

                // Each card of figures is made in the background between frames once its cell is
                // first shown, and drawn once whole: made with the view, every card of the grid
                // was one step of its build, and a card's rows were made in the pass its answer
                // came in. The links, small, and the tags' card, which loads its own figures as it
                // is made, stay made with the view.
                CardGrid {
                    objectName: "insights-cards"
                    Layout.fillWidth: true
                    columnRowSpacing: 16
                    stackSpacing: 16

                    CardPart {
                        cell: "MoneyMoment"
                        shownCells: view.cardsShown
                        file: Qt.resolvedUrl("MoneyMomentCard.qml")
                        initialProperties: ({ daily: insightsScreen.daily })
                    }
                    CardPart {
                        id: safeToSpend
                        cell: "SafeToSpend"
                        shownCells: view.cardsShown
                        file: Qt.resolvedUrl("SafeToSpendCard.qml")
                        initialProperties: ({ daily: insightsScreen.daily })
                    }
                    Connections {
                        target: safeToSpend.item as SafeToSpendCard
                        function onBreakdownRequested() {
                            insightsScreen.openBreakdown()
                        }
                        function onSettingsRequested() {
                            const model = insightsScreen.cardSettings(null)
                            if (model)
                                cardSettingsSheet.open({ model: model })
                        }
                    }
                    CardPart {
                        cell: "SubscriptionRadar"
                        shownCells: view.cardsShown
                        file: Qt.resolvedUrl("SubscriptionRadarCard.qml")
                        initialProperties: ({ daily: insightsScreen.daily })
                    }
                    CardPart {
                        cell: "FinancialHealth"
                        shownCells: view.cardsShown
                        file: Qt.resolvedUrl("FinancialHealthCard.qml")
                        initialProperties: ({ screen: insightsScreen })
                    }
                    CardPart {
                        cell: "Income"
                        shownCells: view.cardsShown
                        file: Qt.resolvedUrl("IncomeCard.qml")
                        initialProperties: ({ screen: insightsScreen })
                    }
                    CardPart {
                        cell: "ForecastUnavailable"
                        shownCells: view.cardsShown
                        file: Qt.resolvedUrl("ForecastUnavailableCard.qml")
                    }
                    CardPart {
                        cell: "CashPosition"
                        shownCells: view.cardsShown
                        file: Qt.resolvedUrl("CashPositionCard.qml")
                        initialProperties: ({ screen: insightsScreen })
                    }
                    CardPart {
                        id: lockedForecast
                        cell: "LockedForecast"
                        shownCells: view.cardsShown
                        file: Qt.resolvedUrl("../Components/LockedFeatureCard.qml")
                        initialProperties: ({
                            objectName: "locked-forecast-card",
                            perk: "cashflow_forecast_7d",
                            message: qsTr("See what's coming in and going out over the next 30 days, plus cash-flow alerts.")
                        })
                    }
                    CardPart {
                        cell: "NextThirtyDays"
                        shownCells: view.cardsShown
                        file: Qt.resolvedUrl("NextThirtyDaysCard.qml")
                        initialProperties: ({ screen: insightsScreen })
                    }
                    CardPart {
                        cell: "Alerts"
                        shownCells: view.cardsShown
                        file: Qt.resolvedUrl("AlertsCard.qml")
                        initialProperties: ({ screen: insightsScreen })
                    }
                    CardPart {
                        id: lockedSpending
                        cell: "LockedSpending"
                        shownCells: view.cardsShown
                        file: Qt.resolvedUrl("../Components/LockedFeatureCard.qml")
                        initialProperties: ({
                            objectName: "locked-spending-card",
                            perk: "spending_insights_7d",
                            message: qsTr("Unlock detailed spending breakdowns and tappable category trends.")
                        })
                    }
                    Connections {
                        target: lockedForecast.item as LockedFeatureCard
                        function onUnlock() {
                            storeSheet.open({})
                        }
                    }
                    Connections {
                        target: lockedSpending.item as LockedFeatureCard
                        function onUnlock() {
                            storeSheet.open({})
                        }
                    }
                    CardPart {
                        id: spendingBreakdown
                        cell: "SpendingBreakdown"
                        shownCells: view.cardsShown
                        file: Qt.resolvedUrl("SpendingBreakdownCard.qml")
                        initialProperties: ({ screen: insightsScreen })
                    }
                    Connections {
                        target: spendingBreakdown.item as SpendingBreakdownCard
                        function onCategoryChosen(row: int) {
                            view.navigation.push(categoryScreen,
                                                 insightsScreen.categoryDestination(row))
                        }
                    }
                    TagsInsightsCard {
                        visible: view.shows("Tags")
                    }
                    InsightLinkCard {
                        objectName: "recurring-expenses-link"
                        visible: view.shows("RecurringExpenses")
                        title: qsTr("Recurring Expenses")
                        detail: qsTr("Subscriptions, bills & scheduled charges")
                        symbol: "repeat"
                        tint: Theme.palette.brand
                        tileOpacity: 0.1
                        chevronSize: 13
                        chevronOpacity: 0.5
                        inset: 18
                        cornerRadius: 18
                        onActivated: insightsScreen.openRecurringExpenses()
                    }
                    InsightLinkCard {
                        objectName: "tax-time-link"
                        visible: view.shows("TaxTime")
                        title: qsTr("Tax time")
                        detail: qsTr("Spot possible deductions & estimate your refund boost")
                        symbol: "doc.text.magnifyingglass"
                        tint: Theme.palette.warning
                        onActivated: view.navigation.push(taxTimeScreen)
                    }
                }
            }
        }
    }

    // A card of figures, made once its cell is first among those shown, and drawn once whole.
    component CardPart: BackgroundPart {
        id: part
        required property string cell
        required property list<string> shownCells
        wanted: part.shownCells.includes(part.cell)
        visible: part.wanted && part.isBuilt
    }
}
