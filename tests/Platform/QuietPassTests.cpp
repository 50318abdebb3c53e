// Work run in a pass of the event loop that holds nothing else: never while posted events keep
// the loop from waiting, never in a wake a timer's work came first in.

#include "Platform/QuietPass.h"
#include "TestSupport/LoopPasses.h"
#include "TestSupport/RunTask.h"

#include <QElapsedTimer>
#include <QTimer>

#include <gtest/gtest.h>

using TestSupport::PostedChain;
using TestSupport::runPasses;
using TestSupport::runUntil;

TEST(QuietPassTest, RunsOnlyOncePostedEventsStopComing)
{
    PostedChain chain(50);
    int ranWithChainLeft = -1;
    QuietPass pass([&] { ranWithChainLeft = chain.remaining(); });
    pass.request();
    ASSERT_TRUE(runUntil([&] { return ranWithChainLeft >= 0; }));
    EXPECT_EQ(ranWithChainLeft, 0) << "ran between two of the chain's events";
}

// A timer due at every wake, whose work outlasts its interval, as a frame's does while the
// window animates.
TEST(QuietPassTest, RunsInNoWakeATimerRanInFirst)
{
    QTimer frames;
    frames.setTimerType(Qt::PreciseTimer);
    frames.setInterval(std::chrono::milliseconds(1));
    const auto draw = [] {
        QElapsedTimer drawing;
        drawing.start();
        while (drawing.elapsed() < 2) { }
    };
    QObject::connect(&frames, &QTimer::timeout, draw);
    int runs = 0;
    QuietPass pass([&] { ++runs; });
    frames.start();
    pass.request();
    // The frame due as the loop first waits.
    draw();
    ASSERT_TRUE(runPasses(30));
    EXPECT_EQ(runs, 0) << "ran in a wake beside a frame";

    frames.stop();
    EXPECT_TRUE(runUntil([&] { return runs > 0; }));
    EXPECT_EQ(runs, 1);
}

TEST(QuietPassTest, RunsOnceForEveryRequestBeforeItAndNotAtAllOnceCancelled)
{
    int runs = 0;
    QuietPass pass([&] { ++runs; });
    pass.request();
    pass.request();
    ASSERT_TRUE(runUntil([&] { return runs > 0; }));
    ASSERT_TRUE(runPasses(5));
    EXPECT_EQ(runs, 1);

    pass.request();
    pass.cancel();
    ASSERT_TRUE(runPasses(5));
    EXPECT_EQ(runs, 1) << "ran once cancelled";

    // Cancelled with its wake under way: asked for again, it runs once.
    pass.request();
    ASSERT_TRUE(runPasses(1));
    pass.cancel();
    pass.request();
    ASSERT_TRUE(runUntil([&] { return runs > 1; }));
    ASSERT_TRUE(runPasses(5));
    EXPECT_EQ(runs, 2);
}
