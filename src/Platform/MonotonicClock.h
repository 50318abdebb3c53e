// A clock for measuring how long something took, also across suspend, that the user cannot move:
// setting the wall clock back must not shorten a measured absence.
#pragma once

#include <chrono>
#include <memory>

class MonotonicClock
{
public:
    virtual ~MonotonicClock() = default;

    // Time since a fixed point of this boot; never goes back, and advances while the computer
    // sleeps.
    virtual std::chrono::nanoseconds now() const = 0;

    // The kernel's boot-time clock (CLOCK_BOOTTIME).
    static std::shared_ptr<MonotonicClock> bootTime();
};
