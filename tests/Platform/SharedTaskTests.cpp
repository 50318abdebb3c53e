#include "Platform/Async.h"
#include "Platform/SharedTask.h"
#include "TestSupport/Gate.h"
#include "TestSupport/RunTask.h"

#include <gtest/gtest.h>

#include <QString>

#include <stdexcept>
#include <vector>

using TestSupport::Gate;
using TestSupport::runTask;

namespace {

QCoro::Task<int> valueAfter(Gate &gate, int value, int *starts)
{
    ++*starts;
    co_await gate;
    co_return value;
}

QCoro::Task<int> failureAfter(Gate &gate)
{
    co_await gate;
    throw std::runtime_error("refused");
}

// Records what one awaiter of a shared outcome saw.
struct Seen
{
    std::optional<int> value;
    bool failed = false;
    bool cancelled = false;
};

QCoro::Task<> collect(QCoro::Task<int> task, Seen *seen)
{
    try {
        seen->value = co_await task;
    } catch (const Async::Cancelled &) {
        seen->cancelled = true;
    } catch (const std::runtime_error &) {
        seen->failed = true;
    }
}

} // namespace

TEST(SingleFlight, TenAwaitersShareOneRunAndItsOutcome)
{
    Async::SingleFlight<int> flight;
    Gate gate;
    int starts = 0;
    std::vector<Seen> seen(10);
    std::vector<QCoro::Task<>> waiters;
    for (auto &entry : seen)
        waiters.push_back(
                collect(flight.run([&] { return valueAfter(gate, 42, &starts); }), &entry));

    EXPECT_TRUE(flight.isInFlight());
    gate.open();
    runTask(Async::whenAll(std::move(waiters)));

    EXPECT_EQ(starts, 1);
    for (const auto &entry : seen)
        EXPECT_EQ(entry.value, 42);
    EXPECT_FALSE(flight.isInFlight());
}

TEST(SingleFlight, EveryAwaiterGetsTheWholeValueOfATypeThatMoves)
{
    Async::SingleFlight<QString> flight;
    Gate gate;
    const auto text = [&]() -> QCoro::Task<QString> {
        co_await gate;
        co_return QStringLiteral("the refreshed session");
    };
    std::vector<QString> seen(3);
    std::vector<QCoro::Task<>> waiters;
    for (auto &entry : seen) {
        const auto keep = [](QCoro::Task<QString> task, QString *into) -> QCoro::Task<> {
            *into = co_await task;
        };
        waiters.push_back(keep(flight.run(text), &entry));
    }
    gate.open();
    runTask(Async::whenAll(std::move(waiters)));

    for (const auto &entry : seen)
        EXPECT_EQ(entry, QStringLiteral("the refreshed session"));
}

TEST(SingleFlight, EveryAwaiterGetsTheOneFailure)
{
    Async::SingleFlight<int> flight;
    Gate gate;
    std::vector<Seen> seen(3);
    std::vector<QCoro::Task<>> waiters;
    for (auto &entry : seen)
        waiters.push_back(collect(flight.run([&] { return failureAfter(gate); }), &entry));

    gate.open();
    runTask(Async::whenAll(std::move(waiters)));
    for (const auto &entry : seen)
        EXPECT_TRUE(entry.failed);
}

TEST(SingleFlight, CallerArrivingWhileWaitersResumeJoinsTheFinishedFlight)
{
    Async::SingleFlight<int> flight;
    Gate gate;
    int starts = 0;
    const auto start = [&] {
        return valueAfter(gate, 7, &starts);
    };

    Seen late;
    QCoro::Task<> lateCaller;
    // Named, so that its captures outlive the coroutine.
    const auto firstCaller = [&]() -> QCoro::Task<> {
        co_await flight.run(start);
        // Still inside the flight's hand-out of its outcome: this caller must not start again.
        lateCaller = collect(flight.run(start), &late);
    };
    auto first = firstCaller();
    gate.open();
    runTask(std::move(first));
    runTask(std::move(lateCaller));

    EXPECT_EQ(late.value, 7);
    EXPECT_EQ(starts, 1);
    EXPECT_FALSE(flight.isInFlight());
}

TEST(SingleFlight, NextCallerAfterTheFlightStartsANewOne)
{
    Async::SingleFlight<int> flight;
    Gate first;
    Gate second;
    int starts = 0;
    first.open();
    EXPECT_EQ(runTask(flight.run([&] { return valueAfter(first, 1, &starts); })), 1);

    auto again = flight.run([&] { return valueAfter(second, 2, &starts); });
    second.open();
    EXPECT_EQ(runTask(std::move(again)), 2);
    EXPECT_EQ(starts, 2);
}

TEST(SingleFlight, CancelledAwaiterLeavesWhileTheFlightGoesOnForOthers)
{
    Async::SingleFlight<int> flight;
    Gate gate;
    int starts = 0;
    Async::CancellationScope scope;
    Seen cancelled;
    Seen patient;
    auto leaving = collect(flight.run([&] { return valueAfter(gate, 5, &starts); }, scope.token()),
                           &cancelled);
    auto staying = collect(flight.run([&] { return valueAfter(gate, 5, &starts); }), &patient);

    scope.cancel();
    EXPECT_TRUE(cancelled.cancelled) << "cancellation resumes the awaiter synchronously";
    EXPECT_FALSE(patient.value.has_value());

    gate.open();
    runTask(std::move(staying));
    EXPECT_EQ(patient.value, 5);
    EXPECT_EQ(starts, 1);
}

TEST(SharedTask, WaitingAfterTheTaskFinishedGivesItsOutcome)
{
    Gate gate;
    int starts = 0;
    const Async::SharedTask<int> shared(valueAfter(gate, 3, &starts));
    gate.open();
    EXPECT_TRUE(shared.isFinished());
    EXPECT_EQ(runTask(shared.wait()), 3);
    EXPECT_EQ(runTask(shared.wait()), 3);
}

TEST(SharedTask, CancelledTokenFailsAtOnceWithoutWaiting)
{
    Gate gate;
    int starts = 0;
    const Async::SharedTask<int> shared(valueAfter(gate, 3, &starts));
    Async::CancellationScope scope;
    scope.cancel();
    EXPECT_THROW(runTask(shared.wait(scope.token())), Async::Cancelled);
    gate.open();
}
