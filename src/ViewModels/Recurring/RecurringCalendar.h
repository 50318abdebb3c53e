// The month calendar of the recurring-expenses screen: which cells its grid holds and the
// weekday letters over them. The grid's week starts on the system calendar's first weekday; the
// letters are in the application's language, turned to start on that same day.
#pragma once

#include <QDate>
#include <QList>
#include <QLocale>
#include <QStringList>

#include <optional>

namespace RecurringCalendar {

// The cells of the month holding `dateInMonth`: as many empty cells as there are days between
// `firstWeekday` and the month's first day, then every day of the month, then empty cells up to
// whole weeks (28, 35 or 42 cells). None for an invalid date.
QList<std::optional<QDate>> monthGridDays(const QDate &dateInMonth, Qt::DayOfWeek firstWeekday);

// The language's narrowest weekday names ("M", "T", …), starting with `firstWeekday`.
QStringList weekdaySymbols(const QLocale &language, Qt::DayOfWeek firstWeekday);

// The first day of the week of the system's calendar, whatever language the application uses.
Qt::DayOfWeek systemFirstWeekday();

} // namespace RecurringCalendar
