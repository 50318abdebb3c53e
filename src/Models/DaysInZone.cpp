/*
 * Turns instants into calendar days by adding the zone's offset to the epoch milliseconds and
 * dividing by the length of a day. Offsets come from a sorted list of spans, searched first and
 * filled from the zone's transitions on a miss, so even a lookup may change the object.
 */
#include "Models/DaysInZone.h"

#include <algorithm>
#include <limits>

namespace {

constexpr qint64 msecsPerDay = 86'400'000;
constexpr qint64 julianDayOfEpoch = 2'440'588;

// Rounds down for a positive divisor, where C++ division cuts toward zero. One millisecond before
// the epoch, -1 / 86'400'000 gives 0; 0 is greater than -1, so the result is -1, the day before.
qint64 floorDivision(qint64 dividend, qint64 divisor)
{
    const qint64 quotient = dividend / divisor;
    return quotient * divisor > dividend ? quotient - 1 : quotient;
}

} // namespace

DaysInZone::DaysInZone(const QTimeZone &timeZone)
    : m_timeZone(timeZone)
{ }

QDate DaysInZone::dayOf(const QDateTime &moment)
{
    return QDate::fromJulianDay(julianDayOf(moment.toMSecsSinceEpoch()));
}

qint64 DaysInZone::julianDayOf(qint64 msecsSinceEpoch)
{
    const qint64 localMSecs = msecsSinceEpoch + qint64(offsetSecondsAt(msecsSinceEpoch)) * 1000;
    return julianDayOfEpoch + floorDivision(localMSecs, msecsPerDay);
}

int DaysInZone::offsetSecondsAt(qint64 msecsSinceEpoch)
{
    // The first span that starts after the instant. Only the span before it can hold the instant,
    // and a new span is inserted here to keep the order.
    const auto after
            = std::upper_bound(m_spans.cbegin(), m_spans.cend(), msecsSinceEpoch,
                               [](qint64 msecs, const Span &span) { return msecs < span.from; });
    if (after != m_spans.cbegin() && msecsSinceEpoch < std::prev(after)->until)
        return std::prev(after)->offsetSeconds;

    const QDateTime instant = QDateTime::fromMSecsSinceEpoch(msecsSinceEpoch, QTimeZone::utc());
    const int offset = m_timeZone.offsetFromUtc(instant);
    // A zone that cannot list its transitions is asked for every instant.
    if (!m_timeZone.hasTransitions())
        return offset;
    // previousTransition looks strictly before its argument, so the added millisecond lets it find
    // a transition at the instant itself.
    const QTimeZone::OffsetData previous = m_timeZone.previousTransition(instant.addMSecs(1));
    const QTimeZone::OffsetData next = m_timeZone.nextTransition(instant);
    // With no transition on one side, the span runs to the limit of qint64 there.
    const Span span {previous.atUtc.isValid() ? previous.atUtc.toMSecsSinceEpoch()
                                              : std::numeric_limits<qint64>::min(),
                     next.atUtc.isValid() ? next.atUtc.toMSecsSinceEpoch()
                                          : std::numeric_limits<qint64>::max(),
                     offset};
    // Kept only when the zone's answers agree on a span around the instant.
    if (span.from <= msecsSinceEpoch && msecsSinceEpoch < span.until
        && (!previous.atUtc.isValid() || previous.offsetFromUtc == offset)
        && (after == m_spans.cend() || span.until <= after->from)
        && (after == m_spans.cbegin() || std::prev(after)->until <= span.from)) {
        m_spans.insert(after, span);
    }
    return offset;
}
