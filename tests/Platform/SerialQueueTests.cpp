#include "Platform/SerialQueue.h"

#include "TestSupport/Gate.h"
#include "TestSupport/RunTask.h"

#include <gtest/gtest.h>

#include <array>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

struct Step
{
    TestSupport::Gate gate;
    bool fails = false;
};

QCoro::Task<> awaitStep(Step &step, std::vector<std::string> &log, std::string name)
{
    log.push_back(name + " started");
    co_await step.gate;
    log.push_back(name + " ended");
    if (step.fails)
        throw std::runtime_error(name + " failed");
}

TEST(SerialQueue, RunsEachWorkInItsTurnWhateverTheOneBeforeItDid)
{
    Async::SerialQueue queue;
    std::vector<std::string> log;
    std::array<Step, 3> steps;
    steps[0].fails = true;

    std::vector<QCoro::Task<>> runs;
    for (std::size_t index = 0; index < steps.size(); ++index) {
        const std::string name = "work " + std::to_string(index);
        runs.push_back(queue.run([&, index, name] { return awaitStep(steps[index], log, name); }));
    }
    EXPECT_EQ(log, std::vector<std::string> {"work 0 started"});

    // Opened out of order: the third work still waits for the second.
    steps[2].gate.open();
    steps[0].gate.open();
    EXPECT_THROW(TestSupport::runTask(std::move(runs[0])), std::runtime_error);
    EXPECT_EQ(log.back(), "work 1 started");
    steps[1].gate.open();
    TestSupport::runTask(std::move(runs[1]));
    TestSupport::runTask(std::move(runs[2]));

    EXPECT_EQ(log,
              (std::vector<std::string> {"work 0 started", "work 0 ended", "work 1 started",
                                         "work 1 ended", "work 2 started", "work 2 ended"}));
}

TEST(SerialQueue, AWaitingRunOutlivesItsQueue)
{
    std::vector<std::string> log;
    Step first;
    Step second;
    QCoro::Task<> secondRun;
    {
        Async::SerialQueue queue;
        auto firstRun = queue.run([&] { return awaitStep(first, log, "first"); });
        secondRun = queue.run([&] { return awaitStep(second, log, "second"); });
    }
    first.gate.open();
    second.gate.open();
    TestSupport::runTask(std::move(secondRun));

    EXPECT_EQ(log.back(), "second ended");
}

} // namespace
