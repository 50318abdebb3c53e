// What a person sees of the main thread while asynchronous work runs: the longest it stayed away
// from its event loop (a stall: a frame takes 16 ms at 60 Hz), and the longest of that it spent
// working itself.
#pragma once

#include <QElapsedTimer>
#include <QTimer>

#include <algorithm>
#include <chrono>

#include <time.h>

namespace Bench {

// The main thread's own CPU time: unlike the wall clock, it does not run on while the scheduler
// gives the core to other threads, as it does on a busy machine.
inline std::chrono::nanoseconds mainThreadCpuTime()
{
    timespec now {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec);
}

inline double milliseconds(std::chrono::nanoseconds duration)
{
    return std::chrono::duration<double, std::milli>(duration).count();
}

// A zero-interval timer fires on every pass of the event loop, so the longest time between two
// of its firings is the longest the loop was kept from running: by its own work, or by a
// scheduler that gave the core away. The CPU time the main thread spent in its busiest pass
// counts its own work alone.
class EventLoopGapProbe
{
public:
    EventLoopGapProbe()
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            const auto cpuTime = mainThreadCpuTime();
            m_longestGap
                    = std::max(m_longestGap, std::chrono::nanoseconds(m_wallClock.nsecsElapsed()));
            m_busiestPass = std::max(m_busiestPass, cpuTime - m_lastCpuTime);
            m_wallClock.start();
            m_lastCpuTime = cpuTime;
        });
        m_wallClock.start();
        m_lastCpuTime = mainThreadCpuTime();
        m_timer.start(0);
    }

    std::chrono::nanoseconds longestGap() const { return m_longestGap; }
    std::chrono::nanoseconds busiestPass() const { return m_busiestPass; }

private:
    QTimer m_timer;
    QElapsedTimer m_wallClock;
    std::chrono::nanoseconds m_lastCpuTime {};
    std::chrono::nanoseconds m_longestGap {};
    std::chrono::nanoseconds m_busiestPass {};
};

} // namespace Bench
