/*
 * Checks that a window is brought within the usable area of a screen. The first test feeds plain
 * rectangles to the fitting function, where the order of the screens matters: the first one listed
 * wins ties and takes a window that is on no screen. The second test drives a real window through
 * the fitter, which makes it the main window at once but moves it only after it has appeared.
 */
#include "App/WindowFitter.h"

#include "TestSupport/QtPrinters.h"
#include "TestSupport/RunTask.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWindow>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Screen coordinates grow downward: a panel 25 high along the top of the primary screen, and a
// taller second screen to its right.
const QRectF primary(0, 25, 1920, 1055);
const QRectF secondary(1920, 0, 1280, 1024);

TEST(FittedWindowFrameTest, MovesAndShrinksOnlyAsFarAsTheUsableAreaRequires)
{
    struct Case
    {
        const char *name;
        QRectF window;
        QList<QRectF> screens;
        QRectF fitted;
    };
    // The window goes to the screen it overlaps most. At x 1800 and 800 wide it covers 120 of the
    // primary and 680 of the second, so it moves to 1920. At 1520 it covers 400 of each and goes
    // to the first, ending at 1920 - 800 = 1120.
    const Case cases[] = {
            {"inside: untouched", {100, 100, 800, 600}, {primary, secondary}, {100, 100, 800, 600}},
            {"right third beyond the edge moves left",
             {1400, 100, 900, 600},
             {primary},
             {1020, 100, 900, 600}},
            {"taller than the area: as tall, top on its top",
             {100, 300, 800, 1200},
             {primary},
             {100, 25, 800, 1055}},
            {"under the top panel moves down", {100, 0, 800, 600}, {primary}, {100, 25, 800, 600}},
            {"wider and beyond the left edge",
             {-300, 100, 2400, 600},
             {primary},
             {0, 100, 1920, 600}},
            {"more on the second screen goes there",
             {1800, 100, 800, 600},
             {primary, secondary},
             {1920, 100, 800, 600}},
            {"equal parts go to the screen listed first",
             {1520, 100, 800, 600},
             {primary, secondary},
             {1120, 100, 800, 600}},
            {"on no screen goes to the primary",
             {4000, 100, 800, 600},
             {primary, secondary},
             {1120, 100, 800, 600}},
            {"no screens: untouched", {4000, 100, 800, 600}, {}, {4000, 100, 800, 600}},
    };
    for (const Case &row : cases) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(fittedWindowFrame(row.window, row.screens), row.fitted);
    }
}

TEST(WindowFitterTest, FitsTheWindowOnceItHasAppearedAndBecomesTheMainWindow)
{
    const auto state = std::make_shared<MacAppState>();
    const QRect usable = QGuiApplication::primaryScreen()->availableGeometry();
    QWindow window;
    // right() is the last column inside the area, so a window 400 wide that starts 100 before it
    // reaches 299 columns too far.
    window.setGeometry(usable.right() - 100, usable.top() + 10, 400, 300);
    new WindowFitter(&window, state);
    EXPECT_EQ(state->mainWindow(), &window);

    window.show();
    // Read straight after show, before the test runs any events: the move must not have happened
    // yet.
    EXPECT_EQ(window.geometry().x(), usable.right() - 100) << "fitted before it appeared";
    // The frame, decorations included, meets the usable area's right edge.
    EXPECT_TRUE(TestSupport::runUntil(
            [&] { return window.frameGeometry().right() == usable.right(); }));
    // Only the horizontal position may change, since the window is neither too large nor too high
    // up.
    EXPECT_EQ(window.geometry().size(), QSize(400, 300));
    EXPECT_EQ(window.geometry().top(), usable.top() + 10);
}

} // namespace
