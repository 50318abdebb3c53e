// Blocking work that a coroutine awaits without blocking its own thread: a library call that may
// take a while runs on a thread of the global pool while the event loop goes on.
#pragma once

#include <QCoroFuture>
#include <QCoroTask>
#include <QFuture>
#include <QPromise>
#include <QThreadPool>

#include <exception>
#include <memory>
#include <type_traits>
#include <utility>

namespace Async {

// Runs the work on a thread of the global pool and resumes the awaiting coroutine on its own
// thread with the work's result, or rethrows what the work threw. The work cannot be stopped:
// awaited through withCancellation(), it runs on to its end after the awaiter has gone, so
// whatever it touches must outlive it.
template<typename Work> QCoro::Task<std::invoke_result_t<Work &>> onWorkerThread(Work work)
{
    using Result = std::invoke_result_t<Work &>;
    const auto promise = std::make_shared<QPromise<Result>>();
    const QFuture<Result> future = promise->future();
    promise->start();
    QThreadPool::globalInstance()->start([promise, work = std::move(work)]() mutable {
        try {
            if constexpr (std::is_void_v<Result>)
                work();
            else
                promise->addResult(work());
        } catch (...) {
            promise->setException(std::current_exception());
        }
        promise->finish();
    });
    if constexpr (std::is_void_v<Result>)
        co_await future;
    else
        co_return co_await future;
}

} // namespace Async
