// Counts days on the calendar rather than in hours: a day is added on the calendar, keeping the
// time of day, so a day across a change to or from summer time still counts as one day. The
// prompts that wait a number of days between showings count with it.
#pragma once

#include <QDateTime>
#include <QTimeZone>

#include <optional>

class DayCalendar
{
public:
    // The computer's local time, following it when it changes.
    DayCalendar() = default;
    explicit DayCalendar(const QTimeZone &timeZone);

    // The same time of day `days` calendar days later; none when the calendar gives no such date
    // (an invalid moment, or one beyond the dates it can hold).
    std::optional<QDateTime> addingDays(const QDateTime &moment, int days) const;

private:
    std::optional<QTimeZone> m_timeZone;
};
