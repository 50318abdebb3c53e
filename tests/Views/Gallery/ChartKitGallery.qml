import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Pelfin

// The charts, budget views and insight cards of the interface kit on one page, with the models a
// screen would hand them: a net-worth series with a point selected, a series of one point and an
// empty one; budgets in each standing with their periods; a transaction of a budget; and a month
// of transactions with its daily series and category groups, an empty month beside it.
Rectangle {
    id: gallery

    property var netWorth
    property var selectedPoint
    property var onePoint
    property var soloPoint
    property var noPoints
    property var atRisk
    property var onTrack
    property var overBudget
    property var withoutStatus
    property var closedPeriod
    property var overPeriod
    property var purchase
    property var summary
    property var dailySpends
    property var emptySummary
    property var noDays

    width: 1240
    height: 1640
    color: Theme.palette.surface

    GridLayout {
        anchors.fill: parent
        anchors.margins: 24
        columns: 3
        columnSpacing: 24
        rowSpacing: 20

        GalleryEntry {
            name: "NetWorthSparkline · NetWorthChangePill"
            Column {
                width: parent.width
                spacing: 10
                NetWorthSparkline {
                    width: parent.width
                    height: 64
                    points: gallery.netWorth
                    trendColor: Theme.palette.brand
                    selectedPoint: gallery.selectedPoint
                }
                Row {
                    spacing: 16
                    NetWorthSparkline {
                        width: 170
                        height: 48
                        points: gallery.onePoint
                        trendColor: Theme.palette.danger
                        selectedPoint: gallery.soloPoint
                    }
                    NetWorthSparkline {
                        width: 170
                        height: 48
                        points: gallery.noPoints
                        trendColor: Theme.palette.brand
                    }
                }
                Row {
                    spacing: 8
                    NetWorthChangePill { changePercent: 2.46; isPositive: true }
                    NetWorthChangePill { changePercent: -3.21; isPositive: false }
                    NetWorthChangePill { changePercent: 0; isPositive: true }
                }
            }
        }
        GalleryEntry {
            name: "SpendBar · StatusBadge · XPBadge · PeriodTypeBadge"
            Column {
                width: parent.width
                spacing: 10
                SpendBar { width: parent.width; fraction: 0.125; color: Theme.palette.brand }
                SpendBar {
                    width: parent.width
                    fraction: 0.85
                    color: Qt.rgba(Theme.palette.warning.r, Theme.palette.warning.g,
                                   Theme.palette.warning.b, 0.8)
                }
                SpendBar { width: parent.width; fraction: 7; color: Theme.palette.systemRed }
                SpendBar { width: parent.width; fraction: -0.2; color: Theme.palette.brand }
                Flow {
                    width: parent.width
                    spacing: 6
                    StatusBadge { status: "under" }
                    StatusBadge { status: "over" }
                    StatusBadge { status: "pending" }
                    StatusBadge { status: "rolled_over" }
                    XPBadge { xp: 25 }
                    PeriodTypeBadge { periodType: "fortnightly" }
                }
            }
        }
        GalleryEntry {
            name: "HistoryRow · BudgetTransactionRow"
            Column {
                width: parent.width
                spacing: 10
                HistoryRow { width: parent.width; period: gallery.closedPeriod }
                HistoryRow { width: parent.width; period: gallery.overPeriod }
                BudgetTransactionLink {
                    id: link
                    width: parent.width
                    transaction: gallery.purchase
                    BudgetTransactionRow { width: link.width; tx: link.transaction }
                }
            }
        }
        GalleryEntry {
            name: "BudgetProgressRow"
            Column {
                width: parent.width
                spacing: 10
                BudgetProgressRow {
                    width: parent.width
                    budget: gallery.atRisk
                    latestClosedPeriod: gallery.closedPeriod
                    showsPeriodType: true
                }
                BudgetProgressRow { width: parent.width; budget: gallery.withoutStatus }
            }
        }
        GalleryEntry {
            name: "BudgetTile"
            Row {
                spacing: 12
                BudgetTile { width: 118; budget: gallery.onTrack }
                BudgetTile { width: 118; budget: gallery.overBudget }
                BudgetTile { width: 118; budget: gallery.withoutStatus }
            }
        }
        GalleryEntry {
            name: "BudgetXPBanner · BudgetWinBanner"
            Column {
                width: parent.width
                BudgetXPBanner { width: parent.width; xp: 25; displayTime: 3600000 }
                BudgetWinBanner {
                    width: parent.width
                    category: qsTr("Groceries")
                    displayTime: 3600000
                }
            }
        }
        GalleryEntry {
            name: "TransactionChartsView"
            TransactionChartsView {
                width: parent.width
                summary: gallery.summary
                dailySpends: gallery.dailySpends
                daysInMonth: 31
            }
        }
        GalleryEntry {
            name: "TransactionChartsView (By Category)"
            TransactionChartsView {
                width: parent.width
                summary: gallery.summary
                dailySpends: gallery.dailySpends
                daysInMonth: 31
                activeTab: "breakdown"
            }
        }
        GalleryEntry {
            name: "TransactionChartsView (empty month)"
            Column {
                width: parent.width
                spacing: 10
                TransactionChartsView {
                    width: parent.width
                    contentHeight: 110
                    summary: gallery.emptySummary
                    dailySpends: gallery.noDays
                    daysInMonth: 28
                }
                TransactionChartsView {
                    width: parent.width
                    contentHeight: 110
                    summary: gallery.emptySummary
                    dailySpends: gallery.noDays
                    daysInMonth: 28
                    activeTab: "breakdown"
                }
            }
        }
        GalleryEntry {
            name: "InsightCard · ScoreGauge · InsightStat"
            InsightCard {
                x: -24
                width: parent.width + 48
                title: qsTr("Financial health")
                RowLayout {
                    spacing: 16
                    ScoreGauge { score: 72.9 }
                    ColumnLayout {
                        spacing: 12
                        InsightStat { label: qsTr("Savings rate"); figure: "18%" }
                        InsightStat {
                            label: qsTr("Buffer")
                            figure: Formatting.chosen.currency(2400)
                            figureColor: Theme.palette.brand
                        }
                    }
                }
            }
        }
        GalleryEntry {
            name: "PayCycleBadge · ConfidenceMeter · AlertRow"
            Column {
                width: parent.width
                spacing: 10
                RowLayout {
                    width: parent.width
                    PayCycleBadge { cycle: "bi_weekly" }
                    Item { Layout.fillWidth: true }
                    ConfidenceMeter { score: 0.855 }
                }
                AlertRow {
                    width: parent.width
                    type: "danger"
                    message: qsTr("Your balance may fall below zero before payday.")
                    date: "2025-03-14"
                    shortfall: 182.4
                }
                AlertRow {
                    width: parent.width
                    type: "info"
                    message: qsTr("Rent is due in 3 days.")
                    date: "2025-03-17"
                    shortfall: 0
                }
            }
        }
        GalleryEntry {
            name: "ExpenseCategoryRow · UnavailableState"
            Column {
                width: parent.width
                spacing: 12
                ExpenseCategoryRow {
                    width: parent.width
                    label: qsTr("Dining out")
                    amount: 412.5
                    percentage: 41.9
                    total: 985
                }
                ExpenseCategoryRow {
                    width: parent.width
                    label: qsTr("Transport")
                    amount: 96
                    percentage: 9.7
                    total: 985
                }
                UnavailableState {
                    width: parent.width
                    message: qsTr("Your forecast will appear after a few more days of activity.")
                }
            }
        }
    }
}
