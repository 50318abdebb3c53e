pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Pelfin

// The transactions screen: every loaded transaction month by month, as a table in a wide
// window and as day or category sections in a narrow one; while a filter is on, what matches in
// every loaded month. The filter bar stays above the content in every layout, so that the
// search field keeps the keyboard while the layouts change under it. Every rule and flag lives
// in the screen object; this file lays out and binds.
Item {
    id: view

    // The detail column's navigation stack, which a row's detail is pushed onto, and the
    // window's sheets.
    property StackView navigation: null
    property SheetHost sheetHost: null
    // Pushed from the home screen, with a way back; the window's section has none.
    property bool showsBackButton: true

    signal closeRequested()

    function openDetail(transaction) {
        view.navigation?.push(detailScreen, { transaction: transaction })
    }

    objectName: "transactions"

    TransactionsScreen {
        id: screen
    }
    Component.onCompleted: screen.appear()

    RefreshCommand {
        refreshable: screen
    }
    DataChangeObserver {
        onTransactionUpdated: transaction => screen.transactionUpdated(transaction)
        onTransactionsStale: screen.transactionsStale()
        onTagTotalsStale: screen.tagTotalsStale()
        onCurrencyChanged: screen.currencyChanged()
    }

    // Stands in for the transaction's detail until it is built.
    Component {
        id: detailScreen
        StandInScreen {
            property var transaction: null
            title: qsTr("Transaction")
            onCloseRequested: view.navigation.pop()
        }
    }

    FlagSheet {
        host: view.sheetHost
        shown: screen.showFilters
        content: TransactionFiltersSheet {}
        contentProperties: ({ model: screen.filtersSheet })
        onDismissed: screen.showFilters = false
    }
    FlagSheet {
        id: changeCategorySheet
        host: view.sheetHost
        shown: screen.showsChangeCategory
        content: ChangeCategorySheet {
            onCloseRequested: changeCategorySheet.dismiss()
        }
        contentProperties: ({ transaction: screen.recategorising })
        onDismissed: screen.categoryChangeClosed()
    }
    FlagSheet {
        host: view.sheetHost
        shown: screen.showBulkTag
        content: BulkTagSheet {}
        contentProperties: ({ filtersSource: screen })
        onDismissed: screen.showBulkTag = false
    }
    FlagSheet {
        id: bulkLinkSheet
        host: view.sheetHost
        shown: screen.showBulkLink
        content: BulkLinkSheet {
            onCloseRequested: bulkLinkSheet.dismiss()
        }
        contentProperties: ({ filtersSource: screen })
        onDismissed: screen.showBulkLink = false
    }
    FlagSheet {
        host: view.sheetHost
        shown: screen.showsExportPreview
        content: TransactionExportPreview {}
        contentProperties: ({ screen: screen })
        onDismissed: screen.closeExportedFile()
    }

    PushedBar {
        id: bar
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        // The window's toolbar titles the section already.
        title: view.showsBackButton ? qsTr("Transactions") : ""
        showsBack: view.showsBackButton
        isPresented: view.showsBackButton
        onDismissed: view.closeRequested()
    }

    // In the bar's trailing corner. The bar's own trailing slot is a Loader, which Qt 6.4 does
    // not let build this file's bound components.
    BarItem {
        objectName: "charts-toggle"
        anchors.verticalCenter: bar.verticalCenter
        anchors.right: bar.right
        anchors.rightMargin: 12
        checkable: true
        checked: screen.chartsShown
        enabled: screen.chartsToggleEnabled
        Accessible.name: qsTr("Charts")
        onToggled: screen.chartsShown = checked
        background: Rectangle {
            implicitWidth: 34
            implicitHeight: 28
            radius: height / 2
            color: Theme.palette.text
            opacity: screen.chartsShown ? 0.14 : 0
        }
        contentItem: Item {
            implicitWidth: 22
            implicitHeight: 22
            ToolbarIcon {
                anchors.centerIn: parent
                name: "chart.bar.xaxis"
            }
        }
        ToolbarHelp {
            text: screen.chartsShown ? qsTr("Hide charts") : qsTr("Show charts")
        }
    }

    AppBackground {
        anchors.top: bar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        columns: ScreenColumns.Fill

        BusyIndicator {
            objectName: "transactions-loader"
            anchors.centerIn: parent
            visible: screen.content === TransactionsScreen.Loader
            running: visible
        }

        // Made only while it shows: coming on screen is what tells the store it was seen.
        Repeater {
            model: screen.content === TransactionsScreen.Offboarded ? 1 : 0

            Flickable {
                objectName: "transactions-offboarded"
                width: parent?.width ?? 0
                height: parent?.height ?? 0
                contentWidth: width
                contentHeight: offboardedState.implicitHeight
                clip: true
                ScrollBar.vertical: ScrollBar {}

                OffboardedStateView {
                    id: offboardedState
                    width: parent.width
                    reason: screen.offboardedReason || "inactive"
                    sheetHost: view.sheetHost
                    connectBank: Component {
                        ConnectBankView {}
                    }
                    connectFinished: () => screen.connectFinished()
                }
            }
        }

        ColumnLayout {
            id: layouts
            anchors.fill: parent
            visible: screen.content !== TransactionsScreen.Loader
                     && screen.content !== TransactionsScreen.Offboarded
            spacing: 0

            TransactionsFilterBar {
                Layout.fillWidth: true
                screen: screen
            }

            // Wide: the month's figures over the table.
            ColumnLayout {
                objectName: "transactions-wide"
                visible: screen.content === TransactionsScreen.Wide
                Layout.fillWidth: true
                Layout.fillHeight: true
                spacing: 0

                MonthChipStrip {
                    visible: !screen.filtersActive
                    Layout.fillWidth: true
                    Layout.leftMargin: 24
                    Layout.rightMargin: 24
                    Layout.bottomMargin: 12
                    screen: screen
                }
                SummaryPills {
                    visible: !screen.filtersActive && screen.hasMonths
                    Layout.fillWidth: true
                    Layout.leftMargin: 24
                    Layout.rightMargin: 24
                    Layout.bottomMargin: 12
                    screen: screen
                }
                TransactionChartsView {
                    visible: !screen.filtersActive && screen.hasMonths && screen.chartsShown
                    Layout.fillWidth: true
                    Layout.leftMargin: 24
                    Layout.rightMargin: 24
                    Layout.bottomMargin: 12
                    Layout.maximumHeight: 280
                    contentHeight: 160
                    summary: screen.currentMonthSummary
                    dailySpends: screen.dailySpends
                    daysInMonth: screen.daysInSelectedMonth
                }
                TransactionTable {
                    visible: screen.tableRows.count > 0
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    Layout.leftMargin: 12
                    Layout.rightMargin: 12
                    transactions: screen.tableTransactions
                    selectedId: screen.selectedTransactionID
                    onSelectRequested: id => screen.selectedTransactionID = id
                    onActivated: id => screen.openInInspector(id)
                    onContextMenuRequested: (id, item, position) => {
                        tableRowActions.transactionID = id
                        tableRowActions.popup(item, position.x, position.y)
                    }
                }
                // The table takes its secondary clicks itself; this only holds the rows' menu.
                TransactionRowActions {
                    id: tableRowActions
                    visible: false
                    screen: screen
                    transactionID: ""
                }
                TransactionsEmptyState {
                    visible: screen.tableRows.count === 0
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    topPadding: 40
                    title: screen.tableEmptyTitle
                }
            }

            // Narrow, no filter: the month's figures over its sections.
            Flickable {
                id: monthList
                objectName: "transactions-month-list"
                visible: screen.content === TransactionsScreen.Narrow
                Layout.fillWidth: true
                Layout.fillHeight: true
                contentWidth: width
                contentHeight: monthColumn.implicitHeight + 32
                clip: true
                boundsBehavior: Flickable.DragAndOvershootBounds
                ScrollBar.vertical: ScrollBar {}

                // A positioner rather than a layout: the cards' heights follow their widths.
                Column {
                    id: monthColumn
                    width: monthList.width
                    topPadding: 4
                    spacing: 16

                    MonthChipStrip {
                        x: 24
                        width: parent.width - 48
                        screen: screen
                    }
                    SummaryPills {
                        visible: screen.hasMonths
                        x: 24
                        width: parent.width - 48
                        screen: screen
                    }
                    TransactionChartsView {
                        visible: screen.hasMonths
                        x: 24
                        width: parent.width - 48
                        summary: screen.currentMonthSummary
                        dailySpends: screen.dailySpends
                        daysInMonth: screen.daysInSelectedMonth
                    }
                    GlassSegmentedPicker {
                        objectName: "grouping-picker"
                        visible: screen.hasMonths
                        x: 24
                        width: parent.width - 48
                        options: screen.groupingOptions
                        selection: screen.grouping
                        label: qsTr("Group transactions by")
                        onChosen: option => screen.grouping = option
                    }
                    Repeater {
                        model: screen.hasMonths ? screen.sections : null

                        TransactionSection {
                            x: 24
                            width: monthColumn.width - 48
                            screen: screen
                            onOpened: transaction => view.openDetail(transaction)
                        }
                    }
                    TransactionsEmptyState {
                        visible: screen.hasMonths && screen.sections.count === 0
                        width: parent.width
                        topPadding: 24
                        title: qsTr("No transactions this month")
                    }
                    TransactionsEmptyState {
                        visible: !screen.hasMonths
                        width: parent.width
                        topPadding: 44
                        title: qsTr("No transactions yet")
                    }
                }
            }

            // Narrow, filtered: what matches in every loaded month.
            ListView {
                objectName: "transactions-filtered"
                visible: screen.content === TransactionsScreen.NarrowFiltered
                Layout.fillWidth: true
                Layout.fillHeight: true
                clip: true
                model: visible ? screen.tableRows : null
                ScrollBar.vertical: ScrollBar {}

                delegate: AbstractButton {
                    id: filteredRow

                    required property string id
                    required property string name
                    required property bool hasName
                    required property string date
                    required property string sign
                    required property double magnitude
                    required property bool isDebit
                    required property bool hasOriginal
                    required property double originalMagnitude
                    required property string originalCurrency
                    required property string symbol
                    required property color tintLight
                    required property color tintDark
                    required property bool isIncome
                    required property var transaction

                    objectName: "filtered-transaction"
                    width: ListView.view.width
                    Accessible.name: filteredRow.hasName ? filteredRow.name : qsTr("Transaction")
                    onClicked: view.openDetail(filteredRow.transaction)
                    background: Rectangle {
                        color: Theme.palette.fieldFill
                        Rectangle {
                            anchors.bottom: parent.bottom
                            width: parent.width
                            height: 1
                            color: Theme.palette.fieldBorder
                        }
                    }
                    contentItem: TransactionRow {
                        name: filteredRow.name
                        hasName: filteredRow.hasName
                        date: filteredRow.date
                        sign: filteredRow.sign
                        magnitude: filteredRow.magnitude
                        isDebit: filteredRow.isDebit
                        hasOriginal: filteredRow.hasOriginal
                        originalMagnitude: filteredRow.originalMagnitude
                        originalCurrency: filteredRow.originalCurrency
                        symbol: filteredRow.symbol
                        tintLight: filteredRow.tintLight
                        tintDark: filteredRow.tintDark
                        isIncome: filteredRow.isIncome
                        transaction: filteredRow.transaction
                    }
                    TransactionRowActions {
                        anchors.fill: parent
                        screen: screen
                        transactionID: filteredRow.id
                    }
                }
            }

            // Narrow, filtered, and nothing matches.
            Flickable {
                objectName: "transactions-no-match"
                visible: screen.content === TransactionsScreen.NarrowNoMatch
                Layout.fillWidth: true
                Layout.fillHeight: true
                contentWidth: width
                contentHeight: noMatch.implicitHeight
                boundsBehavior: Flickable.DragAndOvershootBounds

                TransactionsEmptyState {
                    id: noMatch
                    width: parent.width
                    topPadding: 60
                    titleName: "transactions-no-match-title"
                    title: screen.noMatchTitle
                }
            }
        }
    }
}
