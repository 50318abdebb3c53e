// One moment, stopped, in one zone, for the fake service and the application alike: the service
// draws its demo world up to it in that zone, the process's local time is that zone's, and the
// screens' today (DayClock) is the moment's day there, so what a screen calls this month is the
// month the service drew, and nothing comes or goes while a test reads the screens. The
// application's clock and the process's zone are put back when it goes; the service takes
// serviceTime() as its own.
#pragma once

#include "DemoTime.h"
#include "TestSupport/OrdinaryTime.h"
#include "TestSupport/ScopedShared.h"
#include "TestSupport/ScopedTimeZone.h"
#include "ViewModels/Components/DayClock.h"

#include <QDateTime>

#include <chrono>
#include <memory>

namespace TestSupport {

inline QDateTime momentAsDateTime(std::chrono::sys_seconds moment)
{
    return QDateTime::fromSecsSinceEpoch(moment.time_since_epoch().count());
}

// The local day of a moment, in the process's zone.
inline QDate dayOf(std::chrono::sys_seconds moment)
{
    return momentAsDateTime(moment).date();
}

class StoppedClock
{
public:
    // `zone` is an IANA id.
    explicit StoppedClock(std::chrono::sys_seconds moment, const char *zone = "UTC")
        : m_zone(zone)
        , m_serviceTime(Fake::DemoTime::stoppedAt(moment, zone))
        , m_moment(moment)
        // By value: a screen may hold the clock a moment longer than the test does.
        , m_dayClock(std::make_shared<DayClock>([moment] { return momentAsDateTime(moment); }))
    { }

    std::chrono::sys_seconds moment() const { return m_moment; }
    QDateTime now() const { return momentAsDateTime(m_moment); }
    // The local day of the moment: the screens' today.
    QDate today() const { return dayOf(m_moment); }
    Fake::DemoTime serviceTime() const { return m_serviceTime; }

private:
    const ScopedTimeZone m_zone;
    const Fake::DemoTime m_serviceTime;
    const std::chrono::sys_seconds m_moment;
    ScopedShared<DayClock> m_dayClock;
};

} // namespace TestSupport
