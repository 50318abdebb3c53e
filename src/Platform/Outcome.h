// What a task came to: its value, or the failure it threw, kept whole so that whoever reads it can
// still tell a refusal from a stop and word it. For a caller that goes on past a failure (a load
// whose requests land one by one, a form that stays open with the cause on screen) without a
// catch of its own that could drop the cause.
#pragma once

#include <QCoroTask>

#include <exception>
#include <optional>
#include <type_traits>
#include <utility>
#include <variant>

namespace Async {

template<typename T> class Outcome
{
    using Stored = std::conditional_t<std::is_void_v<T>, std::monostate, T>;

public:
    static Outcome succeeded(Stored value) { return Outcome(std::move(value)); }
    // The failure must not be null: an outcome without a value always has a cause.
    static Outcome failed(std::exception_ptr failure) { return Outcome(std::move(failure)); }

    bool hasValue() const { return std::holds_alternative<Stored>(m_state); }
    explicit operator bool() const { return hasValue(); }

    // Only when hasValue(); std::bad_variant_access otherwise.
    const Stored &value() const { return std::get<Stored>(m_state); }
    Stored &value() { return std::get<Stored>(m_state); }
    const Stored &operator*() const { return value(); }
    Stored &operator*() { return value(); }
    const Stored *operator->() const { return &value(); }
    Stored *operator->() { return &value(); }
    Stored valueOr(Stored fallback) const & { return hasValue() ? value() : std::move(fallback); }
    // For a caller that chose to go on without the cause: a failure is simply no value.
    std::optional<Stored> valueOrNone() &&
    {
        if (!hasValue())
            return std::nullopt;
        return std::move(value());
    }

    // The cause when the task failed; null when it gave its value.
    std::exception_ptr failure() const
    {
        const auto *cause = std::get_if<std::exception_ptr>(&m_state);
        return cause ? *cause : nullptr;
    }

private:
    explicit Outcome(Stored value)
        : m_state(std::move(value))
    { }
    explicit Outcome(std::exception_ptr failure)
        : m_state(std::move(failure))
    { }

    std::variant<Stored, std::exception_ptr> m_state;
};

// Awaits the task (already running or not) and gives what it came to; it never throws, whatever
// the task threw, since the failure is the outcome's to carry. A cancellation is such a failure
// too: the caller tells its own stop by its token.
template<typename T> QCoro::Task<Outcome<T>> outcomeOf(QCoro::Task<T> task)
{
    try {
        if constexpr (std::is_void_v<T>) {
            co_await task;
            co_return Outcome<T>::succeeded({});
        } else {
            co_return Outcome<T>::succeeded(co_await task);
        }
    } catch (...) {
        // Nothing is lost: the cause travels on in the outcome.
        co_return Outcome<T>::failed(std::current_exception());
    }
}

} // namespace Async
