// One outcome that any number of callers await: the result of work that must run once however
// many callers want it (session recovery, coalesced loads).
#pragma once

#include "Platform/CancellationToken.h"

#include <QCoroTask>

#include <coroutine>
#include <exception>
#include <functional>
#include <list>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <variant>

namespace Async {

namespace Detail {

template<typename T> using StoredValue = std::conditional_t<std::is_void_v<T>, std::monostate, T>;

struct SharedWaiterBase
{
    std::coroutine_handle<> handle;
    bool cancelled = false;
};

template<typename T> struct SharedState
{
    std::optional<StoredValue<T>> value;
    std::exception_ptr error;
    bool finished = false;
    std::list<SharedWaiterBase *> waiters;
    std::function<void()> afterFinish;

    void finish()
    {
        finished = true;
        // Waiters resume in the order they arrived; each one is taken off the list before it
        // resumes, so a waiter that finishes or cancels others meanwhile is never resumed twice.
        while (!waiters.empty()) {
            auto *waiter = waiters.front();
            waiters.pop_front();
            waiter->handle.resume();
        }
        if (afterFinish)
            std::exchange(afterFinish, nullptr)();
    }
};

// One caller's wait, kept on the heap: GCC 12 may copy awaiters and their temporaries, so the
// awaiter itself is only a handle and callbacks refer to this entry, never to the awaiter.
template<typename T> struct WaitEntry : SharedWaiterBase
{
    WaitEntry(std::shared_ptr<SharedState<T>> sharedState, CancellationToken cancellation)
        : state(std::move(sharedState))
        , token(std::move(cancellation))
    { }
    WaitEntry(const WaitEntry &) = delete;
    WaitEntry &operator=(const WaitEntry &) = delete;
    ~WaitEntry() { state->waiters.remove(this); }

    std::shared_ptr<SharedState<T>> state;
    CancellationToken token;
    CancellationRegistration registration;
};

template<typename T> class SharedWaiter
{
public:
    SharedWaiter(std::shared_ptr<SharedState<T>> state, CancellationToken token)
        : m_entry(std::make_shared<WaitEntry<T>>(std::move(state), std::move(token)))
    { }

    bool await_ready() const noexcept
    {
        return m_entry->state->finished || m_entry->token.isCancelled();
    }

    void await_suspend(std::coroutine_handle<> awaiting)
    {
        auto *entry = m_entry.get();
        entry->handle = awaiting;
        entry->state->waiters.push_back(entry);
        entry->registration = entry->token.onCancel([entry] {
            entry->state->waiters.remove(entry);
            entry->cancelled = true;
            entry->handle.resume();
        });
    }

    void await_resume() const
    {
        m_entry->registration.reset();
        if (m_entry->cancelled || (!m_entry->state->finished && m_entry->token.isCancelled()))
            throw Cancelled();
    }

private:
    std::shared_ptr<WaitEntry<T>> m_entry;
};

template<typename T>
QCoro::Task<> relayInto(QCoro::Task<T> task, std::shared_ptr<SharedState<T>> state)
{
    try {
        if constexpr (std::is_void_v<T>) {
            co_await task;
            state->value.emplace();
        } else {
            state->value.emplace(co_await task);
        }
    } catch (...) {
        state->error = std::current_exception();
    }
    state->finish();
}

} // namespace Detail

// Shares the outcome of one running task. Waiting works before and after the task finished;
// every waiter gets a copy of the value or the same exception. A waiter whose token is
// cancelled stops waiting at once (with Cancelled) while the task goes on for the others.
template<typename T> class SharedTask
{
public:
    SharedTask() = default;

    // Starts relaying the task's outcome; afterFinish runs once every waiter has resumed.
    explicit SharedTask(QCoro::Task<T> task, std::function<void()> afterFinish = {})
        : m_state(std::make_shared<Detail::SharedState<T>>())
    {
        m_state->afterFinish = std::move(afterFinish);
        Detail::relayInto(std::move(task), m_state);
    }

    bool isValid() const { return m_state != nullptr; }
    bool isFinished() const { return m_state && m_state->finished; }

    QCoro::Task<T> wait(CancellationToken token = {}) const
    {
        // Copied before the first suspension: the SharedTask itself may be gone by the resume.
        const auto state = m_state;
        Detail::SharedWaiter<T> waiter(state, std::move(token));
        co_await waiter;
        if (state->error)
            std::rethrow_exception(state->error);
        if constexpr (!std::is_void_v<T>) {
            // QCoro moves from a returned lvalue: every waiter gets a copy of its own, and the
            // next waiter still finds the value.
            T value = *state->value;
            co_return value;
        }
    }

private:
    std::shared_ptr<Detail::SharedState<T>> m_state;
};

// Runs work at most once at a time: callers that arrive while a flight is in the air join it and
// get its outcome. The flight stays joinable until every waiter it had has resumed, so a caller
// that arrives while those resume still gets the finished outcome; the next caller after that
// starts a new flight.
template<typename T> class SingleFlight
{
public:
    SingleFlight() = default;
    SingleFlight(const SingleFlight &) = delete;
    SingleFlight &operator=(const SingleFlight &) = delete;

    bool isInFlight() const { return m_slot->flight.isValid(); }

    QCoro::Task<T> run(std::function<QCoro::Task<T>()> start, CancellationToken token = {})
    {
        auto flight = m_slot->flight;
        if (!flight.isValid()) {
            // The flight may outlive this object (its work keeps going for other waiters).
            std::weak_ptr<Slot> slot = m_slot;
            flight = SharedTask<T>(start(), [slot] {
                if (const auto alive = slot.lock())
                    alive->flight = {};
            });
            // Work that finished without suspending has nobody left to join it.
            if (!flight.isFinished())
                m_slot->flight = flight;
        }
        if constexpr (std::is_void_v<T>)
            co_await flight.wait(std::move(token));
        else
            co_return co_await flight.wait(std::move(token));
    }

private:
    struct Slot
    {
        SharedTask<T> flight;
    };
    std::shared_ptr<Slot> m_slot = std::make_shared<Slot>();
};

} // namespace Async
