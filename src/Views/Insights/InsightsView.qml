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
    required property StackView navigation
    property SheetHost sheetHost: null
    // Where the window's toolbar takes the section's own items.
    property Item toolbar: null
    // Whether the window shows the screen as its section; pushed, it is shown while it stands.
    property bool sectionShown: true
    // The safe-to-spend card's settings sheet is presented.
    property bool showCardSettings: false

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

    FlagSheet {
        id: assistantSheet
        host: view.sheetHost
        shown: insightsScreen.showAssistant
        content: AssistantView {
            onCloseRequested: assistantSheet.dismiss()
        }
        onDismissed: insightsScreen.showAssistant = false
    }
    FlagSheet {
        id: storeSheet
        host: view.sheetHost
        shown: insightsScreen.showStore
        content: MarketplaceView {
            onCloseRequested: storeSheet.dismiss()
        }
        contentProperties: ({ sheetHost: view.sheetHost })
        onDismissed: insightsScreen.showStore = false
    }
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
    FlagSheet {
        id: cardSettingsSheet
        host: view.sheetHost
        shown: view.showCardSettings
        content: SafeToSpendSettingsSheet {
            onCloseRequested: cardSettingsSheet.dismiss()
        }
        onDismissed: view.showCardSettings = false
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
        onClicked: insightsScreen.showAssistant = true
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

                CardGrid {
                    objectName: "insights-cards"
                    Layout.fillWidth: true
                    columnRowSpacing: 16
                    stackSpacing: 16

                    MoneyMomentCard {
                        visible: view.shows("MoneyMoment")
                        daily: insightsScreen.daily
                    }
                    SafeToSpendCard {
                        daily: insightsScreen.daily
                        onBreakdownRequested: insightsScreen.openBreakdown()
                        onSettingsRequested: {
                            const model = insightsScreen.cardSettings(null)
                            if (!model)
                                return
                            cardSettingsSheet.contentProperties = { model: model }
                            view.showCardSettings = true
                        }
                        visible: view.shows("SafeToSpend")
                    }
                    SubscriptionRadarCard {
                        visible: view.shows("SubscriptionRadar")
                        daily: insightsScreen.daily
                    }
                    InsightCard {
                        objectName: "financial-health-card"
                        visible: view.shows("FinancialHealth")
                        title: qsTr("Financial Health")
                        FinancialHealthContent {
                            Layout.fillWidth: true
                            screen: insightsScreen
                        }
                    }
                    InsightCard {
                        objectName: "income-card"
                        visible: view.shows("Income")
                        title: qsTr("Income")
                        InsightsIncomeContent {
                            Layout.fillWidth: true
                            screen: insightsScreen
                        }
                    }
                    InsightCard {
                        objectName: "forecast-unavailable-card"
                        visible: view.shows("ForecastUnavailable")
                        title: qsTr("Cash Flow Forecast")
                        UnavailableState {
                            Layout.fillWidth: true
                            message: qsTr("Cash flow forecast will appear\nafter a few weeks of transaction data.")
                        }
                    }
                    InsightCard {
                        objectName: "cash-position-card"
                        visible: view.shows("CashPosition")
                        title: qsTr("Cash Position")
                        CashPositionContent {
                            Layout.fillWidth: true
                            screen: insightsScreen
                        }
                    }
                    LockedFeatureCard {
                        objectName: "locked-forecast-card"
                        visible: view.shows("LockedForecast")
                        perk: "cashflow_forecast_7d"
                        message: qsTr("See what's coming in and going out over the next 30 days, plus cash-flow alerts.")
                        onUnlock: insightsScreen.showStore = true
                    }
                    InsightCard {
                        objectName: "next-30-days-card"
                        visible: view.shows("NextThirtyDays")
                        title: qsTr("Next 30 Days")
                        NextThirtyDaysContent {
                            Layout.fillWidth: true
                            screen: insightsScreen
                        }
                    }
                    InsightCard {
                        objectName: "alerts-card"
                        visible: view.shows("Alerts")
                        title: qsTr("Alerts")
                        ColumnLayout {
                            Layout.fillWidth: true
                            spacing: 10
                            Repeater {
                                model: insightsScreen.alertRows
                                delegate: AlertRow {
                                    required type
                                    required message
                                    required date
                                    required shortfall
                                    Layout.fillWidth: true
                                }
                            }
                        }
                    }
                    LockedFeatureCard {
                        objectName: "locked-spending-card"
                        visible: view.shows("LockedSpending")
                        perk: "spending_insights_7d"
                        message: qsTr("Unlock detailed spending breakdowns and tappable category trends.")
                        onUnlock: insightsScreen.showStore = true
                    }
                    InsightCard {
                        objectName: "spending-breakdown-card"
                        visible: view.shows("SpendingBreakdown")
                        title: qsTr("Spending Breakdown")
                        SpendingBreakdownContent {
                            Layout.fillWidth: true
                            screen: insightsScreen
                            onCategoryChosen: row => view.navigation.push(
                                categoryScreen, insightsScreen.categoryDestination(row))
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
}
