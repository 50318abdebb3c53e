// The DisplayClock on a clock that moves only when the test says so, while this stands: no
// celebration, banner or notice QML makes goes by itself mid-test on a slow machine, and a test
// of its time moves the clock past it.
#pragma once

#include "TestSupport/VirtualClock.h"
#include "ViewModels/Components/DisplayClock.h"

#include <chrono>

namespace TestSupport {

class DisplayTime
{
public:
    DisplayTime() { DisplayClock::setSleep(m_clock.sleep()); }
    // Its owner declares it before the view harness, so that what the views made goes first;
    // the clock then ends whatever still waits on it.
    ~DisplayTime() { DisplayClock::setSleep({}); }
    DisplayTime(const DisplayTime &) = delete;
    DisplayTime &operator=(const DisplayTime &) = delete;

    void advance(std::chrono::milliseconds duration) { m_clock.advance(duration); }

private:
    VirtualClock m_clock;
};

} // namespace TestSupport
