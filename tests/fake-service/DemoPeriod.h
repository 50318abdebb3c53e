// The lengths of the budget periods the demo data knows, and where the budgets' periods begin.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace Fake {

enum class DemoPeriod { weekly, fortnightly, monthly };

// "weekly", "fortnightly" or "monthly"; none for any other text.
std::optional<DemoPeriod> demoPeriodNamed(std::string_view key);
std::string periodKey(DemoPeriod period);

// The last day of the period of that length that begins on `start`: a week, two weeks, or up to
// the day before the same day of the next month.
std::chrono::sys_days lastDayOf(DemoPeriod period, std::chrono::sys_days start);

// The first day of the budget period that holds `day`: weeks begin on Monday, fortnights on
// every second Monday (1970-01-05 began one), months on their first day.
std::chrono::sys_days budgetPeriodStart(DemoPeriod period, std::chrono::sys_days day);

} // namespace Fake
