#include "Platform/WorkerPool.h"

#include "Platform/SignalStack.h"

#include <QCoreApplication>
#include <QThread>
#include <QThreadPool>

#include <algorithm>

namespace Async {

namespace {

// Both pools are drained while the application still takes the resumptions that finished work
// posts to it; once it is gone, nothing could resume on the main thread.
class WorkerPool : public QThreadPool
{
public:
    static WorkerPool &of(Detail::WorkKind kind)
    {
        // Computing: a thread per core the main thread leaves, and a few at most.
        static WorkerPool computing(std::clamp(QThread::idealThreadCount() - 1, 1, 4),
                                    [] { of(Detail::WorkKind::computing).waitForDone(); });
        // Waiting costs no core, so a wait never queues behind another one until there are many.
        // Never Qt's global pool: Qt's own drawing waits for threads of that one (the raster
        // engine fills in it), and a keyring slow to answer would hold up the first frame.
        static WorkerPool blocking(maximumWaits,
                                   [] { of(Detail::WorkKind::blocking).waitForDone(); });
        return kind == Detail::WorkKind::computing ? computing : blocking;
    }

private:
    static constexpr int maximumWaits = 8;

    WorkerPool(int maximumThreads, QtCleanUpFunction drain)
    {
        setMaxThreadCount(maximumThreads);
        qAddPostRoutine(drain);
    }
};

} // namespace

void finishWorkInFlight()
{
    Q_ASSERT(QCoreApplication::instance() && isOnMainThread());
    WorkerPool &computing = WorkerPool::of(Detail::WorkKind::computing);
    WorkerPool &blocking = WorkerPool::of(Detail::WorkKind::blocking);
    // A coroutine resumed may start more work.
    do {
        computing.waitForDone();
        blocking.waitForDone();
        QCoreApplication::sendPostedEvents();
    } while (computing.activeThreadCount() > 0 || blocking.activeThreadCount() > 0);
}

namespace Detail {

void startOnWorker(WorkKind kind, std::function<void()> job)
{
    Q_ASSERT(QCoreApplication::instance() && isOnMainThread());
    WorkerPool::of(kind).start([job = std::move(job)] {
        SignalStack::ensureForCurrentThread();
        job();
    });
}

} // namespace Detail

} // namespace Async
