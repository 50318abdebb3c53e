/*
 * Times the work between two waits of the event loop. Both the dispatcher's awake signal and each
 * filtered event call startPass(), but m_awake lets only the first call after a wait count;
 * endPass() then takes the times, updates the maxima and reports the pass.
 */
#include "Platform/MainThreadPasses.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>

#include <time.h>

#include <algorithm>
#include <utility>

MainThreadPasses::MainThreadPasses(PassEnded passEnded, QObject *parent)
    : QObject(parent)
    , m_passEnded(std::move(passEnded))
{
    // This is the dispatcher of the calling thread, so the object has to be built on the main
    // thread.
    QAbstractEventDispatcher *dispatcher = QAbstractEventDispatcher::instance();
    m_connections[0] = connect(dispatcher, &QAbstractEventDispatcher::awake, this,
                               &MainThreadPasses::startPass);
    m_connections[1] = connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, this,
                               &MainThreadPasses::endPass);
    QCoreApplication::instance()->installEventFilter(this);
}

MainThreadPasses::~MainThreadPasses()
{
    QCoreApplication::instance()->removeEventFilter(this);
    for (const QMetaObject::Connection &connection : m_connections)
        disconnect(connection);
}

std::chrono::nanoseconds MainThreadPasses::threadCpuTime()
{
    timespec now {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec);
}

bool MainThreadPasses::eventFilter(QObject *receiver, QEvent *event)
{
    // Must come first: starting a pass clears m_last, and with it the first event recorded below.
    startPass();
    if (m_last.firstEvent == QEvent::None) {
        m_last.firstEvent = event->type();
        m_last.firstReceiver = receiver->metaObject()->className();
    }
    return false;
}

void MainThreadPasses::startPass()
{
    if (m_awake)
        return;
    m_awake = true;
    // Until this pass ends, last() reads zero.
    m_last = {};
    m_wallClock.start();
    m_cpuAtWake = threadCpuTime();
}

void MainThreadPasses::endPass()
{
    if (!m_awake)
        return;
    m_awake = false;
    m_last.wall = std::chrono::nanoseconds(m_wallClock.nsecsElapsed());
    // A pass that computes for 5 ms and is off the processor for 20 ms has 25 ms wall time but 5
    // ms CPU time.
    m_last.cpu = threadCpuTime() - m_cpuAtWake;
    m_longest = std::max(m_longest, m_last.wall);
    m_busiest = std::max(m_busiest, m_last.cpu);
    // Called last, so the callback already sees the updated maxima.
    if (m_passEnded)
        m_passEnded(m_last);
}
