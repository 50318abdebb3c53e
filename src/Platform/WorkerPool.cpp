#include "Platform/WorkerPool.h"

#include "Platform/SignalStack.h"

#include <QCoreApplication>
#include <QThread>
#include <QThreadPool>

#include <algorithm>

namespace Async {

namespace {

class WorkerPool : public QThreadPool
{
public:
    static WorkerPool &instance()
    {
        static WorkerPool pool;
        return pool;
    }

private:
    WorkerPool()
    {
        // The work only computes: a thread per core the main thread leaves, and a few at most.
        setMaxThreadCount(std::clamp(QThread::idealThreadCount() - 1, 1, 4));
        // Drained while the application still takes the resumptions that finished work posts to
        // it; once it is gone, nothing could resume on the main thread.
        qAddPostRoutine([] { instance().waitForDone(); });
    }
};

} // namespace

namespace Detail {

void startOnWorker(WorkKind kind, std::function<void()> job)
{
    Q_ASSERT(QCoreApplication::instance() && isOnMainThread());
    QThreadPool &pool = kind == WorkKind::computing ? static_cast<QThreadPool &>(WorkerPool::instance())
                                                    : *QThreadPool::globalInstance();
    pool.start([job = std::move(job)] {
        SignalStack::ensureForCurrentThread();
        job();
    });
}

} // namespace Detail

} // namespace Async
