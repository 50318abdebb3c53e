// The clock that what goes from a screen by itself keeps its time on: celebrations, banners and
// notices made from QML wait out their display time with its sleep. It is the real one unless a
// test installs a sleep on a clock it moves, so that nothing goes by itself while the test looks.
// Main thread only.
#pragma once

#include "Platform/Async.h"

namespace DisplayClock {

// The sleep a display time that starts now is waited out with.
Async::Sleep sleep();
// Tests; none restores Async::sleep. A display time already running keeps the sleep it began on.
void setSleep(Async::Sleep sleep);

} // namespace DisplayClock
