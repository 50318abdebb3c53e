/*
 * Turns clock readings into days of the user's zone, keeping the lowest reading in an atomic while
 * a mutex guards the zone.
 */
#include "DemoToday.h"

#include <utility>

namespace Fake {

using namespace std::chrono;

DemoToday::DemoToday(DemoTime time)
    : m_clock(std::move(time.clock))
    , m_earliest(m_clock().time_since_epoch().count())
    , m_zone(std::move(time.zone))
{ }

sys_seconds DemoToday::now() const
{
    const auto moment = m_clock();
    auto earliest = m_earliest.load();
    // A failed exchange reloads `earliest`, so the loop ends once this reading is stored or
    // another thread's is as low.
    while (moment.time_since_epoch().count() < earliest
           && !m_earliest.compare_exchange_weak(earliest, moment.time_since_epoch().count())) { }
    return moment;
}

sys_days DemoToday::day() const
{
    return zone().dayOf(now());
}

sys_days DemoToday::firstDay() const
{
    // Called for its effect: a clock put back lowers m_earliest before it is loaded.
    now();
    return zone().dayOf(sys_seconds(seconds(m_earliest.load())));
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
