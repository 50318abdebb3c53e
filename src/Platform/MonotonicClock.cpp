#include "Platform/MonotonicClock.h"

#include <time.h>

namespace {

class BootTimeClock final : public MonotonicClock
{
public:
    std::chrono::nanoseconds now() const override
    {
        // CLOCK_MONOTONIC stops while suspended, so an absence spent asleep would not count.
        timespec time {};
        clock_gettime(CLOCK_BOOTTIME, &time);
        return std::chrono::seconds(time.tv_sec) + std::chrono::nanoseconds(time.tv_nsec);
    }
};

} // namespace

std::shared_ptr<MonotonicClock> MonotonicClock::bootTime()
{
    static const auto clock = std::make_shared<BootTimeClock>();
    return clock;
}
