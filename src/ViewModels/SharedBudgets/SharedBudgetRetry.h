// The one retry every shared-budget change gets: a request refused because something else is
// updating the budget (a 409 the service marks retryable) is sent once more after a pause, and
// that second outcome is final. Loads, invitation lookups and joins do not come here.
#pragma once

#include "Networking/CodedRefusal.h"
#include "Platform/Async.h"
#include "Platform/CancellationToken.h"

#include <QCoroTask>

#include <chrono>
#include <functional>

// Ends early with Async::Cancelled when the token is cancelled.
using SharedBudgetWait = Async::Sleep;

inline constexpr std::chrono::milliseconds sharedBudgetBusyPause {600};

// `send` starts a new request each time it is called and is not itself a coroutine; it must own
// what it captures.
template<typename T>
QCoro::Task<T> sendRetryingWhenBusy(std::function<QCoro::Task<T>()> send, SharedBudgetWait wait,
                                    std::chrono::milliseconds pause, Async::CancellationToken token)
{
    try {
        auto sending = send();
        co_return co_await sending;
    } catch (const CodedRefusal &refusal) {
        if (!refusal.isRetryableConflict())
            throw;
    }
    auto pausing = wait(pause, token);
    co_await pausing;
    auto sendingAgain = send();
    co_return co_await sendingAgain;
}
