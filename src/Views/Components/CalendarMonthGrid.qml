import QtQuick
import QtQuick.Controls
import Pelfin

// The days of a date picker's month, in weeks under their weekdays; the days of the months around
// keep their cells but are not shown. This file is deliberately not a bound component: the grid
// keeps each day's pressed state in the context its model makes around each day, and a bound
// delegate gets no such context.
MonthGrid {
    id: grid

    required property CalendarPage page
    // The day shown as chosen, as a date; none shows no day so.
    property var chosenDate

    // A click on a day that may be chosen: the start of that day in local time.
    signal dayChosen(date day)

    // The grid sizes its days to its own height: six weeks of 30 points.
    implicitHeight: 6 * 30 + 5 * spacing
    // The grid counts months from 0.
    month: page.month - 1
    year: page.year
    // Qt 6.4 describes no QLocale to the QML tools.
    locale: Qt.locale(page.localeName) // qmllint disable type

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

        objectName: inMonth ? "date-picker-day-" + day : ""
        opacity: inMonth ? 1 : 0
        Accessible.ignored: !inMonth
        enabled: inMonth && grid.page.isSelectable(year, month + 1, day)
        focusPolicy: Qt.NoFocus
        Accessible.name: Formatting.chosen.fullDate(new Date(year, month, day))
        background: Rectangle {
            radius: height / 2
            antialiasing: true
            color: cell.isChosen ? Theme.palette.brand
                                 : cell.hovered ? Theme.palette.fieldFill : "transparent"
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
