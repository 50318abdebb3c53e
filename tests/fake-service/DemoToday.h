// The user's today as the service keeps it: the day, as its clock reads now, of the zone the
// application reported (the one the service was made with until it has), so that a service left
// running over midnight serves the new day; and the day the user's world began, which its past is
// told from once and for all. Safe to use from any thread.
#pragma once

#include "DemoTime.h"
#include "DemoZone.h"

#include <atomic>
#include <chrono>
#include <mutex>

namespace Fake {

class DemoToday
{
public:
    explicit DemoToday(DemoTime time);

    std::chrono::sys_seconds now() const;
    std::chrono::sys_days day() const;
    // The user's day of the earliest moment the clock has read: the year, the events, the badges
    // and every other day the world tells of its past are placed from it, so that they stay on
    // their days as the user lives on. A clock put back before it begins the world there.
    std::chrono::sys_days firstDay() const;
    DemoZone zone() const;
    // The zone the application reports for the user's device.
    void reportZone(const DemoZone &zone);

private:
    const DemoTime::Clock m_clock;
    mutable std::atomic<std::chrono::sys_seconds::rep> m_earliest;
    mutable std::mutex m_mutex;
    DemoZone m_zone;
};

} // namespace Fake
