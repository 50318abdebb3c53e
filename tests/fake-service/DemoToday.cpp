#include "DemoToday.h"

namespace Fake {

DemoToday::DemoToday(std::optional<std::chrono::sys_days> fixed)
    : m_fixed(fixed)
{ }

std::chrono::sys_days DemoToday::day() const
{
    return m_fixed.value_or(zone().today());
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
