#include "Platform/SerialQueue.h"

#include "Platform/Outcome.h"

#include <utility>

namespace Async {

namespace {

QCoro::Task<> afterPrevious(SharedTask<void> previous, std::function<QCoro::Task<>()> work)
{
    if (previous.isValid()) {
        // An earlier run's failure belongs to its own caller, who awaits it too.
        auto waiting = outcomeOf(previous.wait());
        co_await waiting;
    }
    auto running = work();
    co_await running;
}

} // namespace

QCoro::Task<> SerialQueue::run(std::function<QCoro::Task<>()> work)
{
    const SharedTask<void> mine(afterPrevious(m_last, std::move(work)));
    m_last = mine;
    auto waiting = mine.wait();
    co_await waiting;
}

} // namespace Async
