// A clock that stands still until the test moves it. A sleep ends when advance() reaches its end
// (sleeps due together end in the order they began); a cancelled token ends it at once with
// Async::Cancelled, as the real sleep does.
#pragma once

#include "Platform/CancellationToken.h"
#include "TestSupport/Gate.h"
#include "ViewModels/BankConnect/BankConnectViewModel.h"

#include <QCoroTask>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

class ManualClock
{
public:
    ManualClock() = default;
    ManualClock(const ManualClock &) = delete;
    ManualClock &operator=(const ManualClock &) = delete;

    // The clock must outlive whatever it is given to.
    BankConnectClock clock()
    {
        return {[this] { return m_now; },
                [this](std::chrono::milliseconds duration, Async::CancellationToken token) {
                    return sleep(duration, std::move(token));
                }};
    }

    // The sleeps still running.
    int sleepers() const { return int(m_sleepers.size()); }

    // Moves time on; each sleep that ends on the way resumes with the clock at its end.
    void advance(std::chrono::milliseconds by)
    {
        const auto target = m_now + by;
        for (;;) {
            const auto next = std::ranges::min_element(
                    m_sleepers, {}, [](const auto &sleeper) { return sleeper->due; });
            if (next == m_sleepers.end() || (*next)->due > target)
                break;
            const auto sleeper = *next;
            m_sleepers.erase(next);
            m_now = sleeper->due;
            sleeper->gate.open();
        }
        m_now = target;
    }

private:
    struct Sleeper
    {
        std::chrono::steady_clock::time_point due;
        TestSupport::Gate gate;
        bool cancelled = false;
    };

    QCoro::Task<> sleep(std::chrono::milliseconds duration, Async::CancellationToken token)
    {
        token.throwIfCancelled();
        const auto sleeper = std::make_shared<Sleeper>();
        sleeper->due = m_now + duration;
        m_sleepers.push_back(sleeper);
        const auto registration = token.onCancel([sleeper] {
            sleeper->cancelled = true;
            sleeper->gate.open();
        });
        co_await sleeper->gate;
        std::erase(m_sleepers, sleeper);
        if (sleeper->cancelled)
            throw Async::Cancelled();
    }

    std::chrono::steady_clock::time_point m_now;
    std::vector<std::shared_ptr<Sleeper>> m_sleepers;
};
