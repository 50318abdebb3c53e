#include "Platform/CoalescedReload.h"

QCoro::Task<> CoalescedReload::run(Action action)
{
    if (m_isRunning) {
        m_isQueued = true;
        co_return;
    }
    m_isRunning = true;
    try {
        // The action lives in this frame, so every task it makes may refer to its captures.
        do {
            m_isQueued = false;
            auto running = action();
            co_await running;
        } while (m_isQueued);
    } catch (...) {
        m_isRunning = false;
        m_isQueued = false;
        throw;
    }
    m_isRunning = false;
}
