// Tag writes meet a conflict while another change to the same transactions runs on the service;
// such a write is sent once more after a short pause, and the second outcome is final.
#pragma once

#include "Networking/CodedRefusal.h"
#include "Platform/Async.h"
#include "Platform/CancellationToken.h"

#include <QCoroTask>

#include <chrono>
#include <functional>

using TagWait = Async::Sleep;

inline constexpr std::chrono::milliseconds tagRetryPause {600};

// `send` makes a new request each time it is called. A cancelled pause fails with its
// cancellation; any failure but a retryable conflict is final at once.
template<typename T>
QCoro::Task<T> sendRetryingOnce(std::function<QCoro::Task<T>()> send, TagWait wait,
                                Async::CancellationToken token)
{
    try {
        co_return co_await send();
    } catch (const CodedRefusal &refusal) {
        if (!refusal.isRetryableConflict())
            throw;
    }
    co_await wait(tagRetryPause, token);
    co_return co_await send();
}
