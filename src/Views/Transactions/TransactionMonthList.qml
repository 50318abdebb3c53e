import QtQuick
import QtQuick.Controls
import Pelfin

// The narrow layout's month: its figures, then its day or category sections, a view of the lines
// in sight (a month of a long history holds a thousand transactions and more), and none at all
// while it is hidden. Its charts are built the first time they show. A file of its own, not bound:
// Qt 6.4's list view cannot build a bound header or footer.
ListView {
    id: monthList

    required property TransactionsScreen screen

    // About the height of a line of one transaction (its name, its day and their padding).
    readonly property real lineHeightBeforeLayout: 52
    // Whether the list stood at its top when it last moved.
    property bool standsAtTop: true

    // Asks for the transaction's detail to be pushed.
    signal opened(var transaction)

    objectName: "transactions-month-list"
    clip: true
    // Only the lines in sight, none ahead of a scroll: the list builds in the background with
    // the screen, and Qt completes the lines of a buffer in the same pass as those in sight and
    // its figures, which made the narrow opening's longest pass half as long again. A line
    // scrolled into sight is made as it comes.
    cacheBuffer: 0
    boundsBehavior: Flickable.DragAndOvershootBounds
    ScrollBar.vertical: ScrollBar {}
    model: visible && screen.hasMonths ? screen.monthLines : null
    // No line is current: the current line of a list takes the keyboard, and would take it from
    // the month chips above whenever a new month's lines come in. A new model makes its first
    // line current.
    currentIndex: -1
    onModelChanged: currentIndex = -1

    onContentYChanged: standsAtTop = contentY - originY < 0.5

    // This file's id, which the tools cannot resolve in the header, footer and delegate.
    // qmllint disable unqualified
    // A positioner rather than a layout: the cards' heights follow their widths.
    header: Column {
        width: monthList.width
        topPadding: 4
        bottomPadding: 16
        spacing: 16
        // It grows as its charts are built in the background, after the list has placed its
        // first lines: Qt keeps the lines where they stand, and the header's top would rise out
        // of sight. A list that stood at its top stays there.
        onHeightChanged: {
            if (monthList.standsAtTop && !monthList.moving)
                monthList.contentY = monthList.originY
        }

        MonthChipStrip {
            x: 24
            width: parent.width - 48
            screen: monthList.screen
        }
        SummaryPills {
            visible: monthList.screen.hasMonths
            x: 24
            width: parent.width - 48
            screen: monthList.screen
        }
        Loader {
            visible: monthList.screen.hasMonths
            active: visible || item !== null
            asynchronous: true
            x: 24
            width: parent.width - 48

            sourceComponent: TransactionChartsView {
                summary: monthList.screen.currentMonthSummary
                dailySpends: monthList.screen.dailySpends
                daysInMonth: monthList.screen.daysInSelectedMonth
            }
        }
        GlassSegmentedPicker {
            objectName: "grouping-picker"
            visible: monthList.screen.hasMonths
            x: 24
            width: parent.width - 48
            options: monthList.screen.groupingOptions
            selection: monthList.screen.grouping
            label: qsTr("Group transactions by")
            onChosen: option => monthList.screen.grouping = option
        }
    }
    footer: Column {
        width: monthList.width
        bottomPadding: 32

        TransactionsEmptyState {
            objectName: "transactions-month-empty"
            visible: title.length > 0
            width: parent.width
            // Without a month there are no figures above to stand clear of.
            topPadding: monthList.screen.hasMonths ? 8 : 28
            title: monthList.screen.monthListEmptyTitle
        }
    }
    delegate: TransactionLine {
        id: monthLine

        width: monthList.width
        // A line's content is laid out after the line is made, and until then its height is
        // its card gap alone: taken as it stands, every line of a month would seem to fit in
        // sight, and the first pass would make them all. Until then it counts as a line of
        // one transaction.
        height: monthLine.implicitHeight > monthLine.cardGap
                ? monthLine.implicitHeight
                : monthLine.cardGap + monthList.lineHeightBeforeLayout
        screen: monthList.screen
        onOpened: transaction => monthList.opened(transaction)
    }
    // qmllint enable unqualified
}
