/*
 * Converts between UTC moments and the calendar days of one time zone, with std::chrono types
 * outside and Qt's zone rules inside. dayOf() goes from a moment to a day, momentOf() from a day
 * and a time to a moment, and both read m_zone.
 */
#include "DemoZone.h"

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QTime>

#include <utility>

namespace Fake {

namespace {

using namespace std::chrono;

// 1970-01-01, where the clock's days begin.
constexpr qint64 epochJulianDay = 2'440'588;

QDate dateOf(sys_days day)
{
    return QDate::fromJulianDay(day.time_since_epoch().count() + epochJulianDay);
}

} // namespace

DemoZone::DemoZone()
    : DemoZone(QTimeZone::utc())
{ }

DemoZone DemoZone::ofThisMachine()
{
    return DemoZone(QTimeZone::systemTimeZone());
}

DemoZone::DemoZone(QTimeZone zone)
    : m_zone(std::move(zone))
{ }

std::optional<DemoZone> DemoZone::named(std::string_view id)
{
    QTimeZone zone(QByteArray(id.data(), qsizetype(id.size())));
    if (!zone.isValid())
        return std::nullopt;
    return DemoZone(std::move(zone));
}

std::string DemoZone::id() const
{
    return m_zone.id().toStdString();
}

sys_days DemoZone::dayOf(sys_seconds moment) const
{
    const auto utc = QDateTime::fromSecsSinceEpoch(moment.time_since_epoch().count(), Qt::UTC);
    // Shifting before flooring gives the local day: 23:30 UTC at an offset of +10 hours is 09:30
    // on the next day. floor also takes moments before 1970 down to their own day.
    return floor<days>(moment + seconds(m_zone.offsetFromUtc(utc)));
}

sys_seconds DemoZone::momentOf(sys_days day, seconds timeOfDay) const
{
    const QDateTime local(dateOf(day),
                          QTime::fromMSecsSinceStartOfDay(int(timeOfDay.count() * 1000)), m_zone);
    return sys_seconds(seconds(local.toSecsSinceEpoch()));
}

} // namespace Fake
