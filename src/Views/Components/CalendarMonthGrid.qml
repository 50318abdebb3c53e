import QtQuick
import QtQuick.Controls
import Pelfin

// The days of a date picker's month, in weeks under their weekdays; the days of the months around
// keep their cells but are not shown. While the grid has the focus, the keyboard is on the page's
// day: the arrows move it by a day or a week, Page Up and Page Down by a month (with Shift, by a
// year), Home and End to the month's first and last day; Return and Space choose it. This file is deliberately not a bound component: the grid
// keeps each day's pressed state in the context its model makes around each day, and a bound
// delegate gets no such context.
MonthGrid {
    id: grid

    required property CalendarPage page
    // The day shown as chosen, as a date; none shows no day so.
    property var chosenDate

    // A click on a day that may be chosen, or the keys on one: the start of that day in local
    // time.
    signal dayChosen(date day)

    // The grid sizes its days to its own height: six weeks of 30 points.
    implicitHeight: 6 * 30 + 5 * spacing
    // The grid counts months from 0.
    month: page.month - 1
    year: page.year
    // Qt 6.4 describes no QLocale to the QML tools.
    locale: Qt.locale(page.localeName) // qmllint disable type

    // The keyboard's day holds the focus within the grid, so that a screen reader hears each day
    // the keys move to. It is given once the move has run its course: a turn of the page brings
    // the new month's days into the cells one value at a time, and on the way a cell can pass for
    // the keyboard's day and take the focus after the right one has. Only taken, never let go:
    // the grid's scope passes it from the day left straight to the day reached, where a cell
    // letting go first would hand it to the grid in between, heard as an unnamed pane.
    function focusKeyboardDay() {
        const cells = grid.contentItem.children
        for (let index = 0; index < cells.length; ++index) {
            const cell = cells[index]
            if (cell["isFocused"] === true) {
                cell.focus = true
                return
            }
        }
    }
    function focusKeyboardDaySoon() {
        // Qt 6.4 describes Qt.callLater to the QML tools as a value, not as the method it is.
        Qt.callLater(grid.focusKeyboardDay) // qmllint disable type
    }

    Keys.onPressed: event => {
        const months = event.modifiers & Qt.ShiftModifier ? 12 : 1
        event.accepted = true
        switch (event.key) {
        case Qt.Key_Left: page.moveFocus(-1); break
        case Qt.Key_Right: page.moveFocus(1); break
        case Qt.Key_Up: page.moveFocus(-7); break
        case Qt.Key_Down: page.moveFocus(7); break
        case Qt.Key_PageUp: page.turnMonths(-months); break
        case Qt.Key_PageDown: page.turnMonths(months); break
        case Qt.Key_Home: page.moveFocusToFirstDay(); break
        case Qt.Key_End: page.moveFocusToLastDay(); break
        default: event.accepted = false
        }
    }

    // The grid's id, which the tools cannot resolve in a delegate of a component that is not
    // bound.
    // qmllint disable unqualified
    delegate: AbstractButton {
        id: cell

        required property int year
        required property int month
        required property int day
        readonly property bool inMonth: month === grid.page.month - 1
        readonly property bool isChosen: grid.page.isDayOf(year, month + 1, day, grid.chosenDate)
        readonly property bool isFocused: inMonth && day === grid.page.focusedDay

        objectName: inMonth ? "date-picker-day-" + day : ""
        opacity: inMonth ? 1 : 0
        Accessible.ignored: !inMonth
        enabled: inMonth && grid.page.isSelectable(year, month + 1, day)
        focusPolicy: Qt.NoFocus
        // The grid hands the focus to the keyboard's day once the move has settled.
        onIsFocusedChanged: grid.focusKeyboardDaySoon()
        Component.onCompleted: grid.focusKeyboardDaySoon()
        Accessible.name: Formatting.chosen.fullDate(new Date(year, month, day))
        Accessible.selectable: true
        Accessible.selected: isChosen
        background: Rectangle {
            radius: height / 2
            antialiasing: true
            color: cell.isChosen ? Theme.palette.brand
                                 : cell.hovered ? Theme.palette.fieldFill : "transparent"

            FocusRing {
                shown: cell.activeFocus
                cornerRadius: parent.radius
                outset: 1
            }
        }
        contentItem: Text {
            text: cell.day
            textFormat: Text.PlainText
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            font.pixelSize: 12
            font.weight: cell.isChosen ? Font.DemiBold : Font.Normal
            color: cell.isChosen ? Theme.palette.surface
                                 : cell.enabled ? Theme.palette.text
                                                : Theme.palette.secondaryText
        }
        onClicked: grid.dayChosen(new Date(cell.year, cell.month, cell.day))
    }
    // qmllint enable unqualified
}
