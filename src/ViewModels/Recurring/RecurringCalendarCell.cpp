/*
 * Lays a month out as list cells with their marks and finds the places the keyboard moves between.
 * The grid's ids are the cells' indexes, counted from 0, and day 0 tells an empty cell from a day;
 * the keyboard methods work on indexes and rely on that 0.
 */
#include "ViewModels/Recurring/RecurringCalendarCell.h"

#include "ViewModels/Recurring/RecurringCalendar.h"

QList<RecurringCalendarCell>
RecurringCalendarCell::grid(const QDate &month, Qt::DayOfWeek firstWeekday, const Marks &marks)
{
    const bool isCurrentMonth
            = marks.today.year() == month.year() && marks.today.month() == month.month();
    // The selection is compared by its day number alone, so it is expected to lie in `month`.
    // Without a selection the 0 matches no day.
    const int selectedDay = marks.selected ? marks.selected->day() : 0;
    QList<RecurringCalendarCell> cells;
    for (const auto &date : RecurringCalendar::monthGridDays(month, firstWeekday)) {
        RecurringCalendarCell cell;
        cell.id = int(cells.size());
        if (date) {
            cell.day = date->day();
            // Where the clocks skip midnight, startOfDay() gives the day's first existing moment
            // instead.
            cell.date = date->startOfDay();
            cell.isToday = isCurrentMonth && cell.day == marks.today.day();
            cell.isSelected = cell.day == selectedDay;
            cell.hasConfirmed = marks.confirmedDays.contains(cell.day);
            cell.hasUnconfirmed = marks.unconfirmedDays.contains(cell.day);
            // An empty optional equals no number, so without a pay day no cell is marked.
            cell.isPayday = marks.payday == cell.day;
        }
        cells.append(cell);
    }
    return cells;
}

std::array<ListRole<RecurringCalendarCell>, 8> RecurringCalendarCell::roles()
{
    // The 8 is part of the return type declared in the header; adding a role here means raising it
    // there.
    return {listRole<&RecurringCalendarCell::id>("id"),
            listRole<&RecurringCalendarCell::day>("day"),
            listRole<&RecurringCalendarCell::date>("date"),
            listRole<&RecurringCalendarCell::isToday>("isToday"),
            listRole<&RecurringCalendarCell::isSelected>("isSelected"),
            listRole<&RecurringCalendarCell::hasConfirmed>("hasConfirmed"),
            listRole<&RecurringCalendarCell::hasUnconfirmed>("hasUnconfirmed"),
            listRole<&RecurringCalendarCell::isPayday>("isPayday")};
}

int RecurringCalendarCell::keyboardEntry(const QList<RecurringCalendarCell> &cells)
{
    int today = -1;
    int first = -1;
    for (int place = 0; place < int(cells.size()); ++place) {
        const RecurringCalendarCell &cell = cells.at(place);
        if (cell.day == 0)
            continue;
        // A selected day ends the search at once, while today is only remembered, because the
        // selected day may still follow it.
        if (cell.isSelected)
            return place;
        if (cell.isToday)
            today = place;
        if (first < 0)
            first = place;
    }
    return today >= 0 ? today : first;
}

int RecurringCalendarCell::keyboardStep(const QList<RecurringCalendarCell> &cells, int position,
                                        int step)
{
    // The bounds are tested before at(), which needs a valid index. From place 3 a step of -7
    // gives -4, so the position stays 3; from place 6 a step of 1 goes on to 7, the first cell of
    // the next week.
    const qsizetype target = qsizetype(position) + step;
    if (target < 0 || target >= cells.size() || cells.at(target).day == 0)
        return position;
    return int(target);
}
