pragma ComponentBehavior: Bound

import QtQuick
import QtQuick as Quick
import QtQuick.Controls
import Qt.labs.qmlmodels
import Pelfin

// The transactions as a table of Date, Merchant, Amount and, as the window leaves room, Category,
// Tags and Account, sorted by a click on a column's header or from the keyboard: the headers
// are one stop for Tab, Left and Right move between them and Space or Return sorts by the one the
// keyboard is on. The screen owns the selection: a
// click asks for it through selectRequested, and the table asks to clear it when the selected
// transaction leaves the list. A double click or Return opens the selected row through
// activated; a secondary click asks for the row's menu through contextMenuRequested, and so do
// the Menu key and Shift+F10 for the selected row.
Item {
    id: table

    // The rows, kept by the screen that shows them.
    required property TransactionTableModel rows
    // The selected transaction's id; empty for none.
    property string selectedId: ""
    // How much of the table's top the host lays a header of its own over. The column headers
    // stand below it and the rows below them. The wheel takes the host's header up first, by
    // headerScroll, out of sight, the column headers and the rows with it until the column
    // headers stand at the table's top; then the rows scroll, under them. Back up, the rows come
    // to their top first, then the header comes back. So in a short window the rows take the
    // room the header leaves. The table itself keeps its place and size whatever the header's
    // height, for a table view moved or resized lets go of the cells it keeps for reuse.
    property real topInset: 0
    // Whether the host lays its rows out in this table. While it does the table keeps its cells,
    // hidden too with the section around it, so that shown again it draws them where they were
    // rather than making every cell in sight anew; the host's other layout makes none.
    property bool inLayout: true
    // How far the host's header has gone up: as far as the rows need, at most all of it.
    readonly property real headerScroll: Math.min(scrolling.header, headerReach)
    readonly property real headerReach: Math.max(0, Math.min(topInset,
        topInset + headerHeight + 1 + rows.count * rowHeight - height))

    signal selectRequested(string id)
    signal activated(string id)
    // The host shows the row's actions, a RowActionMenu popped up at `position` in `item`, or
    // as the keyboard opens one over `item` when `fromKeyboard`.
    signal contextMenuRequested(string id, Item item, point position, bool fromKeyboard)

    // The headers of Date, Merchant, Amount, Category, Tags and Account.
    readonly property list<string> columnTitles: [qsTr("Date"), qsTr("Merchant"), qsTr("Amount"),
                                                  qsTr("Category"), qsTr("Tags"), qsTr("Account")]
    readonly property int rowHeight: 30
    readonly property int headerHeight: 28
    // Without rows there is nothing to head: the host says why over the empty table, which keeps
    // its cells for the next rows.
    readonly property bool hasRows: rows.count > 0

    objectName: "transactions-table"

    Binding {
        target: table.rows
        property: "selectedId"
        value: table.selectedId
    }
    Binding {
        target: table.rows
        property: "displayCurrency"
        value: Formatting.chosen.displayCurrency
    }
    Binding {
        target: table.rows
        property: "windowWidth"
        value: SidebarState.windowWidth
    }
    Binding {
        target: table.rows
        property: "sidebarHidden"
        // A pane standing over the table's edge takes none of its room.
        value: !SidebarState.sidebarBesideDetail
    }
    Binding {
        target: table.rows
        property: "inspectorOpen"
        value: SidebarState.inspectorBesideDetail
    }
    Connections {
        target: table.rows
        function onSelectionCleared() { table.selectRequested("") }
        function onSelectedRowChanged() {
            if (table.visible && table.rows.selectedRow >= 0)
                table.showRow(table.rows.selectedRow)
        }
    }

    QtObject {
        id: scrolling
        // How far the wheel has taken the host's header up, kept as the header's height changes.
        property real header: 0
    }

    // Scrolls the rows to bring `row` wholly into sight; the host's header goes first, as the
    // wheel would take it, when the row lies out of the room it leaves.
    function showRow(row: int) {
        if (table.rows.contentYShowingRow(row, table.rowHeight, grid.contentY,
                                          grid.rowsInSightHeight) === grid.contentY)
            return
        scrolling.header = table.headerReach
        grid.contentY = table.rows.contentYShowingRow(row, table.rowHeight, grid.contentY,
                                                      grid.rowsInSightHeight)
    }

    // The wheel where the rows do not take it: over the host's header while it shows (the rows
    // wait for it to go), and at the rows' top as it turns back.
    WheelHandler {
        target: null
        onWheel: event => {
            const step = event.pixelDelta.y !== 0 ? event.pixelDelta.y
                                                  : event.angleDelta.y / 120 * 72
            scrolling.header = Math.max(0, Math.min(table.headerReach, table.headerScroll - step))
        }
    }

    function open(row: int) {
        if (row >= 0)
            table.activated(table.rows.transactionIdAt(row))
    }

    function showMenu(row: int, item: Item, position: point, fromKeyboard: bool) {
        if (row >= 0)
            table.contextMenuRequested(table.rows.transactionIdAt(row), item, position,
                                       fromKeyboard)
    }

    TransactionTablePlaces {
        id: places
        rows: table.rows
    }

    // Opaque, and taking the clicks that reach it: the rows scrolled up pass under it.
    Rectangle {
        visible: table.hasRows
        y: header.y
        z: 1
        width: table.width
        height: table.headerHeight + 1
        color: Theme.palette.surface

        MouseArea {
            anchors.fill: parent
            acceptedButtons: Qt.AllButtons
        }
    }

    Row {
        id: header
        objectName: "transactions-table-header"
        visible: table.hasRows
        y: table.topInset - table.headerScroll
        z: 1
        anchors.left: parent.left
        anchors.right: parent.right
        height: table.headerHeight

        // The header Tab stops at: the last one the keyboard was on.
        property int keyboardColumn: 0

        // Moves the keyboard from the header at `from` to the next one shown that sorts, `step`
        // columns at a time; it stays where no such header follows.
        function moveKeyboard(from: int, step: int) {
            for (let column = from + step; column >= 0 && column < headers.count; column += step) {
                const next = headers.itemAt(column)
                if (next?.visible && next.enabled) {
                    // Focused before it becomes the stop: the header left may then stop being one.
                    next.forceActiveFocus(Qt.TabFocusReason)
                    keyboardColumn = column
                    return
                }
            }
        }

        Repeater {
            id: headers

            model: table.columnTitles

            delegate: AbstractButton {
                id: headerCell

                required property int index
                required property string modelData
                readonly property bool isSortColumn: table.rows.sortColumn === index

                objectName: "transactions-table-header-" + index
                width: table.rows.columnWidth(index, header.width, table.rows.shownOptionalColumns)
                visible: width > 0
                height: header.height
                enabled: table.rows.isColumnSortable(index)
                focusPolicy: index === header.keyboardColumn ? Qt.TabFocus : Qt.NoFocus
                Keys.onLeftPressed: header.moveKeyboard(index, -1)
                Keys.onRightPressed: header.moveKeyboard(index, 1)
                readonly property bool speaksForContent: true
                Accessible.role: Accessible.ColumnHeader
                Accessible.name: text
                text: modelData
                onClicked: table.rows.sortBy(index)

                contentItem: Row {
                    spacing: 4
                    leftPadding: headerCell.index === TransactionTableModel.Amount ? 0 : 8
                    rightPadding: 8
                    layoutDirection: headerCell.index === TransactionTableModel.Amount
                                     ? Qt.RightToLeft : Qt.LeftToRight
                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        text: headerCell.text
                        textFormat: Text.PlainText
                        font.pixelSize: 11
                        font.weight: headerCell.isSortColumn ? Font.DemiBold : Font.Normal
                        color: headerCell.isSortColumn ? Theme.palette.text
                                                       : Theme.palette.secondaryText
                        elide: Text.ElideRight
                    }
                    Symbol {
                        objectName: "transactions-table-sort-indicator"
                        anchors.verticalCenter: parent.verticalCenter
                        visible: headerCell.isSortColumn
                        name: table.rows.sortAscending ? "chevron.up" : "chevron.down"
                        size: 9
                        color: Theme.palette.secondaryText
                    }
                }
                background: Rectangle {
                    color: headerCell.hovered && headerCell.enabled ? Theme.palette.fieldFill
                                                                    : "transparent"

                    FocusRing {
                        shown: headerCell.visualFocus
                        cornerRadius: 4
                        outset: -1
                    }
                }
            }
        }
    }

    Rectangle {
        id: headerRule
        visible: table.hasRows
        z: 1
        anchors.top: header.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        height: 1
        color: Theme.palette.fieldBorder
    }

    TableView {
        id: grid
        objectName: "transactions-table-rows"
        anchors.fill: parent
        // The rows are drawn moved down under the host's header and the column headers, not
        // given less room: the view keeps the table's whole height and makes the cells of every
        // row that shows without that header, the last of them below its foot, so that the rows
        // coming into sight as the header goes (a search hides the month's figures, the wheel
        // takes them up) have their cells already. The rows move with the header, so the row at
        // the top stays the row at the top; the room below lets the last of them scroll up into
        // sight. They scroll only once the header has gone. The view's own top is the first
        // row's: Qt's table view goes back to a content position of 0, not to the top of a
        // margin, whenever it makes its cells anew (rows that come late, the table shown again),
        // which would leave the first row under the column headers.
        bottomMargin: rowsMovedDown.y
        interactive: table.headerScroll >= table.headerReach
        Translate {
            id: rowsMovedDown
            y: table.topInset - table.headerScroll + table.headerHeight + headerRule.height
        }
        Binding {
            target: grid.contentItem
            property: "transform"
            value: rowsMovedDown
        }
        // The rows' room in sight, under the host's header and the column headers.
        readonly property real rowsInSightHeight: height - rowsMovedDown.y
        clip: true
        focus: true
        // The table a screen reader hears as the keyboard reaches it, its rows inside.
        Accessible.role: Accessible.Table
        Accessible.name: qsTr("Transactions")
        // A stop for Tab, after the controls above it; Up and Down then choose the row.
        activeFocusOnTab: table.hasRows
        boundsBehavior: Flickable.StopAtBounds
        // A click is the TapHandler's below, which chooses the row before the table takes the
        // keyboard.
        pointerNavigationEnabled: false
        // A table the host does not lay its rows out in (the narrow layouts share its rows)
        // makes no cells. The rows are laid out in places that keep their cells as the rows
        // change.
        model: table.inLayout ? places : null
        contentHeight: table.rows.count * table.rowHeight
        // A new provider for each count of columns shown: the table lays its cells out anew
        // at its next polish, as it does when its size changes, whereas forcing a layout at once
        // is refused while one is under way (as the table is being made) and leaves the cells
        // where they stood.
        columnWidthProvider: {
            const shownOptional = table.rows.shownOptionalColumns
            return column => table.rows.columnWidth(column, grid.width, shownOptional)
        }
        // The places past the last row are hidden, of no height: the table ends with its rows,
        // and makes no cell for a place that shows nothing. The count is read as the table lays
        // out, which it does anew as the count changes: a new provider would have it make every
        // cell in sight anew, where a layout keeps the cells where they stand. Places added or
        // taken away with the change have the table lay its rows out again at its next polish,
        // reading their heights then; a layout forced before it has taken them in would
        // instead destroy every cell and make them all again, on each key that grows or cuts
        // the places.
        rowHeightProvider: row => row < places.shownRows ? table.rowHeight : 0
        Connections {
            target: places
            function onShownRowsChanged() {
                if (grid.rows === places.rowCount())
                    grid.forceLayout()
            }
        }
        ScrollBar.vertical: rowsScrollBar

        // The cell under `position` in `handler`'s item; null where no row is.
        function cellAt(handler: TapHandler, position: point): Item {
            const inRows = contentItem.mapFromItem(handler.parent, position)
            // A place the rows have just left keeps its cells until the table's next layout.
            return inRows.y < table.rows.count * table.rowHeight
                    ? contentItem.childAt(inRows.x, inRows.y) : null
        }
        // The clicks on the rows, taken once for all cells.
        TapHandler {
            id: primaryTaps
            acceptedButtons: Qt.LeftButton
            onTapped: eventPoint => {
                const cell = grid.cellAt(primaryTaps, eventPoint.position)
                if (!cell)
                    return
                // Chosen before the table takes the keyboard: the table is heard as that row.
                table.selectRequested(table.rows.transactionIdAt(cell.row))
                grid.forceActiveFocus()
            }
            onDoubleTapped: eventPoint => {
                const cell = grid.cellAt(primaryTaps, eventPoint.position)
                if (cell)
                    table.open(cell.row)
            }
        }
        TapHandler {
            id: secondaryTaps
            acceptedButtons: Qt.RightButton
            onTapped: eventPoint => {
                const cell = grid.cellAt(secondaryTaps, eventPoint.position)
                if (cell)
                    table.showMenu(cell.row, cell,
                                   cell.mapFromItem(secondaryTaps.parent, eventPoint.position),
                                   false)
            }
        }

        Keys.onUpPressed: table.selectRequested(
                              table.rows.transactionIdAt(Math.max(0, table.rows.selectedRow - 1)))
        Keys.onDownPressed: table.selectRequested(
                                table.rows.transactionIdAt(Math.min(table.rows.count - 1,
                                                              table.rows.selectedRow + 1)))
        Keys.onReturnPressed: table.open(table.rows.selectedRow)
        Keys.onEnterPressed: table.open(table.rows.selectedRow)

        // The Menu key and Shift+F10 open the chosen row's menu over its first cell.
        ContextMenuKey {
            target: grid
            onPressed: {
                const row = table.rows.selectedRow
                const cell = row >= 0 ? grid.itemAtCell(Qt.point(0, row)) : null
                if (cell)
                    table.showMenu(row, cell, Qt.point(0, 0), true)
            }
        }

        // Under the rows, scrolling with them: the software renderer repaints what lies under
        // rows scrolled up beneath the headers only where something moved, and would leave the
        // texts of the rows that stood there before.
        Rectangle {
            z: -1
            width: grid.contentWidth
            height: grid.contentHeight
            color: Theme.palette.surface
        }

        // Each column's cells make only what that column shows.
        delegate: DelegateChooser {
            DelegateChoice {
                column: TransactionTableModel.Date
                delegate: TableCell {
                    id: dateCell

                    required property string dateText
                    // The row's roles, read through it only for the spoken label below, and so
                    // only while a reader is attached: a cell given another row reads each role
                    // it takes as a property, the transaction copied whole for it. A cell whose
                    // table lets go of its model reads none.
                    required property var model

                    // Kept aside for another row to use: no row of the table meanwhile.
                    property bool isPooled: false
                    TableView.onPooled: isPooled = true
                    TableView.onReused: isPooled = false
                    readonly property bool isCurrentRow: isSelected && !isPooled

                    // The keyboard stays on the table; a screen reader hears the row it moved to.
                    function sayWhenCurrent() {
                        if (isCurrentRow && grid.activeFocus)
                            AccessibleFocus.moveTo(dateCell)
                    }
                    onIsCurrentRowChanged: sayWhenCurrent()
                    Component.onCompleted: sayWhenCurrent()

                    // A screen reader hears the row as one label on its first cell, its cells in
                    // column order; the other cells of the row would only repeat a part of it.
                    // The columns that show are read from the table itself, which a row's own
                    // copy of its cells may lag behind. Worked out only while a reader is
                    // attached: a cell given another row has each of its roles written in turn,
                    // and would make the label again for each.
                    Accessible.role: Accessible.Row
                    // Neither a cell put aside nor one of a place the rows have just left (kept until
                    // the table's next layout) is a row.
                    Accessible.ignored: isPooled || row >= table.rows.count
                    Accessible.selected: isCurrentRow
                    Accessible.name: !AssistiveTechnology.isAttached || !model.spokenCells
                                     ? "" : SpokenText.list(
                        model.spokenCells.slice(0, TransactionTableModel.Category
                                                   + table.rows.shownOptionalColumns).map(
                            (text, index) => index === TransactionTableModel.Date
                                             ? dateText
                                             : index === TransactionTableModel.Merchant
                                             ? rowMarking.accessibleName
                                             : index === TransactionTableModel.Amount
                                             ? model.amountText
                                             : text))

                    // The merchant's part of the label.
                    SharedBudgetMarking {
                        id: rowMarking
                        name: AssistiveTechnology.isAttached
                              ? dateCell.model.spokenCells?.[TransactionTableModel.Merchant] ?? ""
                              : ""
                        transaction: AssistiveTechnology.isAttached
                                     ? dateCell.model.transaction ?? null : null
                    }
                    CellText {
                        text: dateCell.dateText
                        color: Theme.palette.text
                    }
                }
            }
            DelegateChoice {
                column: TransactionTableModel.Merchant
                delegate: TableCell {
                    id: merchantCell

                    required property var content
                    required property bool isInSharedBudget

                    // The name's room stays as its text changes, so that a cell given another
                    // row lays the name out once; the mark follows where the laid-out name ends
                    // (its content width: a text asked for its implicit width lays itself out a
                    // second time, unbounded, at every change).
                    Quick.Text {
                        id: merchantName
                        objectName: "transactions-table-merchant"
                        anchors.verticalCenter: parent.verticalCenter
                        anchors.left: parent.left
                        anchors.leftMargin: 8
                        width: merchantCell.width - 16 - mark.width - 4
                        text: merchantCell.content ?? ""
                        textFormat: Text.PlainText
                        font.pixelSize: 11
                        maximumLineCount: 1
                        elide: Text.ElideRight
                        color: Theme.palette.text
                    }
                    SharedBudgetMark {
                        id: mark
                        objectName: "transactions-table-shared-budget-mark"
                        x: merchantName.x + merchantName.contentWidth + 4
                        anchors.baseline: merchantName.baseline
                        // Heard in the row's label, as the tags are.
                        Accessible.ignored: true
                        isMarked: merchantCell.isInSharedBudget
                    }
                }
            }
            DelegateChoice {
                column: TransactionTableModel.Amount
                delegate: TableCell {
                    id: amountCell

                    // The text made with the row: a cell given another row lays it out once.
                    required property string amountText
                    required property bool isPositive

                    Quick.Text {
                        objectName: "transactions-table-amount"
                        anchors.verticalCenter: parent.verticalCenter
                        anchors.right: parent.right
                        anchors.left: parent.left
                        anchors.rightMargin: 8
                        horizontalAlignment: Text.AlignRight
                        text: amountCell.amountText
                        textFormat: Text.PlainText
                        font.pixelSize: 11
                        font.weight: Font.DemiBold
                        maximumLineCount: 1
                        color: amountCell.isPositive ? Theme.palette.brand : Theme.palette.text
                    }
                }
            }
            DelegateChoice {
                column: TransactionTableModel.Tags
                delegate: TableCell {
                    id: tagsCell

                    required property var transaction

                    TransactionTagsLine {
                        anchors.verticalCenter: parent.verticalCenter
                        Accessible.ignored: true
                        anchors.left: parent.left
                        anchors.leftMargin: 8
                        room: parent.width - 16
                        width: Math.min(implicitWidth, room)
                        transaction: tagsCell.transaction
                    }
                }
            }
            // Category and Account: their text.
            DelegateChoice {
                delegate: TableCell {
                    id: textCell

                    required property var content

                    CellText {
                        text: textCell.content ?? ""
                        color: Theme.palette.secondaryText
                    }
                }
            }
        }
    }

    // What every cell of a row shares: its place and the selection's tint. Each column's cell
    // asks for the roles it shows and no more: a cell given another row reads every role it asks
    // for again. The row is heard as one label on its first cell, so the cells' texts are Qt
    // Quick's own, left out of what a screen reader walks; the clicks are the table's, once for
    // all its cells.
    component TableCell: Rectangle {
        required property int row
        required property int column
        required property bool isSelected

        objectName: "transactions-table-cell-" + row + "-" + column
        implicitHeight: table.rowHeight
        readonly property bool speaksForContent: true
        color: isSelected ? Qt.rgba(Theme.palette.brand.r, Theme.palette.brand.g,
                                    Theme.palette.brand.b, 0.18)
                          : "transparent"
    }

    // The one line of a date or text cell.
    component CellText: Quick.Text {
        objectName: "transactions-table-text"
        anchors.verticalCenter: parent.verticalCenter
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: 8
        anchors.rightMargin: 8
        textFormat: Text.PlainText
        font.pixelSize: 11
        maximumLineCount: 1
        elide: Text.ElideRight
    }

    // Beside the rows, clear of the headers.
    ScrollBar {
        id: rowsScrollBar
        anchors.top: headerRule.bottom
        anchors.right: parent.right
        anchors.bottom: parent.bottom
    }

    // Where the keyboard is, before a row is chosen and after: over the rows, which scroll under
    // it.
    Item {
        anchors.fill: grid
        anchors.topMargin: rowsMovedDown.y

        FocusRing {
            shown: grid.activeFocus && KeyboardFocus.item === grid
            cornerRadius: 4
            outset: -1
        }
    }
}
