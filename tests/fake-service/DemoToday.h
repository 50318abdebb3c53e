// The user's today as the service keeps it: the day, as its clock reads now, of the zone the
// application reported (the one the service was made with until it has), so that a service left
// running over midnight serves the new day. Safe to use from any thread.
#pragma once

#include "DemoTime.h"
#include "DemoZone.h"

#include <chrono>
#include <mutex>

namespace Fake {

class DemoToday
{
public:
    explicit DemoToday(DemoTime time);

    std::chrono::sys_seconds now() const;
    std::chrono::sys_days day() const;
    DemoZone zone() const;
    // The zone the application reports for the user's device.
    void reportZone(const DemoZone &zone);

private:
    const DemoTime::Clock m_clock;
    mutable std::mutex m_mutex;
    DemoZone m_zone;
};

} // namespace Fake
