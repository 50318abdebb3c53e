// The main thread's passes as a walk or a benchmark reads them: a pass made long by its work is
// measured whole, in wall and in CPU time, with what it delivered first.

#include "Platform/MainThreadPasses.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

using namespace std::chrono_literals;

namespace {

// Work of a known length: the thread runs until it has spent `cpu` of its own time, however
// the scheduler shares the machine meanwhile.
void workFor(std::chrono::nanoseconds cpu)
{
    const std::chrono::nanoseconds until = MainThreadPasses::threadCpuTime() + cpu;
    while (MainThreadPasses::threadCpuTime() < until) { }
}

TEST(MainThreadPassesTest, APassMadeLongByItsWorkIsMeasuredWholeWithWhatStartedIt)
{
    QCoreApplication::processEvents();
    std::vector<MainThreadPasses::Pass> ended;
    MainThreadPasses passes(
            [&ended](const MainThreadPasses::Pass &pass) { ended.push_back(pass); });
    QEventLoop loop;
    QTimer work;
    work.setSingleShot(true);
    QObject::connect(&work, &QTimer::timeout, &loop, [&loop] {
        workFor(30ms);
        loop.quit();
    });
    work.start(0);
    loop.exec();
    passes.endPass();

    // The work's pass is the one that quit the loop, ended by hand.
    ASSERT_FALSE(ended.empty());
    const MainThreadPasses::Pass &pass = ended.back();
    EXPECT_GE(pass.cpu, 30ms);
    EXPECT_GE(pass.wall, pass.cpu);
    EXPECT_EQ(pass.firstEvent, QEvent::Timer);
    ASSERT_NE(pass.firstReceiver, nullptr);
    EXPECT_STREQ(pass.firstReceiver, "QTimer");
    EXPECT_EQ(std::ranges::count_if(ended, [](const auto &each) { return each.cpu >= 30ms; }), 1);
    EXPECT_EQ(passes.last(), pass.wall);
    EXPECT_GE(passes.longest(), pass.wall);
    EXPECT_EQ(passes.busiest(), pass.cpu);
}

} // namespace
