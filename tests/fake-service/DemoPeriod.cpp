#include "DemoPeriod.h"

namespace Fake {

using namespace std::chrono;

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

} // namespace Fake
