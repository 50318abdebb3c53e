/*
 * Holds one replaceable sleep for the whole process, created on first use and handed out by value.
 */
#include "ViewModels/Components/DisplayClock.h"

namespace {

Async::Sleep &installed()
{
    static Async::Sleep sleep = Async::sleep;
    return sleep;
}

} // namespace

Async::Sleep DisplayClock::sleep()
{
    return installed();
}

void DisplayClock::setSleep(Async::Sleep sleep)
{
    installed() = sleep ? std::move(sleep) : Async::Sleep(Async::sleep);
}
