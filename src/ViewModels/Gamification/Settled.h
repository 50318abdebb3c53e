// Awaiting a fetch whose failure only means "nothing new": the game screens keep what they hold
// and tell no failure apart.
#pragma once

#include <QCoroTask>

#include <optional>

// What the fetch gave, or none when it failed in any way.
template<typename T> QCoro::Task<std::optional<T>> settled(QCoro::Task<T> fetch)
{
    try {
        co_return co_await fetch;
    } catch (...) {
        co_return std::nullopt;
    }
}
