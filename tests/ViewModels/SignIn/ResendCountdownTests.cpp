/*
 * Tests a resend countdown by calling its tick directly, so no real time passes. Starting sets the
 * remaining seconds, and each tick takes one off until zero.
 */
#include "ViewModels/SignIn/ResendCountdown.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

TEST(ResendCountdownTest, CountsDownOncePerTickAndStopsTheTickAfterZero)
{
    ResendCountdown countdown;
    EXPECT_EQ(countdown.remaining(), 0);
    EXPECT_FALSE(countdown.isTicking());

    countdown.start(3);
    EXPECT_EQ(countdown.remaining(), 3);
    EXPECT_TRUE(countdown.isTicking());
    for (const int expected : {2, 1, 0}) {
        countdown.tick();
        EXPECT_EQ(countdown.remaining(), expected);
    }
    // Starting from 3 takes four ticks to stop: three reach 0 and the fourth ends the ticking.
    EXPECT_TRUE(countdown.isTicking()) << "the timer stops on the tick after zero";
    countdown.tick();
    EXPECT_EQ(countdown.remaining(), 0);
    EXPECT_FALSE(countdown.isTicking());
}

TEST(ResendCountdownTest, ARestartWhileRunningStartsOverWithoutFallingFaster)
{
    ResendCountdown countdown;
    QSignalSpy changes(&countdown, &ResendCountdown::remainingChanged);
    countdown.start(60);
    countdown.tick();
    countdown.tick();
    countdown.start(60);
    EXPECT_EQ(countdown.remaining(), 60);
    countdown.tick();
    EXPECT_EQ(countdown.remaining(), 59) << "one second, one step";
    // Two starts and three ticks, through 60, 59, 58, 60 and 59.
    EXPECT_EQ(changes.count(), 5);
}

} // namespace
