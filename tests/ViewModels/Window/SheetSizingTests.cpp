/*
 * Checks how a sheet's height is fitted to its content, its window and a size limit, and how
 * several reported heights become one. The content height is rounded up, raised to at least 200
 * and then held under a cap, so the cap wins over the minimum.
 */
#include "ViewModels/Window/SheetSizing.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using SheetSizing::defaultLimit;
using SheetSizing::sheetFittedSize;

TEST(SheetSizing, heightFollowsTheContentWithinTheWindowAndTheLimit)
{
    struct Case
    {
        const char *what;
        std::optional<double> content;
        std::optional<double> window;
        QSizeF limit;
        double height;
    };
    // The cap is the smaller of the limit's height and the window's height less 20, rounded down
    // and never negative: 500.9 leaves 480.9, so 480, and 15 leaves -5, so 0. With a cap of 150,
    // content of 1 gives 150, not 200.
    const Case cases[] = {
            {"rounds the content up", 350.2, 900, defaultLimit, 351},
            {"raises short content to 200", 120, 900, defaultLimit, 200},
            {"raises just under 200", 199.5, 900, defaultLimit, 200},
            {"lowers tall content to the limit", 1000, 900, defaultLimit, 720},
            {"takes the cap when nothing is reported", std::nullopt, 900, defaultLimit, 720},
            {"treats an unmeasured 0 as nothing reported", 0, 900, defaultLimit, 720},
            {"keeps 20 points of a low window", 1000, 500, defaultLimit, 480},
            {"rounds the window's room down", 1000, 500.9, defaultLimit, 480},
            {"never goes below 0 in a tiny window", 350, 15, defaultLimit, 0},
            {"never exceeds a cap under 200", 1, 900, QSizeF(600, 150), 150},
            {"takes the limit without a window", std::nullopt, std::nullopt, defaultLimit, 720},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const QSizeF size = sheetFittedSize(c.content, c.window, c.limit);
        EXPECT_EQ(size.height(), c.height);
        // The width is the limit's in every case, even where the window is tiny.
        EXPECT_EQ(size.width(), c.limit.width());
    }
}

TEST(SheetSizing, theTallestReportedHeightWinsAndNoneChangesNothing)
{
    using SheetSizing::combineFittedHeights;
    // No report must stay distinct from a number, since the sizing takes the whole cap for it.
    EXPECT_EQ(combineFittedHeights(std::nullopt, std::nullopt), std::nullopt);
    EXPECT_EQ(combineFittedHeights(300.0, std::nullopt), 300.0);
    EXPECT_EQ(combineFittedHeights(std::nullopt, 120.0), 120.0);
    EXPECT_EQ(combineFittedHeights(300.0, 120.0), 300.0);
    EXPECT_EQ(combineFittedHeights(120.0, 300.0), 300.0);
}

} // namespace
