#include "Platform/Async.h"
#include "TestSupport/Gate.h"
#include "TestSupport/RunTask.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace std::chrono_literals;
using TestSupport::Gate;
using TestSupport::runTask;

namespace {

QCoro::Task<int> valueAfter(Gate &gate, int value)
{
    co_await gate;
    co_return value;
}

QCoro::Task<int> failureAfter(Gate &gate, const char *message)
{
    co_await gate;
    throw std::runtime_error(message);
}

} // namespace

TEST(AsyncSleep, ResumesFromTheEventLoopAfterTheDuration)
{
    bool woke = false;
    auto sleeper = [](bool *done) -> QCoro::Task<> {
        co_await Async::sleep(5ms);
        *done = true;
    }(&woke);
    EXPECT_FALSE(woke);
    runTask(std::move(sleeper));
    EXPECT_TRUE(woke);
}

TEST(AsyncSleep, CancellingResumesAtOnceWithCancelled)
{
    Async::CancellationScope scope;
    bool cancelled = false;
    auto sleeper = [](Async::CancellationToken token, bool *seen) -> QCoro::Task<> {
        try {
            co_await Async::sleep(1h, token);
        } catch (const Async::Cancelled &) {
            *seen = true;
        }
    }(scope.token(), &cancelled);

    EXPECT_FALSE(cancelled);
    scope.cancel();
    EXPECT_TRUE(cancelled) << "the sleeper resumed inside cancel()";
    runTask(std::move(sleeper));
}

TEST(AsyncSleep, AlreadyCancelledTokenFailsWithoutWaiting)
{
    Async::CancellationScope scope;
    scope.cancel();
    EXPECT_THROW(runTask(Async::sleep(1h, scope.token())), Async::Cancelled);
}

TEST(AsyncSleep, RenewCancelsOnlyTheWorkOfTheOldToken)
{
    Async::CancellationScope scope;
    const auto old = scope.token();
    scope.renew();
    EXPECT_TRUE(old.isCancelled());
    EXPECT_FALSE(scope.token().isCancelled());
    runTask(Async::sleep(1ms, scope.token()));
}

TEST(AsyncWithCancellation, CancelledAwaiterLeavesWhileTheTaskRunsOn)
{
    Gate gate;
    Async::CancellationScope scope;
    int finishedWork = 0;
    auto work = [](Gate &g, int *done) -> QCoro::Task<int> {
        co_await g;
        ++*done;
        co_return 1;
    }(gate, &finishedWork);

    auto awaiting = Async::withCancellation(std::move(work), scope.token());
    scope.cancel();
    EXPECT_THROW(runTask(std::move(awaiting)), Async::Cancelled);

    gate.open();
    EXPECT_EQ(finishedWork, 1) << "the work itself was not stopped, only its awaiter";
}

TEST(AsyncWithCancellation, GivesTheValueWhenNotCancelled)
{
    Gate gate;
    Async::CancellationScope scope;
    auto awaiting = Async::withCancellation(valueAfter(gate, 9), scope.token());
    gate.open();
    EXPECT_EQ(runTask(std::move(awaiting)), 9);
}

TEST(AsyncWhenAll, GivesValuesInOrderWhateverOrderTheyFinish)
{
    Gate first;
    Gate second;
    std::vector<QCoro::Task<int>> tasks;
    tasks.push_back(valueAfter(first, 1));
    tasks.push_back(valueAfter(second, 2));
    auto joined = Async::whenAll(std::move(tasks));
    second.open();
    first.open();
    EXPECT_EQ(runTask(std::move(joined)), (std::vector<int>{1, 2}));
}

TEST(AsyncWhenAll, RethrowsTheFirstFailureOnlyAfterEveryTaskFinished)
{
    Gate gate;
    Gate last;
    std::vector<QCoro::Task<int>> tasks;
    tasks.push_back(failureAfter(gate, "first"));
    tasks.push_back(failureAfter(gate, "second"));
    tasks.push_back(valueAfter(last, 3));
    auto joined = Async::whenAll(std::move(tasks));
    gate.open();

    bool finished = false;
    auto observer = [](QCoro::Task<std::vector<int>> all, bool *done) -> QCoro::Task<std::string> {
        try {
            co_await all;
        } catch (const std::runtime_error &error) {
            *done = true;
            co_return error.what();
        }
        co_return "";
    }(std::move(joined), &finished);
    EXPECT_FALSE(finished) << "a task is still running";
    last.open();
    EXPECT_EQ(runTask(std::move(observer)), "first");
}
