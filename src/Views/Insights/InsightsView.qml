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
    property StackView navigation: null
    property SheetHost sheetHost: null

    function shows(cell: string): bool {
        return screen.shownCells.indexOf(cell) >= 0
    }

    objectName: "insights"

    InsightsScreen {
        id: screen
        onShowRecurringExpensesChanged: {
            if (showRecurringExpenses)
                view.navigation?.push(recurringScreen)
        }
    }
    Component.onCompleted: screen.appear()

    RefreshCommand {
        refreshable: screen
    }
    DataChangeObserver {
        onCategoriesChanged: screen.reloadDaily()
        onCurrencyChanged: screen.refreshAll()
    }

    // Going back, however it went, lowers the flag that pushed the screen.
    Component {
        id: recurringScreen
        // The recurring expenses list, with its way back, until it is built.
        StandInScreen {
            title: qsTr("Recurring Expenses")
            onCloseRequested: view.navigation.pop()
            StackView.onRemoved: screen.showRecurringExpenses = false
        }
    }
    Component {
        id: taxTimeScreen
        TaxTimeView {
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
        shown: screen.showAssistant
        content: AssistantView {
            onCloseRequested: assistantSheet.dismiss()
        }
        onDismissed: screen.showAssistant = false
    }
    FlagSheet {
        id: storeSheet
        host: view.sheetHost
        shown: screen.showStore
        content: MarketplaceView {
            onCloseRequested: storeSheet.dismiss()
        }
        onDismissed: screen.showStore = false
    }
    FlagSheet {
        id: breakdownSheet
        host: view.sheetHost
        shown: screen.showBreakdown
        content: SafeToSpendBreakdownView {
            onCloseRequested: breakdownSheet.dismiss()
        }
        onDismissed: screen.breakdownClosed()
    }

    AppBackground {
        anchors.fill: parent
        columns: ScreenColumns.Cards

        FullScreenLoader {
            anchors.fill: parent
            visible: screen.vm.isLoading
        }

        Flickable {
            objectName: "insights-offboarded"
            anchors.fill: parent
            visible: !screen.vm.isLoading && screen.isOffboarded
            contentWidth: width
            contentHeight: offboarded.implicitHeight
            clip: true
            OffboardedStateView {
                id: offboarded
                width: parent.width
                reason: screen.offboardedReason || "inactive"
                sheetHost: view.sheetHost
                connectBank: Component {
                    ConnectBankView {}
                }
                connectFinished: () => screen.refreshAll()
            }
        }

        Flickable {
            id: scroller
            objectName: "insights-scroll"
            anchors.fill: parent
            visible: !screen.vm.isLoading && !screen.isOffboarded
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

                BarItem {
                    objectName: "ask-orvanta"
                    Layout.alignment: Qt.AlignRight
                    Layout.rightMargin: 24
                    visible: screen.showsAssistantEntry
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
                    onClicked: screen.showAssistant = true
                }

                ErrorBanner {
                    objectName: "insights-error"
                    Layout.fillWidth: true
                    Layout.leftMargin: 24
                    Layout.rightMargin: 24
                    visible: message.length > 0
                    message: screen.vm.error
                }

                CardGrid {
                    objectName: "insights-cards"
                    Layout.fillWidth: true
                    columnRowSpacing: 16
                    stackSpacing: 16

                    MoneyMomentCard {
                        visible: view.shows("MoneyMoment")
                    }
                    SafeToSpendCard {
                        visible: view.shows("SafeToSpend")
                    }
                    SubscriptionRadarCard {
                        visible: view.shows("SubscriptionRadar")
                    }
                    InsightCard {
                        objectName: "financial-health-card"
                        visible: view.shows("FinancialHealth")
                        title: qsTr("Financial Health")
                        FinancialHealthContent {
                            Layout.fillWidth: true
                            screen: screen
                        }
                    }
                    InsightCard {
                        objectName: "income-card"
                        visible: view.shows("Income")
                        title: qsTr("Income")
                        InsightsIncomeContent {
                            Layout.fillWidth: true
                            screen: screen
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
                            screen: screen
                        }
                    }
                    LockedFeatureCard {
                        objectName: "locked-forecast-card"
                        visible: view.shows("LockedForecast")
                        perk: "cashflow_forecast_7d"
                        message: qsTr("See what's coming in and going out over the next 30 days, plus cash-flow alerts.")
                        onUnlock: screen.showStore = true
                    }
                    InsightCard {
                        objectName: "next-30-days-card"
                        visible: view.shows("NextThirtyDays")
                        title: qsTr("Next 30 Days")
                        NextThirtyDaysContent {
                            Layout.fillWidth: true
                            screen: screen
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
                                model: screen.alertRows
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
                        onUnlock: screen.showStore = true
                    }
                    InsightCard {
                        objectName: "spending-breakdown-card"
                        visible: view.shows("SpendingBreakdown")
                        title: qsTr("Spending Breakdown")
                        SpendingBreakdownContent {
                            Layout.fillWidth: true
                            screen: screen
                            onCategoryChosen: row => view.navigation?.push(
                                                  categoryScreen, screen.categoryDestination(row))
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
                        onActivated: screen.showRecurringExpenses = true
                    }
                    InsightLinkCard {
                        objectName: "tax-time-link"
                        visible: view.shows("TaxTime")
                        title: qsTr("Tax time")
                        detail: qsTr("Spot possible deductions & estimate your refund boost")
                        symbol: "doc.text.magnifyingglass"
                        tint: Theme.palette.warning
                        onActivated: view.navigation?.push(taxTimeScreen)
                    }
                }
            }
        }
    }
}
