/*
 * Checks the object that holds the app's active flag, the main window's open flag and a pointer to
 * that window. The flags must signal real changes only, the pointer must not own the window, and
 * reopening must go through the registered opener only while the window is closed. Each case about
 * reopening builds a new state, so no opener carries over.
 */
#include "ViewModels/App/MacAppState.h"

#include <QSignalSpy>
#include <QWindow>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

TEST(MacAppStateTest, StartsActiveWithNoMainWindowAndNotifiesOnlyOnChange)
{
    MacAppState state;
    EXPECT_TRUE(state.isActive());
    EXPECT_FALSE(state.isMainWindowOpen());
    EXPECT_EQ(state.mainWindow(), nullptr);

    struct Flag
    {
        const char *name;
        std::function<void(bool)> write;
        // A pointer to the signal lets one loop body spy on either flag.
        void (MacAppState::*changed)();
        bool initial;
    };
    const Flag flags[] = {
            {"isActive", [&](bool value) { state.setActive(value); }, &MacAppState::isActiveChanged,
             true},
            {"isMainWindowOpen", [&](bool value) { state.setMainWindowOpen(value); },
             &MacAppState::isMainWindowOpenChanged, false},
    };
    for (const Flag &flag : flags) {
        SCOPED_TRACE(flag.name);
        QSignalSpy changes(&state, flag.changed);
        // For isActive the writes are true, false, false, true, giving counts of 0, 1, 1 and 2.
        flag.write(flag.initial);
        EXPECT_EQ(changes.count(), 0);
        flag.write(!flag.initial);
        flag.write(!flag.initial);
        EXPECT_EQ(changes.count(), 1);
        flag.write(flag.initial);
        EXPECT_EQ(changes.count(), 2);
    }
}

TEST(MacAppStateTest, TheMainWindowIsNotKeptAlive)
{
    MacAppState state;
    auto window = std::make_unique<QWindow>();
    state.setMainWindow(window.get());
    EXPECT_EQ(state.mainWindow(), window.get());
    // Destroying the window must clear the stored pointer without any call to the state.
    window.reset();
    EXPECT_EQ(state.mainWindow(), nullptr);
}

TEST(MacAppStateTest, ReopeningAsksTheOpenerOnlyWhileTheWindowIsClosed)
{
    struct Case
    {
        const char *name;
        bool hasOpener;
        bool open;
        bool openerFindsWindow;
        bool reopened;
        int openerCalls;
    };
    const Case cases[] = {
            {"closed", true, false, true, true, 1},
            {"already open", true, true, true, false, 0},
            {"no opener yet", false, false, true, false, 0},
            {"opener without a window", true, false, false, false, 1},
    };
    for (const Case &row : cases) {
        SCOPED_TRACE(row.name);
        MacAppState state;
        state.setMainWindowOpen(row.open);
        int calls = 0;
        if (row.hasOpener) {
            state.setMainWindowOpener([&] {
                ++calls;
                return row.openerFindsWindow;
            });
        }
        // The result repeats the opener's answer, or is false when the opener is not asked.
        EXPECT_EQ(state.reopenMainWindow(), row.reopened);
        EXPECT_EQ(calls, row.openerCalls);
    }
}

} // namespace
