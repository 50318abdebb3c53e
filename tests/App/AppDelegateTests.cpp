#include "App/AppDelegate.h"

#include "Platform/UserDefaults.h"
#include "TestSupport/FakeMonotonicClock.h"
#include "TestSupport/FakeOwnerAuthentication.h"
#include "TestSupport/RecordingWidgetCenter.h"
#include "TestSupport/RunTask.h"
#include "TestSupport/ScopedPreferences.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <chrono>
#include <memory>

using namespace std::chrono_literals;

namespace {

// Gives the event loop many more turns than the reopen loop has attempts: with no interval
// between them, each turn runs the next one, so a loop that does not stop would be seen.
void runManyTurns()
{
    for (int turn = 0; turn < 4 * AppDelegate::reopenAttempts; ++turn)
        QCoreApplication::processEvents();
}

// A delegate over a window state and an app lock of the test's own, with the lock on and
// unlocked, and a main window whose opener the test scripts.
class AppDelegateTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_preferences.isValid());
        ASSERT_TRUE(UserDefaults::standard()->set(AppLock::enabledKey, true));
        lock = AppLock::create({authentication, clock});
        lock->reset();
        state->setMainWindowOpener([this] {
            ++openerCalls;
            if (openerCalls != windowAppearsOnCall)
                return false;
            state->setMainWindowOpen(true);
            return true;
        });
        delegate = std::make_unique<AppDelegate>(AppDelegate::Dependencies {
                .state = state, .lock = lock, .reopenInterval = interval});
    }

    static constexpr std::chrono::milliseconds interval {0};

    TestSupport::RecordingWidgetCenter widgets;
    const std::shared_ptr<TestSupport::FakeOwnerAuthentication> authentication
            = std::make_shared<TestSupport::FakeOwnerAuthentication>();
    const std::shared_ptr<TestSupport::FakeMonotonicClock> clock
            = std::make_shared<TestSupport::FakeMonotonicClock>();
    const std::shared_ptr<MacAppState> state = std::make_shared<MacAppState>();
    std::shared_ptr<AppLock> lock;
    std::unique_ptr<AppDelegate> delegate;
    int openerCalls = 0;
    // Which call of the opener finds the window; 0 for none.
    int windowAppearsOnCall = 0;

private:
    TestSupport::ScopedPreferences m_preferences;
};

TEST_F(AppDelegateTest, TheReopenLoopTriesFiveTimesAtMostAndStopsOnceTheWindowIsOpen)
{
    struct Case
    {
        const char *name;
        bool openAtLaunch;
        int windowAppearsOnCall;
        int attempts;
    };
    const Case cases[] = {
            {"the desktop showed the window", true, 0, 0},
            {"the window never comes", false, 0, AppDelegate::reopenAttempts},
            {"the third attempt brings it", false, 3, 3},
            {"the last attempt brings it", false, 5, 5},
    };
    for (const Case &row : cases) {
        SCOPED_TRACE(row.name);
        state->setMainWindowOpen(row.openAtLaunch);
        openerCalls = 0;
        windowAppearsOnCall = row.windowAppearsOnCall;

        delegate->startReopenLoop();
        if (row.attempts > 0) {
            EXPECT_TRUE(TestSupport::runUntil([&] { return openerCalls == row.attempts; }));
        }
        runManyTurns();

        EXPECT_EQ(openerCalls, row.attempts);
        EXPECT_EQ(state->isMainWindowOpen(), row.openAtLaunch || row.windowAppearsOnCall > 0);
    }
}

TEST_F(AppDelegateTest, TheReopenLoopEndsWithTheDelegate)
{
    delegate->startReopenLoop();
    ASSERT_TRUE(TestSupport::runUntil([&] { return openerCalls == 1; }));
    delegate.reset();
    runManyTurns();
    EXPECT_EQ(openerCalls, 1);
}

TEST_F(AppDelegateTest, ActivationReopensTheWindowAndLocksAfterAMinuteAway)
{
    struct Case
    {
        const char *name;
        std::chrono::seconds away;
        bool locked;
    };
    const Case cases[] = {
            {"back within the minute", 59s, false},
            {"back after a minute", 60s, true},
    };
    for (const Case &row : cases) {
        SCOPED_TRACE(row.name);
        lock->reset();
        openerCalls = 0;

        delegate->applicationStateChanged(Qt::ApplicationInactive);
        EXPECT_FALSE(state->isActive());
        // Hiding after becoming inactive is the same absence, not a new one.
        clock->advance(row.away / 2);
        delegate->applicationStateChanged(Qt::ApplicationHidden);
        clock->advance(row.away - row.away / 2);
        delegate->applicationStateChanged(Qt::ApplicationActive);

        EXPECT_TRUE(state->isActive());
        EXPECT_EQ(lock->isLocked(), row.locked);
        EXPECT_EQ(openerCalls, 1) << "the closed main window is asked back";
    }
}

} // namespace
