// A gate for work on another thread: the work waits at pass() until the test opens the gate, and
// the test sees, without sleeping, that the work has arrived there.
#pragma once

#include <condition_variable>
#include <mutex>

namespace TestSupport {

class ThreadGate
{
public:
    ThreadGate() = default;
    ThreadGate(const ThreadGate &) = delete;
    ThreadGate &operator=(const ThreadGate &) = delete;
    // Opens, and waits for every waiter to leave: a failed test never leaves a thread stuck here.
    ~ThreadGate()
    {
        open();
        std::unique_lock lock(m_mutex);
        m_changed.wait(lock, [this] { return m_inside == 0; });
    }

    // Called by the work: returns once the gate is open.
    void pass()
    {
        std::unique_lock lock(m_mutex);
        ++m_arrived;
        ++m_inside;
        m_changed.wait(lock, [this] { return m_open; });
        --m_inside;
        m_changed.notify_all();
    }

    int arrived() const
    {
        const std::scoped_lock lock(m_mutex);
        return m_arrived;
    }

    void open()
    {
        {
            const std::scoped_lock lock(m_mutex);
            m_open = true;
        }
        m_changed.notify_all();
    }

private:
    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    int m_arrived = 0;
    int m_inside = 0;
    bool m_open = false;
};

} // namespace TestSupport
