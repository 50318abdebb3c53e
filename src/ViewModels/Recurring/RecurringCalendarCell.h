// One cell of the recurring-expenses calendar: an empty cell before or after the month's days,
// or a day with its marks.
#pragma once

#include "ViewModels/KeyedListModel.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QSet>

#include <array>
#include <optional>

struct RecurringCalendarCell
{
    // The cell's place in the grid.
    int id = 0;
    // 0 for an empty cell.
    int day = 0;
    // Local midnight of the day; invalid for an empty cell.
    QDateTime date;
    bool isToday = false;
    bool isSelected = false;
    bool hasConfirmed = false;
    bool hasUnconfirmed = false;
    bool isPayday = false;

    // What the grid marks, read once for all of its cells.
    struct Marks
    {
        QDate today;
        std::optional<QDate> selected;
        QSet<int> confirmedDays;
        QSet<int> unconfirmedDays;
        std::optional<int> payday;
    };

    // The cells of the month of `month`, the week starting on `firstWeekday`. Today is marked
    // only in its own month.
    static QList<RecurringCalendarCell> grid(const QDate &month, Qt::DayOfWeek firstWeekday,
                                             const Marks &marks);
    // The grid is one stop for Tab, as a desktop's calendar is: the place of the cell Tab
    // reaches, the selected day, else today, else the month's first day; -1 without days.
    static int keyboardEntry(const QList<RecurringCalendarCell> &cells);
    // The place the arrow keys reach from `position` going `step` cells on (1 or -1 sideways,
    // 7 or -7 a week up or down): that cell when it holds a day of the month, else `position`.
    static int keyboardStep(const QList<RecurringCalendarCell> &cells, int position, int step);
    static std::array<ListRole<RecurringCalendarCell>, 8> roles();
};
