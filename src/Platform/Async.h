// Awaitables over the Qt event loop that QCoro lacks: cancellable sleeps and network replies,
// cancellation of any task's awaiter, and joins.
//
// The lifetime rule every coroutine follows: no coroutine may resume into a destroyed object.
// - A model bound to a screen owns a CancellationScope as its LAST member and passes the scope's
//   token to every awaitable here and every capability it calls. Destroying the model destroys
//   the scope first, which cancels: each of the model's awaiting coroutines resumes
//   synchronously, while every other member is still alive, and runs to its end because every
//   further awaitable fails at once on a cancelled token. Nothing resumes into the model
//   afterwards.
// - Every capability whose call ends in a request takes a token as its last parameter, defaulted
//   on the interface only (a default on an override would apply to some callers and not to
//   others). Cancelling it aborts the request, so the connection closes, and the call fails at
//   once as a request without an answer; whatever else the call waits on stops with it. The
//   caller tells that end from a failure by its token.
// - A task that is not token-aware is awaited through withCancellation().
// - Work that must outlive its screen keeps what it touches alive through shared ownership.
// - A lambda coroutine's captures live in the lambda object, not in the coroutine frame: never
//   call a capturing lambda coroutine as a temporary; name the lambda so it outlives the task.
// - GCC 12 may destroy a temporary that has a destructor twice when it stands inside a co_await
//   expression: start the task into a named variable (with its arguments), then co_await it.
#pragma once

#include "Platform/CancellationToken.h"
#include "Platform/Outcome.h"
#include "Platform/SharedTask.h"

#include <QCoroTask>
#include <QEventLoop>
#include <QNetworkReply>
#include <QPointer>

#include <chrono>
#include <exception>
#include <functional>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

namespace Async {

// Resumes after the duration, never before it, or throws Cancelled as soon as the token is
// cancelled.
QCoro::Task<> sleep(std::chrono::milliseconds duration, CancellationToken token = {});

// A wait for a duration that a type takes as a seam, Async::sleep unless it is handed another:
// tests hand it one on a clock they move, or one that ends on the event the wait stands for.
using Sleep = std::function<QCoro::Task<>(std::chrono::milliseconds, CancellationToken)>;

// Gives true after the duration, never before it, or false as soon as the token is cancelled,
// without throwing: for a wait that is called off far more often than it runs out (a watch kept
// over every request), where a cancellation thrown and rethrown each time costs more than the
// wait itself.
QCoro::Task<bool> waitOut(std::chrono::milliseconds duration, CancellationToken token = {});

// waitOut's seam: Async::waitOut unless a type is handed another (a Sleep, through quietly()).
using WaitOut = std::function<QCoro::Task<bool>(std::chrono::milliseconds, CancellationToken)>;

// The sleep as a WaitOut: false where it throws Cancelled.
WaitOut quietly(Sleep sleep);

// Resumes when the reply has finished. Cancelling the token aborts the reply, so the connection
// closes and the awaiting code sees a finished reply with QNetworkReply::OperationCanceledError
// and no HTTP status: a request without an answer. The reply stays owned by the caller; it must
// not be deleted (only deleteLater()) while this is awaited.
QCoro::Task<> finished(QNetworkReply *reply, CancellationToken token = {});

// Calls `then` once `waitOut` has waited out `duration`; a cancelled token ends the wait and `then`
// is never called, so an owner that cancels the token as it goes is never called back.
QCoro::Task<> afterWaitingOut(std::chrono::milliseconds duration, WaitOut waitOut,
                              CancellationToken token, std::function<void()> then);

// Aborts the reply when `waitOut` has waited out `deadline` while the reply still runs, calling
// `beforeAbort` first, since the abort finishes the reply at once; a cancelled token ends the wait
// and leaves the reply alone. Whoever ends the reply first cancels the token.
QCoro::Task<> abortWhenOverdue(QPointer<QNetworkReply> reply, std::chrono::milliseconds deadline,
                               WaitOut waitOut, CancellationToken token,
                               std::function<void()> beforeAbort = {});

// Awaits a task that knows nothing of cancellation: a cancelled token makes the awaiting
// coroutine resume at once with Cancelled, while the task itself runs on and its outcome is
// dropped.
template<typename T> QCoro::Task<T> withCancellation(QCoro::Task<T> task, CancellationToken token)
{
    const SharedTask<T> shared(std::move(task));
    if constexpr (std::is_void_v<T>)
        co_await shared.wait(std::move(token));
    else
        co_return co_await shared.wait(std::move(token));
}

// Awaits every task (they all run already) and gives their values in order. When any failed,
// the first failure in order is rethrown, but only after all of them have finished, so no task
// is left running unobserved.
template<typename T>
QCoro::Task<std::conditional_t<std::is_void_v<T>, void, std::vector<T>>>
whenAll(std::vector<QCoro::Task<T>> tasks)
{
    [[maybe_unused]] std::vector<Detail::StoredValue<T>> values;
    std::exception_ptr firstError;
    for (auto &task : tasks) {
        try {
            if constexpr (std::is_void_v<T>)
                co_await task;
            else
                values.push_back(co_await task);
        } catch (...) {
            if (!firstError)
                firstError = std::current_exception();
        }
    }
    if (firstError)
        std::rethrow_exception(firstError);
    if constexpr (!std::is_void_v<T>)
        co_return values;
}

// Runs a nested event loop until the task has finished, then gives its value or rethrows its
// failure: for a process's own start, where no coroutine awaits. QCoro's waitFor never returns
// from a task that fails.
template<typename T> T waitFor(QCoro::Task<T> task)
{
    QEventLoop loop;
    std::optional<Outcome<T>> outcome;
    auto collecting = [](QCoro::Task<T> waited, std::optional<Outcome<T>> *into,
                         QEventLoop *finished) -> QCoro::Task<> {
        auto reading = outcomeOf(std::move(waited));
        into->emplace(co_await reading);
        finished->quit();
    }(std::move(task), &outcome, &loop);
    if (!outcome)
        loop.exec();
    if (const std::exception_ptr failure = outcome->failure())
        std::rethrow_exception(failure);
    if constexpr (!std::is_void_v<T>)
        return std::move(**outcome);
}

} // namespace Async
