pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Pelfin

// The recurring charges' page once they have come: the summary and the month calendar beside the
// list of charges. A file of its own, so that the screen builds it in the background: Qt 6.4's
// Loader cannot build a bound component.
Flickable {
    id: scroller

    required property RecurringExpensesScreen screen

    // A row was chosen: its charge's detail is to be pushed.
    signal expenseOpened(string expenseId)

    objectName: "recurring-scroll"
    contentWidth: width
    contentHeight: page.implicitHeight + 40
    clip: true
    boundsBehavior: contentHeight > height ? Flickable.DragAndOvershootBounds
                                           : Flickable.StopAtBounds
    ScrollBar.vertical: OverflowScrollBar {}

    ColumnLayout {
        id: page
        y: 8
        width: scroller.width
        spacing: 0

        ErrorBanner {
            objectName: "recurring-error"
            Layout.fillWidth: true
            Layout.leftMargin: 24
            Layout.rightMargin: 24
            Layout.bottomMargin: 16
            message: scroller.screen.error
        }

        CardGrid {
            Layout.fillWidth: true
            columnRowSpacing: 0

            ColumnLayout {
                spacing: 0

                SummaryHeader {
                    Layout.fillWidth: true
                    Layout.leftMargin: 24
                    Layout.rightMargin: 24
                    Layout.bottomMargin: 20
                    visible: scroller.screen.hasSummary
                    total: scroller.screen.confirmedTotal
                    nextName: scroller.screen.nextConfirmedName
                    nextDate: scroller.screen.nextConfirmedDate
                }

                RaisedCard {
                    objectName: "recurring-calendar"
                    Layout.fillWidth: true
                    Layout.leftMargin: 24
                    Layout.rightMargin: 24
                    Layout.bottomMargin: 24
                    cornerRadius: 20
                    implicitHeight: calendar.implicitHeight + 36

                    ColumnLayout {
                        id: calendar
                        x: 18
                        y: 18
                        width: parent.width - 36
                        spacing: 16

                        readonly property real dayWidth: width / 7

                        RowLayout {
                            Layout.fillWidth: true
                            MonthButton {
                                objectName: "recurring-previous-month"
                                symbol: "chevron.left"
                                Accessible.name: qsTr("Previous month")
                                onClicked: scroller.screen.moveMonth(-1)
                            }
                            Text {
                                objectName: "recurring-month-title"
                                Layout.fillWidth: true
                                horizontalAlignment: Text.AlignHCenter
                                text: scroller.screen.monthTitle
                                textFormat: Text.PlainText
                                font.pixelSize: 14
                                font.weight: Font.Bold
                                color: Theme.palette.text
                            }
                            MonthButton {
                                objectName: "recurring-next-month"
                                symbol: "chevron.right"
                                Accessible.name: qsTr("Next month")
                                onClicked: scroller.screen.moveMonth(1)
                            }
                        }

                        // Plain positioners with cells a seventh of the card wide:
                        // layouts nested this deep kept a stale width for their
                        // Repeater-made cells, leaving every day at one place.
                        Row {
                            objectName: "recurring-weekdays"
                            Layout.fillWidth: true
                            Repeater {
                                model: scroller.screen.weekdaySymbols
                                delegate: Text {
                                    required property int index
                                    required property string modelData
                                    objectName: "recurring-weekday-" + index
                                    width: calendar.dayWidth
                                    horizontalAlignment: Text.AlignHCenter
                                    text: modelData
                                    textFormat: Text.PlainText
                                    font.pixelSize: 10
                                    font.weight: Font.Medium
                                    color: Theme.palette.secondaryText
                                }
                            }
                        }

                        Grid {
                            id: dayGrid
                            objectName: "recurring-days"
                            Layout.fillWidth: true
                            columns: 7
                            rowSpacing: 6

                            // The days are one stop for Tab, at the day the keyboard
                            // is on while it is in the grid, else at the screen's; the
                            // arrow keys move the keyboard from day to day, and Space or
                            // Return picks one.
                            property int keyboardAt: -1

                            function move(from: int, step: int) {
                                const to = scroller.screen.dayBeside(from, step)
                                if (to === from)
                                    return
                                dayCells.itemAt(to)?.button.forceActiveFocus(
                                            Qt.TabFocusReason)
                                keyboardAt = to
                            }

                            Repeater {
                                id: dayCells
                                model: scroller.screen.days
                                delegate: Item {
                                    id: cell
                                    required property int index
                                    required property int day
                                    required property bool isToday
                                    required property bool isSelected
                                    required property bool hasConfirmed
                                    required property bool hasUnconfirmed
                                    required property bool isPayday
                                    objectName: "recurring-cell-" + index
                                    readonly property Item button: dayButton
                                    width: calendar.dayWidth
                                    height: cell.day > 0 ? dayButton.implicitHeight
                                                                 : 40
                                    CalendarDay {
                                        id: dayButton
                                        anchors.fill: parent
                                        visible: cell.day > 0
                                        day: cell.day
                                        isToday: cell.isToday
                                        isSelected: cell.isSelected
                                        hasConfirmed: cell.hasConfirmed
                                        hasUnconfirmed: cell.hasUnconfirmed
                                        isPayday: cell.isPayday
                                        focusPolicy: cell.index === (dayGrid.keyboardAt >= 0
                                                                     ? dayGrid.keyboardAt
                                                                     : scroller.screen.keyboardDay)
                                                     ? Qt.TabFocus : Qt.NoFocus
                                        onActiveFocusChanged: {
                                            if (!activeFocus
                                                    && dayGrid.keyboardAt === cell.index)
                                                dayGrid.keyboardAt = -1
                                        }
                                        onClicked: scroller.screen.tapDay(cell.index)
                                        Keys.onReturnPressed: scroller.screen.tapDay(cell.index)
                                        Keys.onEnterPressed: scroller.screen.tapDay(cell.index)
                                        Keys.onLeftPressed: dayGrid.move(cell.index, -1)
                                        Keys.onRightPressed: dayGrid.move(cell.index, 1)
                                        Keys.onUpPressed: dayGrid.move(cell.index, -7)
                                        Keys.onDownPressed: dayGrid.move(cell.index, 7)
                                    }
                                }
                            }
                        }
                    }
                }
            }

            ColumnLayout {
                spacing: 14

                WaitingCard {
                    Layout.fillWidth: true
                    Layout.leftMargin: 24
                    Layout.rightMargin: 24
                    visible: scroller.screen.waitingMessage.length > 0
                    message: scroller.screen.waitingMessage
                }

                RowLayout {
                    Layout.fillWidth: true
                    Layout.leftMargin: 24
                    Layout.rightMargin: 24
                    Text {
                        objectName: "recurring-list-title"
                        text: scroller.screen.listTitle
                        textFormat: Text.PlainText
                        font.pixelSize: 16
                        font.weight: Font.Bold
                        font.letterSpacing: -0.3
                        color: Theme.palette.text
                        Accessible.role: Accessible.Heading
                    }
                    BarItem {
                        objectName: "recurring-clear-day"
                        visible: scroller.screen.hasSelection
                        Accessible.name: qsTr("Show all")
                        contentItem: Symbol {
                            name: "xmark.circle.fill"
                            size: 16
                            color: Theme.palette.secondaryText
                            opacity: 0.5
                        }
                        onClicked: scroller.screen.clearSelection()
                    }
                    Item {
                        Layout.fillWidth: true
                    }
                    Capsule {
                        objectName: "recurring-count"
                        visible: scroller.screen.expenses.count > 0
                        tint: Theme.palette.secondaryText
                        textColor: Theme.palette.secondaryText
                        text: scroller.screen.countText
                        fontWeight: Font.Medium
                        horizontalInset: 7
                        verticalInset: 2
                    }
                }

                ColumnLayout {
                    objectName: "recurring-empty"
                    Layout.fillWidth: true
                    Layout.topMargin: 40
                    visible: scroller.screen.expenses.count === 0
                    spacing: 10
                    Symbol {
                        Layout.alignment: Qt.AlignHCenter
                        name: "repeat.circle"
                        size: 36
                        color: Theme.palette.secondaryText
                        opacity: 0.3
                    }
                    Text {
                        objectName: "recurring-empty-text"
                        Layout.fillWidth: true
                        horizontalAlignment: Text.AlignHCenter
                        text: scroller.screen.emptyText
                        textFormat: Text.PlainText
                        wrapMode: Text.Wrap
                        font.pixelSize: 12
                        color: Theme.palette.secondaryText
                    }
                }

                ColumnLayout {
                    objectName: "recurring-rows"
                    Layout.fillWidth: true
                    visible: scroller.screen.expenses.count > 0
                    spacing: 10
                    Repeater {
                        model: scroller.screen.expenses
                        delegate: AbstractButton {
                            id: entry
                            required property string id
                            required property string merchantName
                            required property double amount
                            required property string frequency
                            required property bool hasReminder
                            required property date nextExpected
                            required property int occurrenceCount
                            required property bool confirmed
                            required property bool isConfirming
                            required property var actions
                            objectName: "recurring-row"
                            Layout.fillWidth: true
                            Layout.leftMargin: 24
                            Layout.rightMargin: 24
                            focusPolicy: Qt.TabFocus
                            Accessible.name: (contentItem as RecurringExpenseRow)?.spoken ?? ""
                            background: null
                            contentItem: RecurringExpenseRow {
                                merchantName: entry.merchantName
                                amount: entry.amount
                                frequency: entry.frequency
                                hasReminder: entry.hasReminder
                                nextExpected: entry.nextExpected
                                occurrenceCount: entry.occurrenceCount
                                confirmed: entry.confirmed
                                isConfirming: entry.isConfirming
                                onConfirmRequested: scroller.screen.confirm(entry.id)
                            }
                            onClicked: scroller.expenseOpened(entry.id)

                            RowActionMenuArea {
                                id: menuArea
                                anchors.fill: parent
                                readonly property RowAction confirmAction: RowAction {
                                    objectName: "recurring-action-confirm"
                                    title: qsTr("Confirm")
                                    systemImage: "checkmark.circle"
                                    tint: Theme.palette.brand
                                    onTriggered: scroller.screen.confirm(entry.id)
                                }
                                readonly property RowAction removeAction: RowAction {
                                    objectName: "recurring-action-remove"
                                    title: qsTr("Remove")
                                    systemImage: "trash"
                                    tint: Theme.palette.brand
                                    isDestructive: true
                                    onTriggered: scroller.screen.requestRemoval(entry.id)
                                }
                                actions: entry.actions.map(
                                             kind => kind === "confirm"
                                             ? menuArea.confirmAction
                                             : menuArea.removeAction)
                            }
                            FocusRing {
                                shown: entry.visualFocus
                                cornerRadius: 14
                            }
                        }
                    }
                }
            }
        }
    }

    // A month arrow: its chevron on a small circle.
    component MonthButton: AbstractButton {
        id: monthButton
        property string symbol
        implicitWidth: 32
        implicitHeight: 32
        focusPolicy: Qt.TabFocus
        background: Rectangle {
            radius: 16
            color: Theme.palette.fieldFill
            GlassSurface {
                shape: "circle"
                fallback: Theme.palette.fieldFill
            }
            FocusRing {
                shown: monthButton.visualFocus
                cornerRadius: 16
            }
        }
        contentItem: Item {
            Symbol {
                anchors.centerIn: parent
                name: monthButton.symbol
                size: 14
                color: Theme.palette.secondaryText
            }
        }
    }
}
