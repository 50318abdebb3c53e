// A monotonic clock that moves only when the test says so.
#pragma once

#include "Platform/MonotonicClock.h"

#include <chrono>

namespace TestSupport {

class FakeMonotonicClock final : public MonotonicClock
{
public:
    std::chrono::nanoseconds now() const override { return m_now; }
    void advance(std::chrono::nanoseconds duration) { m_now += duration; }

private:
    // Far from zero, as a real boot-time reading is.
    std::chrono::nanoseconds m_now = std::chrono::hours(30);
};

} // namespace TestSupport
