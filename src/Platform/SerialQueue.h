// Work that must not overlap itself, run one at a time in the order it was asked for.
#pragma once

#include "Platform/SharedTask.h"

#include <QCoroTask>

#include <functional>

namespace Async {

// Unlike SingleFlight, which lets a caller join the flight in the air, every caller here gets a
// run of its own: it waits until every run asked for before it has finished, whatever their
// outcome, then starts its work, and gives that work's outcome. A later run therefore always
// sees what an earlier one left behind.
//
// Lives on one thread (the main thread for the application's stores). A run that is waiting its
// turn keeps waiting even when the queue is destroyed meanwhile.
class SerialQueue
{
public:
    SerialQueue() = default;
    SerialQueue(const SerialQueue &) = delete;
    SerialQueue &operator=(const SerialQueue &) = delete;

    // `work` is called when the run's turn comes, not before.
    QCoro::Task<> run(std::function<QCoro::Task<>()> work);

private:
    // The run asked for last, which the next one waits for.
    SharedTask<void> m_last;
};

} // namespace Async
