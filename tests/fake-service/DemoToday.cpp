#include "DemoToday.h"

#include <utility>

namespace Fake {

using namespace std::chrono;

DemoToday::DemoToday(std::optional<sys_days> fixed, Clock clock)
    : m_fixed(fixed)
    , m_clock(clock ? std::move(clock) : [] { return floor<seconds>(system_clock::now()); })
{ }

sys_seconds DemoToday::now() const
{
    return m_clock();
}

sys_days DemoToday::day() const
{
    return m_fixed.value_or(zone().dayOf(now()));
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
