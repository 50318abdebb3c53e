/*
 * Compares the clock's reading with that of the last admitted page, which only an admission moves
 * forward.
 */
#include "ViewModels/App/ExternalPageLimit.h"

#include <utility>

ExternalPageLimit::ExternalPageLimit(std::shared_ptr<MonotonicClock> clock)
    : m_clock(std::move(clock))
{ }

bool ExternalPageLimit::admit()
{
    const std::chrono::nanoseconds now = m_clock->now();
    // The first page passes; after one admitted at 5.0 s, 5.9 s is refused and 6.0 s passes.
    if (m_lastAdmitted && now - *m_lastAdmitted < interval)
        return false;
    m_lastAdmitted = now;
    return true;
}
