import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Pelfin

// The transactions screen: every loaded transaction month by month, as a table in a wide
// window and as day or category sections in a narrow one; while a filter is on, what matches in
// every loaded month. The filter bar stays above the content in every layout, so that the
// search field keeps the keyboard while the layouts change under it. Every rule and flag lives
// in the screen object; this file lays out and binds.
// (No ComponentBehavior: Bound here: Qt 6.4's Loader refuses bound components.)
Item {
    id: view

    // The detail column's navigation stack, which a row's detail is pushed onto, and the
    // window's sheets.
    required property StackView navigation
    property SheetHost sheetHost: null
    // Pushed from the home screen, with a way back; the window's section has none.
    property bool showsBack: true
    // Where the window's toolbar takes the section's own items; none when pushed.
    property Item toolbar: null
    // Whether the window shows the screen as its section; pushed, it is shown while it stands.
    property bool sectionShown: true

    signal closeRequested()

    function openDetail(transaction) {
        view.navigation.push(detailScreen, { transaction: transaction })
    }

    objectName: "transactions"

    // How far the wide table's rows have taken the filter bar and the month's figures up with
    // them.
    readonly property real wideHeaderScroll: wideLayout.visible ? wideLayout.item?.headerScroll ?? 0
                                                                : 0

    TransactionsScreen {
        id: transactionsScreen
    }
    // Each time the screen comes into view: as it is made, and as the window's section shown
    // again, which it kept hidden meanwhile.
    Component.onCompleted: transactionsScreen.appear()
    onSectionShownChanged: {
        if (view.sectionShown)
            transactionsScreen.appear()
    }

    RefreshCommand {
        refreshable: transactionsScreen
    }
    DataChangeObserver {
        onTransactionUpdated: transaction => transactionsScreen.transactionUpdated(transaction)
        onTransactionsStale: transactionsScreen.transactionsStale()
        onTagTotalsStale: transactionsScreen.tagTotalsStale()
        onCurrencyChanged: transactionsScreen.currencyChanged()
    }

    // From here on this file's ids, which the tools cannot resolve inside its components.
    // qmllint disable unqualified
    // A row's detail, pushed with the transaction that was clicked.
    Component {
        id: detailScreen
        TransactionDetailView {
            sheetHost: view.sheetHost
            onCloseRequested: view.navigation.pop()
        }
    }

    ItemSheet {
        id: filtersSheet
        host: view.sheetHost
        content: TransactionFiltersSheet {}
        onDismissed: transactionsScreen.filtersSheetClosed()
    }
    ItemSheet {
        id: changeCategorySheet
        host: view.sheetHost
        content: ChangeCategorySheet {
            onCloseRequested: changeCategorySheet.dismiss()
        }
    }
    Connections {
        target: transactionsScreen
        function onChangeCategoryRequested(transaction: var) {
            changeCategorySheet.open({ transaction: transaction })
        }
        // A model no sheet shows stops at once.
        function onFiltersSheetRequested(model: TransactionFiltersSheetModel) {
            filtersSheet.open({ model: model })
            if (!filtersSheet.sheet)
                transactionsScreen.filtersSheetClosed()
        }
    }
    ItemSheet {
        id: bulkTagSheet
        host: view.sheetHost
        content: BulkTagSheet {}
        contentProperties: ({ filtersSource: transactionsScreen })
    }
    ItemSheet {
        id: bulkLinkSheet
        host: view.sheetHost
        content: BulkLinkSheet {
            onCloseRequested: bulkLinkSheet.dismiss()
        }
        contentProperties: ({ filtersSource: transactionsScreen })
    }
    // The export's answer raises its preview: it stands while the screen holds an exported file.
    FlagSheet {
        host: view.sheetHost
        shown: transactionsScreen.showsExportPreview
        content: TransactionExportPreview {}
        contentProperties: ({ screen: transactionsScreen })
        onDismissed: transactionsScreen.closeExportedFile()
    }

    PushedBar {
        id: bar
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        // As the section, the window's toolbar titles the screen and holds its items.
        visible: !view.toolbar
        height: visible ? implicitHeight : 0
        title: view.showsBack ? qsTr("Transactions") : ""
        showsBack: view.showsBack
        onDismissed: view.closeRequested()
    }

    // In the window's toolbar, else at the bar's trailing end. The bar's own trailing slot is a
    // Loader, which Qt 6.4 does not let build this file's bound components.
    BarItem {
        id: chartsToggle
        objectName: "charts-toggle"
        parent: view.toolbar ?? bar.trailingItems
        checkable: true
        checked: transactionsScreen.chartsShown
        enabled: transactionsScreen.chartsToggleEnabled
        Accessible.name: qsTr("Charts")
        onToggled: transactionsScreen.chartsShown = checked
        background: Item {
            implicitWidth: 34
            implicitHeight: 28

            Rectangle {
                anchors.fill: parent
                radius: height / 2
                color: Theme.palette.text
                opacity: transactionsScreen.chartsShown ? 0.14 : 0
            }
            FocusRing {
                shown: chartsToggle.visualFocus
                cornerRadius: parent.height / 2
            }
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
            text: transactionsScreen.chartsShown ? qsTr("Hide charts") : qsTr("Show charts")
        }
    }

    AppBackground {
        anchors.top: bar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        columns: ScreenColumns.Fill

        BusySpinner {
            objectName: "transactions-loader"
            anchors.centerIn: parent
            visible: transactionsScreen.content === TransactionsScreen.Loader
            running: visible
        }

        LoadFailure {
            objectName: "transactions-failed"
            anchors.fill: parent
            visible: transactionsScreen.content === TransactionsScreen.Failed
            message: transactionsScreen.error
            onRetried: transactionsScreen.retry()
        }

        // Made only while it shows: coming on screen is what tells the store it was seen.
        Repeater {
            model: transactionsScreen.content === TransactionsScreen.Offboarded ? 1 : 0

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
                    reason: transactionsScreen.offboardedReason || "inactive"
                    sheetHost: view.sheetHost
                    connectBank: Component {
                        ConnectBankView {}
                    }
                    connectFinished: () => transactionsScreen.connectFinished()
                }
            }
        }

        Item {
            id: layouts
            anchors.fill: parent
            // The filter bar goes up out of it with the wide table's rows.
            clip: true
            visible: transactionsScreen.content !== TransactionsScreen.Loader
                     && transactionsScreen.content !== TransactionsScreen.Failed
                     && transactionsScreen.content !== TransactionsScreen.Offboarded

            // Over the wide layout, which reaches up under it so that the table's rows take its
            // room as they scroll it away.
            TransactionsFilterBar {
                id: filterBar
                y: -view.wideHeaderScroll
                z: 1
                anchors.left: parent.left
                anchors.right: parent.right
                screen: transactionsScreen
                onBulkTagRequested: bulkTagSheet.open({})
                onBulkLinkRequested: bulkLinkSheet.open({})
            }

            // Each layout, and the charts in it, is built the first time it shows, in the
            // background between frames, and kept: built at once, each would hold a month strip,
            // figures and charts nobody sees, and one that comes and goes as a search is typed
            // would be built again each time. The layouts are anchored, not laid out, so that one
            // built later is made at its final size and its table lays out its first cells once,
            // at the width they keep. A hidden list or table keeps none of its lines. A layout is
            // drawn once it is whole: its Loader holds it as it is being made, and a frame drawn
            // between two slices of the build would show it a piece at a time (a first row of
            // the table where the month's charts go, one month chip, the narrow month's lines
            // before the charts that push them down).
            Item {
                anchors.top: parent.top
                anchors.topMargin: filterBar.height
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: parent.bottom

                // Wide: the filter bar and the month's figures over the table. They are laid over
                // the table's top, which the table leaves clear for them, so that it keeps its
                // place and size as a search hides the figures and as its rows scroll them away:
                // a table moved or resized lets go of the cells it keeps for reuse, and would
                // make new ones for the rows of each search.
                Loader {
                    id: wideLayout
                    anchors.fill: parent
                    anchors.topMargin: -filterBar.height
                    visible: transactionsScreen.content === TransactionsScreen.Wide
                    active: visible || item !== null
                    asynchronous: true
                    opacity: status === Loader.Loading ? 0 : 1

                    sourceComponent: Item {
                        objectName: "transactions-wide"

                        readonly property real headerScroll: wideTable.headerScroll

                        // Opaque, and taking the clicks that reach it; it goes up with the rows.
                        // It goes whole as the table takes a search's rows, its figures laid out
                        // as they were, so that the table knows the room it has before it lays out
                        // those rows.
                        Rectangle {
                            id: monthFigures
                            visible: transactionsScreen.showsMonthFigures
                            anchors.top: parent.top
                            anchors.topMargin: filterBar.height - wideTable.headerScroll
                            anchors.left: parent.left
                            anchors.right: parent.right
                            height: visible ? figures.implicitHeight : 0
                            z: 1
                            color: Theme.palette.surface

                            MouseArea {
                                anchors.fill: parent
                                acceptedButtons: Qt.AllButtons
                            }
                            ColumnLayout {
                                id: figures
                                anchors.top: parent.top
                                anchors.left: parent.left
                                anchors.right: parent.right
                                spacing: 0

                                MonthChipStrip {
                                    Layout.fillWidth: true
                                    Layout.leftMargin: 24
                                    Layout.rightMargin: 24
                                    Layout.bottomMargin: 12
                                    screen: transactionsScreen
                                }
                                SummaryPills {
                                    visible: transactionsScreen.hasMonths
                                    Layout.fillWidth: true
                                    Layout.leftMargin: 24
                                    Layout.rightMargin: 24
                                    Layout.bottomMargin: 12
                                    screen: transactionsScreen
                                }
                                Loader {
                                    visible: transactionsScreen.hasMonths
                                             && transactionsScreen.chartsShown
                                    active: visible || item !== null
                                    asynchronous: true
                                    Layout.fillWidth: true
                                    Layout.leftMargin: 24
                                    Layout.rightMargin: 24
                                    Layout.bottomMargin: 12
                                    Layout.maximumHeight: 280

                                    sourceComponent: TransactionChartsView {
                                        contentHeight: 160
                                        summary: transactionsScreen.currentMonthSummary
                                        dailySpends: transactionsScreen.dailySpends
                                        daysInMonth: transactionsScreen.daysInSelectedMonth
                                    }
                                }
                            }
                        }
                        TransactionTable {
                            id: wideTable
                            anchors.fill: parent
                            anchors.leftMargin: 12
                            anchors.rightMargin: 12
                            topInset: filterBar.height + monthFigures.height
                            inLayout: transactionsScreen.content === TransactionsScreen.Wide
                            rows: transactionsScreen.table
                            selectedId: transactionsScreen.selectedTransactionID
                            onSelectRequested: id => transactionsScreen.selectedTransactionID = id
                            onActivated: id => transactionsScreen.openInInspector(id)
                            onContextMenuRequested: (id, item, position, fromKeyboard) => {
                                tableRowActions.transactionID = id
                                if (fromKeyboard)
                                    tableRowActions.popupFromKeyboard(item)
                                else
                                    tableRowActions.popup(item, position.x, position.y)
                            }
                        }
                        // The table takes its secondary clicks itself; this only holds the rows'
                        // menu.
                        TransactionRowActions {
                            id: tableRowActions
                            visible: false
                            screen: transactionsScreen
                            transactionID: ""
                        }
                        TransactionsEmptyState {
                            visible: transactionsScreen.table.count === 0
                            anchors.top: monthFigures.bottom
                            anchors.left: parent.left
                            anchors.right: parent.right
                            anchors.bottom: parent.bottom
                            topPadding: 40
                            title: transactionsScreen.tableEmptyTitle
                        }
                    }
                }

                // Narrow, no filter: the month's figures over its sections. It stays in sight as a
                // first search begins, until the list of matches has been built to take its place.
                Loader {
                    anchors.fill: parent
                    visible: transactionsScreen.content === TransactionsScreen.Narrow
                             || (matchesLayout.wanted && !matchesLayout.built)
                    active: visible || item !== null
                    asynchronous: true
                    opacity: status === Loader.Loading ? 0 : 1

                    sourceComponent: TransactionMonthList {
                        screen: transactionsScreen
                        onOpened: transaction => view.openDetail(transaction)
                    }
                }

                // Narrow, filtered: what matches in every loaded month. It stays while nothing
                // matches, under the sentence that says so, keeping its lines for the next matches.
                // Built in the background as the first search begins, with its lines in sight, and
                // shown once they are all made, the month staying in sight until then: a list
                // given its rows at once makes every line in sight in one pass, some two frames'
                // time for a screenful. Once built it is kept, and each search takes its lines.
                Loader {
                    id: matchesLayout

                    readonly property bool wanted:
                        transactionsScreen.content === TransactionsScreen.NarrowFiltered
                        || transactionsScreen.content === TransactionsScreen.NarrowNoMatch
                    readonly property bool built: status === Loader.Ready

                    anchors.fill: parent
                    visible: wanted && built
                    active: wanted || item !== null
                    asynchronous: true

                    sourceComponent: ListView {
                        id: matches
                        objectName: "transactions-filtered"
                        clip: true
                        model: matchesLayout.wanted ? transactionsScreen.table : null
                        // Each search's rows take the lines of the one before.
                        reuseItems: true
                        // Lets go of its lines while it still shows: its loader hides it before
                        // destroying it, and a line destroyed in a hidden list would come back
                        // into a reader's sight half destroyed.
                        Component.onDestruction: {
                            reuseItems = false
                            model = null
                        }
                        ScrollBar.vertical: ScrollBar {}

                        // The line under `position` in `handler`'s item; null where none is.
                        function lineAt(handler: TapHandler, position: point): Item {
                            const inLines = contentItem.mapFromItem(handler.parent, position)
                            return itemAt(inLines.x, inLines.y)
                        }
                        // The line the keyboard is on, or an item inside it; null for none.
                        function lineWithKeyboard(): Item {
                            return ItemAncestry.nearest(Window.activeFocusItem,
                                                        item => item.parent === contentItem)
                        }

                        // The lines' menu, given a line's transaction as it opens: the first key of
                        // a search makes a screenful of lines at once, and an area with its actions
                        // in each would cost more than the line it serves.
                        TransactionRowActions {
                            id: matchActions
                            visible: false
                            screen: transactionsScreen
                            transactionID: ""
                        }
                        TapHandler {
                            id: secondaryTaps
                            acceptedButtons: Qt.RightButton
                            onTapped: eventPoint => {
                                const line = matches.lineAt(secondaryTaps, eventPoint.position)
                                if (!line)
                                    return
                                const at = line.mapFromItem(secondaryTaps.parent, eventPoint.position)
                                matchActions.transactionID = line.listRow.id
                                matchActions.popup(line, at.x, at.y)
                            }
                        }
                        ContextMenuKey {
                            target: matches
                            onPressed: {
                                const line = matches.lineWithKeyboard()
                                if (!line)
                                    return
                                matchActions.transactionID = line.listRow.id
                                matchActions.popupFromKeyboard(line)
                            }
                        }

                        delegate: AbstractButton {
                            id: filteredRow

                            // The HomeTransactionRow, made for the rows drawn.
                            required property var listRow

                            // Kept aside for another match to use: unheard meanwhile.
                            property bool isPooled: false
                            ListView.onPooled: isPooled = true
                            ListView.onReused: isPooled = false

                            objectName: "filtered-transaction"
                            width: ListView.view.width
                            Accessible.ignored: isPooled
                            Accessible.name: filteredRow.listRow.hasName ? filteredRow.listRow.name
                                                                         : qsTr("Transaction")
                            onClicked: view.openDetail(filteredRow.listRow.transaction)
                            implicitHeight: matchRow.implicitHeight

                            // Children, not the control's background and content item: a
                            // control makes those whole as it completes, in one step that a
                            // background build cannot cut, where its children are made a piece
                            // at a time.
                            Rectangle {
                                anchors.fill: parent
                                color: Theme.palette.fieldFill
                                Rectangle {
                                    anchors.bottom: parent.bottom
                                    width: parent.width
                                    height: 1
                                    color: Theme.palette.fieldBorder
                                }
                            }
                            TransactionRow {
                                id: matchRow
                                width: parent.width
                                height: parent.height
                                name: filteredRow.listRow.name
                                hasName: filteredRow.listRow.hasName
                                date: filteredRow.listRow.date
                                sign: filteredRow.listRow.sign
                                magnitude: filteredRow.listRow.magnitude
                                isDebit: filteredRow.listRow.isDebit
                                hasOriginal: filteredRow.listRow.hasOriginal
                                originalMagnitude: filteredRow.listRow.originalMagnitude
                                originalCurrency: filteredRow.listRow.originalCurrency
                                symbol: filteredRow.listRow.symbol
                                tintLight: filteredRow.listRow.tintLight
                                tintDark: filteredRow.listRow.tintDark
                                isIncome: filteredRow.listRow.isIncome
                                transaction: filteredRow.listRow.transaction
                            }
                        }
                    }
                }

                // Narrow, filtered, and nothing matches.
                Flickable {
                    objectName: "transactions-no-match"
                    visible: transactionsScreen.content === TransactionsScreen.NarrowNoMatch
                             && matchesLayout.built
                    anchors.fill: parent
                    contentWidth: width
                    contentHeight: noMatch.implicitHeight
                    boundsBehavior: Flickable.DragAndOvershootBounds

                    TransactionsEmptyState {
                        id: noMatch
                        width: parent.width
                        topPadding: 60
                        titleName: "transactions-no-match-title"
                        title: transactionsScreen.noMatchTitle
                    }
                }
            }
        }
    }
    // qmllint enable unqualified
}
