// The main thread's passes of work: from waking up in its event loop to waiting again. The
// longest in wall time is what a person sees as a stall; the most CPU time in one counts its own
// work alone, whatever the scheduler did meanwhile.
//
// The plain event dispatcher (QT_NO_GLIB=1) says when it is about to wait; it says it is awake
// only as it starts a round, before its posted events, and then runs the timers and socket
// notifiers that ended the wait without saying so again. A frame drawn on the update request's
// timer, or a reply read from its socket, would then fall between two passes; so the first event
// delivered after a wait starts a pass too. GLib's says it is about to wait as each of its
// iterations begins, and an iteration's first event starts its pass.
//
// Main thread only, from the application's creation to its end: it watches the application's
// events, each of them, for as long as it lives.
#pragma once

#include <QElapsedTimer>
#include <QEvent>
#include <QObject>

#include <chrono>
#include <functional>

class MainThreadPasses final : public QObject
{
public:
    struct Pass
    {
        std::chrono::nanoseconds wall {};
        std::chrono::nanoseconds cpu {};
        // What the pass delivered first, when it delivered an event: its type and the class of
        // the object it went to (the window that draws a frame, the timer that ran out).
        QEvent::Type firstEvent = QEvent::None;
        const char *firstReceiver = nullptr;
    };
    using PassEnded = std::function<void(const Pass &pass)>;

    // Hands each pass to `passEnded`, if one is given, as it ends.
    explicit MainThreadPasses(PassEnded passEnded = {}, QObject *parent = nullptr);
    MainThreadPasses(const MainThreadPasses &) = delete;
    MainThreadPasses &operator=(const MainThreadPasses &) = delete;
    ~MainThreadPasses() override;

    // The pass under way ends here: the one that quits a loop never waits again inside it.
    void endPass();

    std::chrono::nanoseconds longest() const { return m_longest; }
    // The pass that ended the work: for a load, the one that took the history in.
    std::chrono::nanoseconds last() const { return m_last.wall; }
    std::chrono::nanoseconds busiest() const { return m_busiest; }

    // The CPU time the calling thread has run, to the nanosecond.
    static std::chrono::nanoseconds threadCpuTime();

protected:
    bool eventFilter(QObject *receiver, QEvent *event) override;

private:
    void startPass();

    const PassEnded m_passEnded;
    QMetaObject::Connection m_connections[2];
    QElapsedTimer m_wallClock;
    std::chrono::nanoseconds m_cpuAtWake {};
    bool m_awake = false;
    Pass m_last;
    std::chrono::nanoseconds m_longest {};
    std::chrono::nanoseconds m_busiest {};
};
