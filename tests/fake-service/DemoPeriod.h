// The lengths of the budget periods the demo data knows.
#pragma once

#include <chrono>

namespace Fake {

enum class DemoPeriod { weekly, fortnightly, monthly };

// The last day of the period of that length that begins on `start`: a week, two weeks, or up to
// the day before the same day of the next month.
std::chrono::sys_days lastDayOf(DemoPeriod period, std::chrono::sys_days start);

} // namespace Fake
