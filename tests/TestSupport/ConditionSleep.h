// A sleep for a seam (Async::Sleep) that ends on a condition rather than on time. A type waits out
// a duration that stands for an event (no answer came in time); the test
// makes that event the end of the wait, so the outcome follows what happened, not how fast the
// machine runs.
#pragma once

#include "Platform/Async.h"
#include "Platform/CancellationToken.h"

#include <QCoroTask>

#include <chrono>

namespace TestSupport {

// Resumes once the predicate holds, looking again on the short tick runUntil uses, so that a
// condition another thread sets is noticed; throws Async::Cancelled as soon as the token is
// cancelled, as Async::sleep does.
template<typename Predicate>
QCoro::Task<> untilTrue(Predicate predicate, Async::CancellationToken token)
{
    while (!predicate()) {
        auto tick = Async::sleep(std::chrono::milliseconds(5), token);
        co_await tick;
    }
}

} // namespace TestSupport
