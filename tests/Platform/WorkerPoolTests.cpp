/*
 * Checks how work is handed to other threads and how its outcome comes back: the value, the
 * exception or the cancellation reaches the awaiting code on the main thread. Pointers to the
 * current thread, noted by the work and after it, tell where each part ran. A ThreadGate holds the
 * work at a known point, so that cancelling or starting another job happens while it is surely
 * running. Such tests must open the gate and wait for the end, because the work refers to their
 * local variables.
 */
#include "Platform/WorkerPool.h"

#include "TestSupport/RunTask.h"
#include "TestSupport/ThreadGate.h"

#include <QScopeGuard>
#include <QThread>
#include <QThreadPool>

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <stdexcept>
#include <utility>

using TestSupport::runTask;
using TestSupport::runUntil;
using TestSupport::ThreadGate;

namespace {

// Notes the thread it ends on.
struct Ending
{
    explicit Ending(std::atomic<QThread *> *thread)
        : endedOn(thread)
    { }
    // With no copies, a single destructor writes endedOn, so the noted thread is the one that
    // dropped the last shared pointer.
    Ending(const Ending &) = delete;
    Ending &operator=(const Ending &) = delete;
    ~Ending() { *endedOn = QThread::currentThread(); }

    std::atomic<QThread *> *endedOn;
};

} // namespace

TEST(WorkerPool, RunsTheWorkOffTheMainThreadAndResumesOnItWithTheValue)
{
    for (const bool waitsOutside : {false, true}) {
        SCOPED_TRACE(waitsOutside ? "blocking" : "computing");
        std::atomic<QThread *> workedOn = nullptr;
        // The coroutine gets its inputs as parameters, which are kept in its frame. Captures would
        // live in the lambda object, a temporary that is gone before runTask() runs the rest.
        auto running = [](std::atomic<QThread *> *worker,
                          bool blocking) -> QCoro::Task<std::pair<int, QThread *>> {
            auto work = [worker] {
                *worker = QThread::currentThread();
                return 7;
            };
            auto working = blocking ? Async::runBlocking(work) : Async::runOnWorker(work);
            const int value = co_await working;
            co_return std::pair(value, QThread::currentThread());
        }(&workedOn, waitsOutside);

        const auto [value, resumedOn] = runTask(std::move(running));
        EXPECT_EQ(value, 7);
        EXPECT_NE(workedOn.load(), nullptr);
        EXPECT_NE(workedOn.load(), QThread::currentThread());
        EXPECT_EQ(resumedOn, QThread::currentThread());
    }
}

TEST(WorkerPool, TheWorkAloneHoldsWhatItOwns)
{
    // Work that changes what it owns changes it in place: a second reference left with the
    // awaiting side would have it copied first, and the original freed on the main thread.
    QList<int> items {1, 2, 3};
    auto work = [items = std::move(items)]() mutable {
        // True only while a single list refers to the data; a copy of the closure kept elsewhere
        // would share it and give false.
        return items.isDetached();
    };
    EXPECT_TRUE(runTask(Async::runOnWorker(std::move(work))));
}

TEST(WorkerPool, RethrowsTheExceptionOfTheWorkOnTheMainThread)
{
    auto failing = Async::runOnWorker([] { throw std::runtime_error("unreadable"); });
    try {
        runTask(std::move(failing));
        ADD_FAILURE() << "no exception";
    } catch (const std::runtime_error &error) {
        EXPECT_STREQ(error.what(), "unreadable");
    }
}

TEST(WorkerPool, CancellingResumesAtOnceAndTheLateValueIsDroppedOnTheMainThread)
{
    ThreadGate gate;
    std::atomic<QThread *> endedOn = nullptr;
    Async::CancellationScope scope;
    auto awaiting = Async::runOnWorker(
            [&gate, &endedOn] {
                gate.pass();
                return std::make_shared<Ending>(&endedOn);
            },
            scope.token());
    // Waits until the work is inside the gate, so that cancel() meets running work and not a job
    // still in the queue.
    ASSERT_TRUE(runUntil([&] { return gate.arrived() == 1; }));

    scope.cancel();
    EXPECT_TRUE(awaiting.isReady()) << "resumed inside cancel(), while the work still runs";
    EXPECT_THROW(runTask(std::move(awaiting)), Async::Cancelled);

    gate.open();
    // Also keeps endedOn alive until the late value has written to it.
    ASSERT_TRUE(runUntil([&] { return endedOn.load() != nullptr; }));
    EXPECT_EQ(endedOn.load(), QThread::currentThread());
}

TEST(WorkerPool, AnAlreadyCancelledTokenFailsWithoutWaitingForAWorker)
{
    Async::CancellationScope scope;
    scope.cancel();
    auto awaiting = Async::runOnWorker([] { return 1; }, scope.token());
    EXPECT_TRUE(awaiting.isReady());
    EXPECT_THROW(runTask(std::move(awaiting)), Async::Cancelled);
}

// Qt's own drawing waits for threads of its global pool (the raster engine fills in it), so a call
// that waits outside the process must leave that pool free, even where it has a single thread.
TEST(WorkerPool, ABlockingCallLeavesQtsGlobalPoolFree)
{
    QThreadPool &global = *QThreadPool::globalInstance();
    // The capture reads the old limit now, before the next line changes it, and the guard restores
    // it even when an assertion leaves the test early.
    const auto restore = qScopeGuard(
            [&global, threads = global.maxThreadCount()] { global.setMaxThreadCount(threads); });
    global.setMaxThreadCount(1);
    ThreadGate gate;
    auto waiting = Async::runBlocking([&gate] { gate.pass(); });
    ASSERT_TRUE(runUntil([&] { return gate.arrived() == 1; }));

    std::atomic<bool> drawn = false;
    global.start([&drawn] { drawn = true; });
    EXPECT_TRUE(runUntil([&] { return drawn.load(); })) << "Qt's job waited for the blocking call";

    // The gate has to open before the task is awaited, or its work would never end.
    gate.open();
    runTask(std::move(waiting));
    // Qt's job writes to a local variable, so it must be over before the test returns.
    global.waitForDone();
}
