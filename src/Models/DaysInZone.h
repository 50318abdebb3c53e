// The calendar day of instants in one time zone, as QDateTime::toTimeZone(zone).date() gives it,
// at a fraction of its cost over many instants: the offset from UTC holds between two transitions
// of the zone, so each span between transitions is looked up once and remembered.
#pragma once

#include <QDate>
#include <QDateTime>
#include <QTimeZone>

#include <vector>

// Remembers what it looked up, so one object serves one thread at a time.
class DaysInZone
{
public:
    explicit DaysInZone(const QTimeZone &timeZone);

    const QTimeZone &timeZone() const { return m_timeZone; }

    QDate dayOf(const QDateTime &moment);
    // The Julian day number of that day, for an instant given in milliseconds since the epoch.
    qint64 julianDayOf(qint64 msecsSinceEpoch);

private:
    // From `from` (included) to `until` (excluded), in milliseconds since the epoch.
    struct Span
    {
        qint64 from;
        qint64 until;
        int offsetSeconds;
    };

    int offsetSecondsAt(qint64 msecsSinceEpoch);

    QTimeZone m_timeZone;
    // Disjoint, ordered by `from`.
    std::vector<Span> m_spans;
};
