/*
 * Pairs a zone with a clock held as a closure: the system clock, a fixed moment, or a moment
 * advanced by a steady clock.
 */
#include "DemoTime.h"

#include <stdexcept>
#include <string>
#include <utility>

namespace Fake {

using namespace std::chrono;

DemoTime DemoTime::ofThisMachine()
{
    return {[] { return floor<seconds>(system_clock::now()); }, DemoZone::ofThisMachine()};
}

DemoTime DemoTime::stoppedAt(sys_seconds moment, std::string_view zone)
{
    const auto named = DemoZone::named(zone);
    if (!named)
        throw std::invalid_argument("no time zone is named \"" + std::string(zone) + "\"");
    return {[moment] { return moment; }, *named};
}

DemoTime DemoTime::runningOnFrom(sys_seconds moment, DemoZone zone, const SteadyClock &steady)
{
    return {[moment, steady, started = steady()] {
                // The start is read once, at creation, and elapsed time is floored: 1.9 s later
                // the clock reads one second on.
                return moment + floor<seconds>(steady() - started);
            },
            std::move(zone)};
}

} // namespace Fake
