#include "DemoPeriod.h"

namespace Fake {

using namespace std::chrono;

std::optional<DemoPeriod> demoPeriodNamed(std::string_view key)
{
    if (key == "weekly")
        return DemoPeriod::weekly;
    if (key == "fortnightly")
        return DemoPeriod::fortnightly;
    if (key == "monthly")
        return DemoPeriod::monthly;
    return std::nullopt;
}

std::string periodKey(DemoPeriod period)
{
    switch (period) {
    case DemoPeriod::weekly:
        return "weekly";
    case DemoPeriod::fortnightly:
        return "fortnightly";
    case DemoPeriod::monthly:
        break;
    }
    return "monthly";
}

sys_days lastDayOf(DemoPeriod period, sys_days start)
{
    switch (period) {
    case DemoPeriod::weekly:
        return start + days(6);
    case DemoPeriod::fortnightly:
        return start + days(13);
    case DemoPeriod::monthly:
        break;
    }
    return sys_days(year_month_day(start) + months(1)) - days(1);
}

sys_days budgetPeriodStart(DemoPeriod period, sys_days day)
{
    const auto monday = day - (weekday(day) - Monday);
    switch (period) {
    case DemoPeriod::weekly:
        return monday;
    case DemoPeriod::fortnightly: {
        constexpr sys_days firstMonday = sys_days(1970y / January / 5);
        return ((monday - firstMonday).count() / 7) % 2 == 0 ? monday : monday - days(7);
    }
    case DemoPeriod::monthly:
        break;
    }
    const year_month_day date(day);
    return sys_days(date.year() / date.month() / 1);
}

} // namespace Fake
