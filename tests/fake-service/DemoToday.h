// The user's today as the service keeps it: the day, as its clock reads now, of the zone the
// application reported (the machine's own zone until it has), so that a service left running
// over midnight serves the new day; or a day fixed for the service's life. Safe to use from any
// thread.
#pragma once

#include "DemoZone.h"

#include <chrono>
#include <functional>
#include <mutex>
#include <optional>

namespace Fake {

class DemoToday
{
public:
    using Clock = std::function<std::chrono::sys_seconds()>;

    // The system's clock unless `clock` is given.
    explicit DemoToday(std::optional<std::chrono::sys_days> fixed = std::nullopt, Clock clock = {});

    std::chrono::sys_seconds now() const;
    std::chrono::sys_days day() const;
    DemoZone zone() const;
    // The zone the application reports for the user's device.
    void reportZone(const DemoZone &zone);

private:
    const std::optional<std::chrono::sys_days> m_fixed;
    const Clock m_clock;
    mutable std::mutex m_mutex;
    DemoZone m_zone;
};

} // namespace Fake
