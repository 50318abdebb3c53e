// Keeps a reload from overlapping itself. While one run is in progress, any number of further
// requests collapse into exactly one more run after it, so a screen that asks again and again
// never has more than one reload in flight, and never misses the last change it asked about.
//
// Main thread only. The owner keeps the gate alive for as long as a run is in progress.
#pragma once

#include <QCoroTask>

#include <functional>

class CoalescedReload
{
public:
    using Action = std::function<QCoro::Task<>()>;

    bool isRunning() const { return m_isRunning; }
    // A request arrived during the current run, so the action runs once more after it.
    bool isQueued() const { return m_isQueued; }

    // Runs the action under the gate. A request during a run returns at once; the request that
    // started the run returns after it and after every run queued behind it. The action handles
    // its own failures; should one escape, the gate opens again, the queued run is dropped and
    // the failure reaches the request that started the run.
    QCoro::Task<> run(Action action);

private:
    bool m_isRunning = false;
    bool m_isQueued = false;
};
