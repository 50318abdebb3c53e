// Drives the Qt event loop until a coroutine finishes: the tests' way to await without sleeping.
#pragma once

#include <QCoroTask>
#include <QEventLoop>
#include <QTimer>

#include <chrono>
#include <exception>
#include <optional>
#include <type_traits>

namespace TestSupport {

namespace Detail {

template<typename T> struct Outcome
{
    std::conditional_t<std::is_void_v<T>, bool, std::optional<T>> value {};
    std::exception_ptr error;
    bool finished = false;
};

template<typename T>
QCoro::Task<> collect(QCoro::Task<T> task, Outcome<T> *outcome, QEventLoop *loop)
{
    try {
        if constexpr (std::is_void_v<T>) {
            co_await task;
        } else {
            outcome->value.emplace(co_await task);
        }
    } catch (...) {
        outcome->error = std::current_exception();
    }
    outcome->finished = true;
    loop->quit();
}

} // namespace Detail

// Runs the event loop until the task finishes, then gives its value or rethrows its exception.
// A task that has not finished within the timeout is a hung test: it ends the run, because the
// suspended coroutine still refers to this frame.
template<typename T>
T runTask(QCoro::Task<T> task, std::chrono::milliseconds timeout = std::chrono::seconds(20))
{
    QEventLoop loop;
    Detail::Outcome<T> outcome;
    auto collector = Detail::collect(std::move(task), &outcome, &loop);
    if (!outcome.finished) {
        QTimer::singleShot(timeout, &loop, &QEventLoop::quit);
        loop.exec();
    }
    if (!outcome.finished)
        qFatal("runTask: the task did not finish within %lld ms", qlonglong(timeout.count()));
    if (outcome.error)
        std::rethrow_exception(outcome.error);
    if constexpr (!std::is_void_v<T>)
        return std::move(*outcome.value);
}

// Runs the event loop until the predicate holds. A short tick wakes the loop so that conditions
// set by other threads (the fake service's) are noticed without any event of their own.
template<typename Predicate>
bool runUntil(Predicate predicate, std::chrono::milliseconds timeout = std::chrono::seconds(20))
{
    QEventLoop loop;
    QTimer tick;
    tick.start(std::chrono::milliseconds(5));
    QTimer deadline;
    deadline.setSingleShot(true);
    bool expired = false;
    QObject::connect(&deadline, &QTimer::timeout, &loop, [&] { expired = true; });
    deadline.start(timeout);
    while (!predicate() && !expired)
        loop.processEvents(QEventLoop::WaitForMoreEvents);
    return predicate();
}

} // namespace TestSupport
