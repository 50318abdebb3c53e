// The moment and zone of a test to which the day makes no difference: the fake service it talks to
// stands still on an ordinary afternoon in UTC, years from any machine's clock, so that what the
// demo worlds hold is the same on every machine and every day the test runs.
#pragma once

#include "DemoTime.h"

#include <chrono>

namespace TestSupport {

// A Friday afternoon late in a month: the running day, week, fortnight and month each hold the
// demo's purchases, and bills are still to come in the fortnight.
inline constexpr std::chrono::sys_seconds ordinaryAfternoon
        = std::chrono::sys_days {std::chrono::year(2031) / std::chrono::March / 21}
        + std::chrono::hours(15);

inline Fake::DemoTime ordinaryServiceTime()
{
    return Fake::DemoTime::stoppedAt(ordinaryAfternoon, "UTC");
}

} // namespace TestSupport
