import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Pelfin

// The page of one category budget, pushed by the screen that lists it: a summary of the budget
// with its alerts, the period running today with its transactions, and the history of closed
// periods, each opening its own detail. The bar replans or deletes the budget. The page closes
// itself when the budget is gone, telling its opener through `removed`.
Item {
    id: view

    // The CategoryBudget as the opener knew it.
    required property var budget
    required property GamificationViewModel vm
    property bool showsBack: true
    required property ScreenStack navigation
    property SheetHost sheetHost: null

    readonly property BudgetHistoryModel history: BudgetScreens.history(view.vm, view.budget, view)
    property bool showDeleteConfirm: false

    signal closeRequested()
    // After closeRequested, when the budget was deleted or found gone.
    signal removed()

    objectName: "budget-history"

    Component.onCompleted: history.loadPeriodTransactions()

    Connections {
        target: view.history
        function onCloseRequested() {
            view.closeRequested()
            view.removed()
        }
    }
    RefreshCommand {
        refreshable: view.history.transactions
    }
    DataChangeObserver {
        onTransactionUpdated: view.history.reloadAll()
        onTransactionsStale: view.history.reloadAll()
    }

    ItemSheet {
        id: replanSheet
        host: view.sheetHost
        // This file's ids, which the tools cannot resolve in its components: those handed to
        // other files cannot be bound, so the file cannot declare ComponentBehavior: Bound.
        // qmllint disable unqualified
        content: BudgetFormSheet {
            onCloseRequested: replanSheet.dismiss()
        }
        contentProperties: ({ vm: view.vm })
        // qmllint enable unqualified
        onDismissed: view.history.refreshAfterReplan()
    }
    ItemSheet {
        id: alertsSheet
        host: view.sheetHost
        // qmllint disable unqualified
        content: BudgetAlertsEditSheet {
            onCloseRequested: alertsSheet.dismiss()
        }
        contentProperties: ({ vm: view.vm })
        // qmllint enable unqualified
        onDismissed: view.history.closeIfRemoved()
    }
    Alert {
        objectName: "budget-delete-confirm"
        visible: view.showDeleteConfirm
        title: qsTr("Delete %1 budget?").arg(view.history.name)
        message: qsTr("This budget and its tracking will be deactivated. History is preserved.")
        actions: [
            AlertAction {
                objectName: "budget-delete-confirm-delete"
                title: qsTr("Delete")
                role: AlertRoles.Destructive
                onTriggered: {
                    view.showDeleteConfirm = false
                    view.history.deleteBudget()
                }
            },
            AlertAction {
                objectName: "budget-delete-confirm-cancel"
                title: qsTr("Cancel")
                role: AlertRoles.Cancel
                onTriggered: view.showDeleteConfirm = false
            }
        ]
    }

    Component {
        id: periodDetail
        // qmllint disable unqualified
        BudgetPeriodDetailView {
            onCloseRequested: view.navigation.pop()
        // qmllint enable unqualified
        }
    }

    PushedBar {
        id: bar
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        title: view.history.name
        showsBack: view.showsBack
        onDismissed: view.closeRequested()
        // qmllint disable unqualified
        trailing: Component {
            RowLayout {
                spacing: 16

                BarItem {
                    objectName: "budget-replan"
                    Accessible.name: qsTr("Replan Budget")
                    contentItem: Symbol {
                        name: "arrow.triangle.2.circlepath"
                        size: 15
                        font.weight: Font.DemiBold
                        color: Theme.palette.text
                    }
                    ToolbarHelp {
                        text: qsTr("Replan Budget")
                    }
                    onClicked: replanSheet.open({ editing: view.budget })
                }
                BarItem {
                    objectName: "budget-delete"
                    enabled: !view.history.isDeleting
                    Accessible.name: qsTr("Delete")
                    contentItem: Symbol {
                        name: "trash"
                        size: 15
                        font.weight: Font.DemiBold
                        color: Theme.palette.text
                    }
                    ToolbarHelp {
                        text: qsTr("Delete")
                    }
                    onClicked: view.showDeleteConfirm = true
        // qmllint enable unqualified
                }
            }
        }
    }

    AppBackground {
        anchors.top: bar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        columns: ScreenColumns.Readable

        Flickable {
            id: scroller
            objectName: "budget-history-scroll"
            anchors.fill: parent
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
                spacing: 20

                ErrorBanner {
                    objectName: "budget-delete-error"
                    Layout.fillWidth: true
                    Layout.leftMargin: 24
                    Layout.rightMargin: 24
                    message: view.history.deleteError
                }

                GamificationCard {
                    objectName: "budget-summary-card"
                    Layout.fillWidth: true
                    Layout.leftMargin: 24
                    Layout.rightMargin: 24

                    RowLayout {
                        width: parent.width

                        ColumnLayout {
                            Layout.fillWidth: true
                            spacing: 4

                            RowLayout {
                                spacing: 8

                                Text {
                                    objectName: "budget-name"
                                    text: view.history.name
                                    textFormat: Text.PlainText
                                    font.pixelSize: 17
                                    font.weight: Font.Bold
                                    color: Theme.palette.text
                                }
                                PeriodTypeBadge {
                                    periodType: view.history.periodType
                                }
                            }
                            Text {
                                objectName: "budget-limit"
                                text: view.history.limitText
                                textFormat: Text.PlainText
                                font.pixelSize: 24
                                font.weight: Font.Black
                                font.letterSpacing: -0.5
                                color: Theme.palette.text
                            }
                            BudgetAlertsRow {
                                Layout.fillWidth: true
                                summary: view.history.alertsSummary
                                onClicked: alertsSheet.open({ budget: view.history.liveBudget })
                            }
                        }
                        Symbol {
                            name: view.history.categorySymbol
                            size: 22
                            color: Qt.alpha(Theme.palette.indigo, 0.7)
                        }
                    }
                }

                GamificationCard {
                    objectName: "budget-period-card"
                    Layout.fillWidth: true
                    Layout.leftMargin: 24
                    Layout.rightMargin: 24
                    visible: view.history.hasCurrentPeriod

                    ColumnLayout {
                        width: parent.width
                        spacing: 14

                        RowLayout {
                            Layout.fillWidth: true

                            ColumnLayout {
                                spacing: 2

                                Text {
                                    text: qsTr("This Period")
                                    textFormat: Text.PlainText
                                    font.pixelSize: 10
                                    font.weight: Font.DemiBold
                                    font.letterSpacing: 0.6
                                    font.capitalization: Font.AllUppercase
                                    color: Theme.palette.secondaryText
                                }
                                Text {
                                    objectName: "budget-period-label"
                                    text: view.history.periodLabel
                                    textFormat: Text.PlainText
                                    font.pixelSize: 11
                                    font.weight: Font.DemiBold
                                    color: view.history.periodColor
                                }
                            }
                            Item {
                                Layout.fillWidth: true
                            }
                            ColumnLayout {
                                spacing: 2

                                Text {
                                    objectName: "budget-remaining"
                                    Layout.alignment: Qt.AlignRight
                                    text: view.history.remainingText
                                    textFormat: Text.PlainText
                                    font.pixelSize: 19
                                    font.weight: Font.Black
                                    color: Theme.palette.text
                                }
                                Text {
                                    Layout.alignment: Qt.AlignRight
                                    text: qsTr("remaining")
                                    textFormat: Text.PlainText
                                    font.pixelSize: 10
                                    color: Theme.palette.secondaryText
                                }
                            }
                        }
                        SpendBar {
                            Layout.fillWidth: true
                            fraction: view.history.fraction
                            color: view.history.periodColor
                        }
                        RowLayout {
                            Layout.fillWidth: true

                            Symbol {
                                name: "chart.bar.fill"
                                size: 10
                                color: view.history.periodColor
                            }
                            Text {
                                objectName: "budget-spent"
                                Layout.fillWidth: true
                                text: view.history.spentText
                                textFormat: Text.PlainText
                                font.pixelSize: 10
                                color: Theme.palette.secondaryText
                            }
                            Symbol {
                                name: "calendar"
                                size: 11
                                color: Theme.palette.secondaryText
                            }
                            Text {
                                objectName: "budget-period-dates"
                                text: view.history.periodDates
                                textFormat: Text.PlainText
                                font.pixelSize: 10
                                color: Theme.palette.secondaryText
                            }
                        }
                    }
                }

                ColumnLayout {
                    objectName: "budget-transactions"
                    Layout.fillWidth: true
                    visible: view.history.hasCurrentPeriod
                    spacing: 12

                    RowLayout {
                        Layout.fillWidth: true
                        Layout.leftMargin: 24
                        Layout.rightMargin: 24

                        Text {
                            Layout.fillWidth: true
                            text: qsTr("Transactions")
                            textFormat: Text.PlainText
                            font.pixelSize: 17
                            font.weight: Font.Bold
                            color: Theme.palette.text
                            Accessible.role: Accessible.Heading
                        }
                        BusySpinner {
                            objectName: "budget-transactions-spinner"
                            visible: view.history.transactions.source.isLoading
                            running: visible
                            implicitWidth: 16
                            implicitHeight: 16
                        }
                    }
                    // A period lists up to five hundred transactions: only those in sight are made.
                    RowsInSight {
                        id: periodRows

                        objectName: "budget-transaction-rows"
                        Layout.fillWidth: true
                        Layout.leftMargin: 24
                        Layout.rightMargin: 24
                        visible: count > 0
                        scroller: scroller
                        spacing: 12
                        model: view.history.transactions.rows

                        // This file's ids, which the tools cannot resolve in the delegate.
                        // qmllint disable unqualified
                        delegate: BudgetTransactionLink {
                            id: link

                            width: periodRows.width
                            height: Math.max(implicitHeight, periodRows.rowHeightBeforeLayout)
                            contentItem: BudgetTransactionRow {
                                tx: link.transaction
                            }
                        }
                        // qmllint enable unqualified
                    }
                    LoadFailure {
                        objectName: "budget-transactions-failure"
                        Layout.fillWidth: true
                        Layout.leftMargin: 24
                        Layout.rightMargin: 24
                        visible: view.history.transactions.state.phase === ScreenState.Failed
                        message: view.history.transactions.state.message
                        onRetried: view.history.transactions.state.retry()
                    }
                    Text {
                        objectName: "budget-transactions-empty"
                        Layout.fillWidth: true
                        Layout.leftMargin: 24
                        Layout.rightMargin: 24
                        visible: view.history.transactions.state.phase === ScreenState.Empty
                        text: view.history.transactions.emptyText
                        textFormat: Text.PlainText
                        wrapMode: Text.Wrap
                        font.pixelSize: 12
                        color: Theme.palette.secondaryText
                    }
                }

                ColumnLayout {
                    objectName: "budget-history-list"
                    Layout.fillWidth: true
                    Layout.bottomMargin: 16
                    spacing: 12

                    Text {
                        Layout.leftMargin: 24
                        text: qsTr("History")
                        textFormat: Text.PlainText
                        font.pixelSize: 17
                        font.weight: Font.Bold
                        color: Theme.palette.text
                        Accessible.role: Accessible.Heading
                    }
                    Repeater {
                        model: view.history.closedPeriods

                        AbstractButton {
                            id: entry

                            required property var period

                            objectName: "budget-history-entry"
                            Layout.fillWidth: true
                            Layout.leftMargin: 24
                            Layout.rightMargin: 24
                            Accessible.role: Accessible.Button
                            Accessible.name: contentItem?.Accessible.name ?? ""
                            // qmllint disable unqualified
                            onClicked: view.navigation.pushBuilt(periodDetail, {
                                period: entry.period,
                                budget: view.budget
                            })
                            // qmllint enable unqualified
                            background: FocusRing {
                                shown: entry.visualFocus
                                cornerRadius: 14
                            }
                            contentItem: HistoryRow {
                                period: entry.period
                            }
                        }
                    }
                    Text {
                        objectName: "budget-history-empty"
                        Layout.leftMargin: 24
                        Layout.rightMargin: 24
                        visible: view.history.closedPeriods.count === 0
                        text: qsTr("No history yet for this budget.")
                        textFormat: Text.PlainText
                        font.pixelSize: 12
                        color: Theme.palette.secondaryText
                    }
                }
            }
        }
    }
}
