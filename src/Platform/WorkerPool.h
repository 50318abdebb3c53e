// Work too long for the main thread runs on worker threads while the main thread goes on drawing;
// the coroutine that awaits it resumes on the main thread with the outcome. Two kinds of work, two
// pools of our own: computing (decoding a large answer) on a small one, and blocking calls (the
// keychain, a security key, D-Bus) on another, so that a computation never queues behind a wait,
// and neither holds up Qt's global pool, whose threads Qt's own drawing waits for.
#pragma once

#include "Platform/CancellationToken.h"
#include "Platform/MainThread.h"
#include "Platform/SharedTask.h"

#include <QCoroTask>

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

namespace Async {

// Waits for the work running or queued on workers and resumes, on the calling main thread, the
// coroutines it finished, until none is left: for the end of a process that must leave no
// coroutine suspended forever on a resumption it never delivered.
void finishWorkInFlight();

namespace Detail {

enum class WorkKind { computing, blocking };

// Starts the job on a thread of the kind's pool, which first gets the thread its signal stack.
void startOnWorker(WorkKind kind, std::function<void()> job);

// One run, shared by its awaiter and the worker thread (GCC 12 may copy an awaiter). The worker
// writes the outcome and then posts the resumption to the main thread; every other member is
// touched on the main thread only, and the outcome is read there only after that post. The work
// is held here too, so that a copied awaiter holds no copy of it: a copy would keep a second
// reference to what the work owns (a page of items, an answer's body), which the worker would
// then copy before changing it, and the main thread free after it.
template<typename T> struct WorkerRun
{
    WorkerRun(std::function<T()> job, CancellationToken cancellation)
        : work(std::move(job))
        , token(std::move(cancellation))
    { }
    WorkerRun(const WorkerRun &) = delete;
    WorkerRun &operator=(const WorkerRun &) = delete;

    // Resumes the awaiting coroutine once: with the outcome, or cancelled when the token came
    // first, in which case the outcome that arrives later is dropped.
    void resume(bool withOutcome)
    {
        if (!awaiting)
            return;
        delivered = withOutcome;
        registration.reset();
        std::exchange(awaiting, {}).resume();
    }

    // Taken by the worker when the run starts.
    std::function<T()> work;
    std::optional<StoredValue<T>> value;
    std::exception_ptr error;
    CancellationToken token;
    CancellationRegistration registration;
    std::coroutine_handle<> awaiting;
    bool delivered = false;
};

template<typename T> class WorkerAwaiter
{
public:
    WorkerAwaiter(WorkKind kind, std::function<T()> work, CancellationToken token)
        : m_kind(kind)
        , m_run(std::make_shared<WorkerRun<T>>(std::move(work), std::move(token)))
    { }

    bool await_ready() const noexcept { return m_run->token.isCancelled(); }

    void await_suspend(std::coroutine_handle<> awaiting)
    {
        auto *run = m_run.get();
        run->awaiting = awaiting;
        run->registration = run->token.onCancel([run] { run->resume(false); });
        // The worker hands its share of the run to the posted resumption, so the run and the
        // outcome in it always end on the main thread.
        startOnWorker(m_kind, [run = m_run, work = std::exchange(run->work, {})]() mutable {
            try {
                if constexpr (std::is_void_v<T>) {
                    work();
                    run->value.emplace();
                } else {
                    run->value.emplace(work());
                }
            } catch (...) {
                run->error = std::current_exception();
            }
            // Qt may destroy a posted functor on the posting thread, after the main thread ran it:
            // the run is taken out while it runs, so its last reference always ends there.
            postToMainThread([run = std::move(run)]() mutable {
                const auto delivering = std::move(run);
                delivering->resume(true);
            });
        });
    }

    T await_resume() const
    {
        if (!m_run->delivered)
            throw Cancelled();
        if (m_run->error)
            std::rethrow_exception(m_run->error);
        if constexpr (!std::is_void_v<T>)
            return std::move(*m_run->value);
    }

private:
    WorkKind m_kind;
    std::shared_ptr<WorkerRun<T>> m_run;
};

} // namespace Detail

namespace Detail {

template<typename Work>
QCoro::Task<std::invoke_result_t<Work &>> runAwaited(WorkKind kind, Work work,
                                                     CancellationToken token)
{
    using T = std::invoke_result_t<Work &>;
    WorkerAwaiter<T> awaiter(kind, std::move(work), std::move(token));
    if constexpr (std::is_void_v<T>)
        co_await awaiter;
    else
        co_return co_await awaiter;
}

} // namespace Detail

// Both run the work on a worker thread. The awaiting coroutine runs on the main thread of the
// application and resumes there with the work's value, or its exception rethrown. The work owns
// everything it reads and touches nothing that belongs to the main thread (QObjects, caches that
// are not thread-safe).
//
// A cancelled token makes the awaiting coroutine resume at once with Cancelled; work that has
// started runs on to its end and its outcome is dropped on the main thread. With a token that is
// already cancelled the work never starts.

// For computations.
template<typename Work>
QCoro::Task<std::invoke_result_t<Work &>> runOnWorker(Work work, CancellationToken token = {})
{
    return Detail::runAwaited(Detail::WorkKind::computing, std::move(work), std::move(token));
}

// runOnWorker's, except that work small enough to cost less than the trip to a worker and back
// (some 60 µs, bench/WorkerPoolBench.cpp) runs at once on the calling thread, and the coroutine
// then completes before it returns.
template<typename Work>
QCoro::Task<std::invoke_result_t<Work &>> runHereOrOnWorker(bool here, Work work,
                                                            CancellationToken token = {})
{
    if (here) {
        token.throwIfCancelled();
        co_return work();
    }
    auto working = runOnWorker(std::move(work), std::move(token));
    co_return co_await working;
}

// For calls that wait on something outside the process.
template<typename Work>
QCoro::Task<std::invoke_result_t<Work &>> runBlocking(Work work, CancellationToken token = {})
{
    return Detail::runAwaited(Detail::WorkKind::blocking, std::move(work), std::move(token));
}

} // namespace Async
