// The display time of every celebration QML makes while it stands (the confetti overlay, the
// budget banners), on a clock that moves only when the test says so: no celebration goes by
// itself mid-test on a slow machine, and a test of its time moves the clock past it.
#pragma once

#include "TestSupport/VirtualClock.h"
#include "ViewModels/Components/ConfettiDismissal.h"

#include <chrono>

namespace TestSupport {

class CelebrationTime
{
public:
    CelebrationTime() { ConfettiDismissal::setSharedSleep(m_clock.sleep()); }
    // Its owner declares it before the view harness, so that the celebrations go first; the
    // clock then ends whatever still waits on it.
    ~CelebrationTime() { ConfettiDismissal::setSharedSleep({}); }
    CelebrationTime(const CelebrationTime &) = delete;
    CelebrationTime &operator=(const CelebrationTime &) = delete;

    void advance(std::chrono::milliseconds duration) { m_clock.advance(duration); }

private:
    VirtualClock m_clock;
};

} // namespace TestSupport
