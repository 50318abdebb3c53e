// A hand-operated awaitable: coroutines that await the gate stay suspended until the test
// opens it, so tests decide exactly when work finishes.
#pragma once

#include <QCoroTask>

#include <coroutine>
#include <vector>

namespace TestSupport {

class Gate
{
public:
    bool isOpen() const { return m_open; }
    int waiting() const { return int(m_waiting.size()); }

    // Resumes every waiter, in the order they arrived.
    void open()
    {
        m_open = true;
        const auto waiting = std::exchange(m_waiting, {});
        for (const auto handle : waiting)
            handle.resume();
    }

    auto operator co_await()
    {
        struct Awaiter
        {
            Gate *gate;
            bool await_ready() const noexcept { return gate->m_open; }
            void await_suspend(std::coroutine_handle<> handle)
            {
                gate->m_waiting.push_back(handle);
            }
            void await_resume() const noexcept { }
        };
        return Awaiter {this};
    }

private:
    bool m_open = false;
    std::vector<std::coroutine_handle<>> m_waiting;
};

// The gate as a task, for whatever awaits one.
inline QCoro::Task<> passGate(Gate &gate)
{
    co_await gate;
}

} // namespace TestSupport
