/*
 * Checks placedDialogFrame, which works out a dialog's frame from its size, the main window's
 * frame and the list of screens. Each row of one table feeds it a layout and compares the frame it
 * returns.
 */
#include "App/DialogPlacement.h"

#include "TestSupport/QtPrinters.h"

#include <gtest/gtest.h>

namespace {

// Screen coordinates grow downward: a panel 25 high along the top of the primary screen, and a
// shorter second screen to its right.
const QRectF dialogPrimary(0, 25, 1920, 1055);
// It has no panel on top and ends at y 720, while the primary ends at 25 + 1055 = 1080, so a clamp
// to the wrong screen shows in the result.
const QRectF dialogSecondary(1920, 0, 1280, 720);

// A dialog opens over the middle of the main window, and always whole on one screen.
TEST(PlacedDialogFrameTest, CentresOverTheMainWindowInsideItsScreen)
{
    struct Case
    {
        const char *name;
        QSizeF size;
        // Empty when the main window is closed; the dialog then centres on the first screen
        // listed: 960 - 300 = 660 and 552.5 - 200 = 352.5.
        std::optional<QRectF> over;
        QList<QRectF> screens;
        // Centred first, then clamped: the low main window has its middle at y 1000, so the dialog
        // would span 650 to 1350 and is lifted to 1080 - 700 = 380.
        QRectF placed;
    };
    const Case cases[] = {
            {"over the main window's middle",
             {600, 400},
             QRectF(100, 100, 1000, 800),
             {dialogPrimary},
             {300, 300, 600, 400}},
            {"main window closed: the primary screen's middle",
             {600, 400},
             std::nullopt,
             {dialogPrimary, dialogSecondary},
             {660, 352.5, 600, 400}},
            {"main window low on the screen: lifted to end at its bottom",
             {600, 700},
             QRectF(0, 700, 800, 600),
             {dialogPrimary},
             {100, 380, 600, 700}},
            {"main window in a corner: kept off the panel and the left edge",
             {600, 400},
             QRectF(-200, -100, 400, 300),
             {dialogPrimary},
             {0, 25, 600, 400}},
            {"main window on the second screen: placed there",
             {600, 400},
             QRectF(2000, 100, 1000, 500),
             {dialogPrimary, dialogSecondary},
             {2200, 150, 600, 400}},
            {"taller than its screen: as tall, on its top",
             {600, 900},
             QRectF(2000, 100, 1000, 500),
             {dialogPrimary, dialogSecondary},
             {2200, 0, 600, 720}},
            {"no screens: over the main window",
             {200, 100},
             QRectF(0, 0, 400, 300),
             {},
             {100, 100, 200, 100}},
    };
    for (const Case &row : cases) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(placedDialogFrame(row.size, row.over, row.screens), row.placed);
    }
}

} // namespace
