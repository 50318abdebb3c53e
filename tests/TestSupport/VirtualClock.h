// Time that passes only when the test moves it: every sleep taken from the clock ends once the
// clock has moved past its end, or at once with Cancelled when its token is cancelled.
#pragma once

#include "Platform/Async.h"
#include "Platform/CancellationToken.h"
#include "TestSupport/Gate.h"

#include <QCoroTask>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace TestSupport {

class VirtualClock
{
public:
    using Sleep = Async::Sleep;

    VirtualClock() = default;
    VirtualClock(const VirtualClock &) = delete;
    VirtualClock &operator=(const VirtualClock &) = delete;
    // Sleeps still waiting end, so that nothing stays suspended on a clock that is gone.
    ~VirtualClock() { advance(std::chrono::hours(24 * 365)); }

    Sleep sleep()
    {
        return [this](std::chrono::milliseconds duration, Async::CancellationToken token) {
            return wait(duration, std::move(token));
        };
    }

    // Ends the sleeps whose time has come, earliest first.
    void advance(std::chrono::milliseconds duration)
    {
        m_now += duration;
        std::stable_sort(m_sleepers.begin(), m_sleepers.end(),
                         [](const Sleeper &a, const Sleeper &b) { return a.end < b.end; });
        while (!m_sleepers.empty() && m_sleepers.front().end <= m_now) {
            const auto gate = m_sleepers.front().gate;
            m_sleepers.erase(m_sleepers.begin());
            gate->open();
        }
    }

private:
    struct Sleeper
    {
        std::chrono::milliseconds end;
        std::shared_ptr<Gate> gate;
    };

    static QCoro::Task<> pass(std::shared_ptr<Gate> gate) { co_await *gate; }

    QCoro::Task<> wait(std::chrono::milliseconds duration, Async::CancellationToken token)
    {
        const auto gate = std::make_shared<Gate>();
        m_sleepers.push_back({m_now + duration, gate});
        auto passing = Async::withCancellation(pass(gate), std::move(token));
        co_await passing;
    }

    std::chrono::milliseconds m_now {0};
    std::vector<Sleeper> m_sleepers;
};

} // namespace TestSupport
