// Where the fake service reads the time: a clock, and the zone the user lives in until the
// application reports hers. Whoever makes the service gives it: a test names a moment and a zone,
// so that what it reads is the same on any machine and any day; the standalone fake shares the
// machine's clock and zone with the application beside it.
#pragma once

#include "DemoZone.h"

#include <chrono>
#include <functional>
#include <string_view>

namespace Fake {

struct DemoTime
{
    using Clock = std::function<std::chrono::sys_seconds()>;
    using SteadyClock = std::function<std::chrono::steady_clock::time_point()>;

    // The system's clock and the machine's zone (TZ honoured).
    static DemoTime ofThisMachine();
    // A clock stopped at `moment`, the user in `zone`. Throws std::invalid_argument for a zone
    // the zone database does not know.
    static DemoTime stoppedAt(std::chrono::sys_seconds moment, std::string_view zone);
    // A clock that reads `moment` now and runs on as `steady` does, the user in `zone`: a run
    // started at a chosen moment lives through the minutes after it without touching the
    // machine's clock.
    static DemoTime runningOnFrom(std::chrono::sys_seconds moment, DemoZone zone,
                                  const SteadyClock &steady = std::chrono::steady_clock::now);

    Clock clock;
    DemoZone zone;
};

} // namespace Fake
