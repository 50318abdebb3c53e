/*
 * Checks how a program's start is timed: the start tick in a process stat line, the age of the
 * running process, and the moments recorded on the way to a usable window. The fixture hands the
 * times a clock and a printer, so the tests set the time themselves and read the printed lines
 * back. The window tests let real frames drive the moments: they set the clock, cause a frame,
 * then wait for the moment to be recorded.
 */
#include "App/StartupTimes.h"

#include "TestSupport/RunTask.h"

#include <QQuickWindow>

#include <gtest/gtest.h>

#include <optional>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using Moment = StartupTimes::Moment;

namespace {

// Fields are counted from the last closing parenthesis, as the name may hold others. After it the
// state letter is field 1 and the start tick field 20: in the plain line S comes first and 1234567
// is the twentieth.
TEST(StartupTimesTest, ReadsTheStartTimeAfterTheCommandName)
{
    const struct
    {
        const char *name;
        QByteArray line;
        std::optional<qint64> startTicks;
    } cases[] = {
            {"plain",
             "4242 (Pelfin) S 1 4242 4242 0 -1 4194560 3000 0 0 0 12 3 0 0 20 0 9 0 1234567 "
             "812345678 40000 18446744073709551615\n",
             1234567},
            // A name is whatever the program calls itself: spaces and parentheses included.
            {"name with spaces and parentheses",
             "7 (a b) (c)) R 1 7 7 0 -1 0 0 0 0 0 0 0 0 0 20 0 1 0 98 1 1", 98},
            {"cut short", "7 (Pelfin) S 1 7 7 0", std::nullopt},
            {"no name", "7 Pelfin S 1 7 7 0 -1 0 0 0 0 0 0 0 0 0 20 0 1 0 98", std::nullopt},
            {"not a number", "7 (Pelfin) S 1 7 7 0 -1 0 0 0 0 0 0 0 0 0 20 0 1 0 x9 1 1",
             std::nullopt},
    };
    for (const auto &stat : cases) {
        SCOPED_TRACE(stat.name);
        EXPECT_EQ(StartupTimes::startTicksFromStat(stat.line), stat.startTicks);
    }
}

TEST(StartupTimesTest, TheProcessIsOlderThanNothingAndYoungerThanAnHour)
{
    // The age is optional, so the assertion must stop the test before the value is read.
    const auto age = StartupTimes::processAge();
    ASSERT_TRUE(age);
    EXPECT_GE(*age, 0ms);
    EXPECT_LT(*age, 1h);
}

// A clock the test moves, and the lines the times print.
class StartupTimesFixture : public testing::Test
{
protected:
    // Declared before the times, whose callbacks reach it and the lines through this; members are
    // built in order, so both exist first and outlive the times.
    std::chrono::milliseconds now {0};
    QList<QByteArray> lines;
    StartupTimes times {[this] { return now; },
                        [this](const QByteArray &line) {
                            lines << line;
                        }};
};

TEST_F(StartupTimesFixture, EachMomentIsPrintedOnceWhenItFirstHappens)
{
    now = 180ms;
    times.mark(Moment::engineReady);
    // The second mark comes at 260 and must change neither the recorded 180 nor the printed lines.
    now = 260ms;
    times.mark(Moment::engineReady);

    EXPECT_EQ(lines, QList<QByteArray> {"startup engine-ready 180\n"});
    EXPECT_EQ(times.timeOf(Moment::engineReady), 180ms);
    EXPECT_EQ(times.timeOf(Moment::firstFrame), std::nullopt);
}

TEST_F(StartupTimesFixture, TheScreenIsCompleteAtTheFirstFrameAfterItLoaded)
{
    QQuickWindow window;
    window.resize(120, 80);
    times.watch(&window);
    // The clock moves before the window shows, because the moment takes its reading when the frame
    // is drawn.
    now = 300ms;
    window.show();
    ASSERT_TRUE(
            TestSupport::runUntil([&] { return times.timeOf(Moment::firstFrame).has_value(); }));
    EXPECT_EQ(times.timeOf(Moment::firstFrame), 300ms);
    EXPECT_EQ(times.timeOf(Moment::screenComplete), std::nullopt)
            << "frames before the screen loaded do not count";

    now = 700ms;
    times.screenLoaded();
    // A loaded screen counts only from its next frame, so the test asks for one.
    window.update();
    ASSERT_TRUE(TestSupport::runUntil(
            [&] { return times.timeOf(Moment::screenComplete).has_value(); }));
    EXPECT_EQ(times.timeOf(Moment::screenComplete), 700ms);
    EXPECT_EQ(lines,
              (QList<QByteArray> {"startup first-frame 300\n", "startup screen-complete 700\n"}));
}

TEST_F(StartupTimesFixture, TheScreenIsUsableAtTheFirstFrameDrawnOnceItTakesInput)
{
    QQuickWindow window;
    window.resize(120, 80);
    times.watch(&window);
    bool takesInput = false;
    times.watchUsable([&] { return takesInput; });
    now = 300ms;
    window.show();
    ASSERT_TRUE(
            TestSupport::runUntil([&] { return times.timeOf(Moment::firstFrame).has_value(); }));
    now = 500ms;
    times.screenLoaded();
    window.update();
    ASSERT_TRUE(TestSupport::runUntil(
            [&] { return times.timeOf(Moment::screenComplete).has_value(); }));
    // The frame that completed the screen was drawn while the condition was false, so it recorded
    // 500 for completeness and nothing for use.
    EXPECT_EQ(times.timeOf(Moment::screenUsable), std::nullopt) << "still under the splash";

    now = 2900ms;
    takesInput = true;
    window.update();
    ASSERT_TRUE(
            TestSupport::runUntil([&] { return times.timeOf(Moment::screenUsable).has_value(); }));
    EXPECT_EQ(times.timeOf(Moment::screenUsable), 2900ms);
    EXPECT_EQ(lines,
              (QList<QByteArray> {"startup first-frame 300\n", "startup screen-complete 500\n",
                                  "startup screen-usable 2900\n"}));
}

} // namespace
