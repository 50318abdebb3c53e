#include "DemoToday.h"

#include <utility>

namespace Fake {

using namespace std::chrono;

DemoToday::DemoToday(DemoTime time)
    : m_clock(std::move(time.clock))
    , m_zone(std::move(time.zone))
{ }

sys_seconds DemoToday::now() const
{
    return m_clock();
}

sys_days DemoToday::day() const
{
    return zone().dayOf(now());
}

DemoZone DemoToday::zone() const
{
    const std::lock_guard lock(m_mutex);
    return m_zone;
}

void DemoToday::reportZone(const DemoZone &zone)
{
    const std::lock_guard lock(m_mutex);
    m_zone = zone;
}

} // namespace Fake
