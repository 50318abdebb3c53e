/*
 * Checks when a window width takes effect and how it, the user's choice and the inspector decide
 * where the panes go. noteWidth applies a window's first width at once and delays later ones until
 * they settle, while apply sets a width directly, which lets the layout tests skip the wait. A
 * choice overrides what the width suggests until the room for the sidebar crosses 820. The fixture
 * records each applied width, so a dropped or repeated one shows in the list.
 */
#include "ViewModels/Window/SidebarState.h"

#include "TestSupport/RunTask.h"

#include <QObject>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace {

class SidebarStateTest : public ::testing::Test
{
protected:
    SidebarStateTest()
    {
        // Connected before any test body runs, so the first width is recorded too.
        QObject::connect(&m_state, &SidebarState::windowWidthChanged,
                         [this] { m_appliedWidths.append(m_state.windowWidth()); });
    }

    // Runs the event loop until the pending width has settled.
    void settle()
    {
        // Counts from now, so a width applied earlier cannot end the wait. Call it only while a
        // width is pending, or the wait has nothing to end it and the assertion fails.
        const qsizetype applied = m_appliedWidths.size();
        ASSERT_TRUE(TestSupport::runUntil([&] { return m_appliedWidths.size() > applied; }));
    }

    SidebarState m_state;
    // Any QObject can play the window, since attach needs only its identity and lifetime.
    QObject m_window;
    // Every width applied, in order.
    QList<double> m_appliedWidths;
};

TEST_F(SidebarStateTest, theFirstWidthAppliesAtOnceAndLaterOnesAfterQuiet)
{
    m_state.attach(&m_window);
    EXPECT_FALSE(m_state.isMeasured());

    m_state.noteWidth(1000);
    EXPECT_TRUE(m_state.isMeasured());
    EXPECT_EQ(m_state.windowWidth(), 1000);

    // Never applied: 1300 replaces it before the wait ends, so the list goes from 1000 straight to
    // 1300.
    m_state.noteWidth(900);
    m_state.noteWidth(1300);
    EXPECT_EQ(m_state.windowWidth(), 1000) << "a later width waits for quiet";
    settle();
    EXPECT_EQ(m_appliedWidths, (QList<double> {1000, 1300}))
            << "a newer width replaces the pending one and restarts the wait";
}

TEST_F(SidebarStateTest, aWidthBeforeAnyWindowWasAttachedStillAppliesAndMeasures)
{
    m_state.noteWidth(1600);
    EXPECT_TRUE(m_state.isMeasured());
    EXPECT_EQ(m_state.windowWidth(), 1600);
}

TEST_F(SidebarStateTest, anotherWindowStartsUnmeasuredAndDropsTheOldWindowsPendingWidth)
{
    QObject otherWindow;
    m_state.attach(&m_window);
    m_state.noteWidth(1000);
    // Still pending when the other window is attached. It must not reach that window, so 700 is
    // absent from the widths expected below.
    m_state.noteWidth(700);

    m_state.attach(&otherWindow);
    EXPECT_FALSE(m_state.isMeasured());
    // Applied without a wait, because being measured starts over with each new window.
    m_state.noteWidth(1400);
    EXPECT_TRUE(m_state.isMeasured());
    m_state.noteWidth(1100);
    settle();
    EXPECT_EQ(m_appliedWidths, (QList<double> {1000, 1400, 1100}));

    m_state.attach(&otherWindow);
    EXPECT_TRUE(m_state.isMeasured()) << "the same window again changes nothing";
}

TEST_F(SidebarStateTest, aWindowThatWasClosedIsNotTakenForTheNextOne)
{
    auto closed = std::make_unique<QObject>();
    m_state.attach(closed.get());
    m_state.noteWidth(1000);
    // The state must forget a destroyed window by itself. Comparing a kept address would not do,
    // since a later object can be given the same one.
    closed.reset();
    QObject next;
    m_state.attach(&next);
    EXPECT_FALSE(m_state.isMeasured());
}

TEST_F(SidebarStateTest, crossingTheBreakpointReturnsTheSidebarToFollowingTheWidth)
{
    struct Case
    {
        const char *what;
        double from;
        // True hides the sidebar, false shows it, and no value lets it follow the width.
        std::optional<bool> choice;
        double to;
        std::optional<bool> choiceAfter;
        bool collapsedAfter;
    };
    // Only a change of side drops the choice: 1000 to 800 crosses 820 and clears it, 1000 to 900
    // does not. 820 itself is wide, so 819 to 820 is a crossing.
    const Case cases[] = {
            {"hidden, shrinking below", 1000, true, 800, std::nullopt, true},
            {"hidden, staying wide", 1000, true, 900, true, true},
            {"shown, staying narrow", 700, false, 760, false, false},
            {"shown, growing wide", 700, false, 900, std::nullopt, false},
            {"820 counts as wide", 819, false, 820, std::nullopt, false},
            {"following, shrinking", 1000, std::nullopt, 819, std::nullopt, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        SidebarState state;
        state.apply(c.from);
        // Set after the starting width, because applying that width could itself cross 820 and
        // drop the choice.
        state.setChoice(c.choice);
        state.apply(c.to);
        EXPECT_EQ(state.choice(), c.choiceAfter);
        EXPECT_EQ(state.isCollapsed(), c.collapsedAfter);
    }
}

TEST_F(SidebarStateTest, aRequestTheWidthAlreadySatisfiesRecordsNoChoice)
{
    m_state.apply(700);
    QSignalSpy collapsed(&m_state, &SidebarState::isCollapsedChanged);
    // At 700 the sidebar is already hidden by the width, so nothing is recorded and it goes on
    // following.
    m_state.setCollapsed(true);
    EXPECT_EQ(m_state.choice(), std::nullopt);
    EXPECT_EQ(collapsed.count(), 0);

    m_state.setCollapsed(false);
    EXPECT_EQ(m_state.choice(), false);
    EXPECT_FALSE(m_state.isCollapsed());
    EXPECT_EQ(collapsed.count(), 1);

    // A request is compared with what shows now, not with what the width suggests. The sidebar is
    // shown by choice here, so hiding it is recorded although 700 alone would hide it.
    m_state.toggle();
    EXPECT_EQ(m_state.choice(), true);
    EXPECT_TRUE(m_state.isCollapsed());
}

TEST_F(SidebarStateTest, theInspectorTakesTheSidebarsRoomFirstAndNoPaneSqueezesTheDetail)
{
    struct Case
    {
        const char *what;
        double width;
        std::optional<bool> choice;
        bool inspectorOpen;
        bool collapsed;
        bool sidebarCovers;
        bool inspectorCovers;
    };
    // The inspector takes 360: a width of 1180 leaves 820, just enough to keep the sidebar, and
    // 1179 does not. The detail needs 610 beside it, so 970 still fits and at 969 the inspector
    // covers the detail. A sidebar shown by choice at 1024 uses up that room, so the inspector
    // covers there too.
    const Case cases[] = {
            {"wide, both beside", 1440, std::nullopt, true, false, false, false},
            {"820 beside the inspector keeps the sidebar", 1180, std::nullopt, true, false, false,
             false},
            {"less beside the inspector hides it", 1179, std::nullopt, true, true, false, false},
            {"1024: the inspector beside the whole detail", 1024, std::nullopt, true, true, false,
             false},
            {"the least detail beside the inspector", 970, std::nullopt, true, true, false, false},
            {"too narrow for the inspector beside", 969, std::nullopt, true, true, false, true},
            {"1024 without the inspector", 1024, std::nullopt, false, false, false, false},
            {"the user shows the sidebar beside the inspector", 1024, false, true, false, false,
             true},
            {"the user shows the sidebar in a narrow window", 760, false, false, false, true,
             false},
            {"both over the detail", 760, false, true, false, true, true},
            {"the user hides the sidebar", 1440, true, true, true, false, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        SidebarState state;
        state.apply(c.width);
        state.setInspectorOpen(c.inspectorOpen);
        state.setChoice(c.choice);
        EXPECT_EQ(state.isCollapsed(), c.collapsed);
        EXPECT_EQ(state.sidebarCoversDetail(), c.sidebarCovers);
        EXPECT_EQ(state.inspectorCoversDetail(), c.inspectorCovers);
        // Beside means shown and not covering, so a hidden pane is neither beside nor covering.
        EXPECT_EQ(state.sidebarBesideDetail(), !c.collapsed && !c.sidebarCovers);
        EXPECT_EQ(state.inspectorBesideDetail(), c.inspectorOpen && !c.inspectorCovers);
    }
}

TEST_F(SidebarStateTest, openingTheInspectorMovesThePanesAndKeepsTheUsersChoice)
{
    m_state.apply(1024);
    // The spies start after the first width, so they count only what the inspector and the toggle
    // cause.
    QSignalSpy collapsed(&m_state, &SidebarState::isCollapsedChanged);
    QSignalSpy panes(&m_state, &SidebarState::panesChanged);
    // 1024 less 360 leaves 664, below 820, so the sidebar hides without a choice being recorded.
    // Both panes move, yet panesChanged comes once.
    m_state.setInspectorOpen(true);
    EXPECT_TRUE(m_state.isCollapsed());
    EXPECT_EQ(collapsed.count(), 1);
    EXPECT_EQ(panes.count(), 1);

    m_state.toggle();
    EXPECT_EQ(m_state.choice(), false);
    EXPECT_TRUE(m_state.inspectorCoversDetail()) << "the shown sidebar leaves no room beside";
    m_state.setInspectorOpen(false);
    m_state.setInspectorOpen(true);
    EXPECT_EQ(m_state.choice(), false) << "the choice was about the sidebar, not the inspector";

    // The room beside the inspector grows from 664 to 940, so the choice goes. Closing and
    // reopening the inspector above also moved the room across 820 but kept it: only a new width
    // drops a choice.
    m_state.apply(1300);
    EXPECT_EQ(m_state.choice(), std::nullopt) << "820 beside the inspector is crossed";
    panes.clear();
    m_state.setInspectorOpen(false);
    // The sidebar is shown before and after, so this signal has to come from the inspector's
    // change alone.
    EXPECT_EQ(panes.count(), 1) << "the inspector's room goes back to the detail";
    EXPECT_FALSE(m_state.isCollapsed());
    EXPECT_FALSE(m_state.inspectorCoversDetail());
}

TEST_F(SidebarStateTest, beforeAnyWidthTheSidebarShows)
{
    // The width before any measurement is a wide default, so the sidebar starts shown and
    // isMeasured tells the default from a real width.
    EXPECT_EQ(m_state.windowWidth(), 1200);
    EXPECT_FALSE(m_state.isMeasured());
    EXPECT_FALSE(m_state.isCollapsed());
}

} // namespace
