/*
 * Adds days after moving the moment into the calendar's zone, since that zone decides which time
 * of day is kept.
 */
#include "Services/DayCalendar.h"

DayCalendar::DayCalendar(const QTimeZone &timeZone)
    : m_timeZone(timeZone)
{ }

std::optional<QDateTime> DayCalendar::addingDays(const QDateTime &moment, int days) const
{
    const QDateTime onCalendar = m_timeZone ? moment.toTimeZone(*m_timeZone) : moment.toLocalTime();
    const QDateTime later = onCalendar.addDays(days);
    if (!later.isValid())
        return std::nullopt;
    return later;
}
