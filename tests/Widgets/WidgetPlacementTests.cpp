/*
 * Checks where a new widget's face is put on a desktop that already holds others, first against a
 * table of layouts with known answers and then by placing a run of mixed sizes. The placement
 * works on faces alone, so the tests add the hover strip and the gap themselves when they work out
 * the expected spots and the space a window needs.
 */
#include "Widgets/Host/WidgetPlacement.h"

#include "TestSupport/QtPrinters.h"
#include "Widgets/WidgetFamily.h"

#include <gtest/gtest.h>

namespace WidgetPlacementTestsFile {

using WidgetPlacement::gap;
using WidgetPlacement::hoverStrip;

const QSize small = WidgetFamilies::size(WidgetFamily::systemSmall);
const QSize medium = WidgetFamilies::size(WidgetFamily::systemMedium);
const QSize large = WidgetFamilies::size(WidgetFamily::systemLarge);

// A widget's window (its face and the hover strip above it) with the gap kept around it.
QRect kept(const QRect &face)
{
    return face.adjusted(-gap, -gap - hoverStrip, gap, gap);
}

TEST(WidgetPlacementTests, ANewWidgetTakesTheFirstFreeSpotRowByRow)
{
    const QRect desktop(0, 0, 1280, 800);
    const QPoint first(gap, gap + hoverStrip);
    // A lower row leaves room for one gap and for the strip of the widget below, so that strip
    // does not reach into the row above.
    const int secondRow = first.y() + small.height() + gap + hoverStrip;
    const struct
    {
        const char *name;
        QSize size;
        QList<QRect> taken;
        QRect area;
        // The top left of the face, not of its window, whose strip lies above this point.
        QPoint spot;
    } cases[] = {
            {"an empty desktop", small, {}, desktop, first},
            {"an empty desktop beside a panel",
             small,
             {},
             QRect(0, 32, 1280, 768),
             first + QPoint(0, 32)},
            {"right of the first",
             small,
             {QRect(first, small)},
             desktop,
             {first.x() + small.width() + gap, first.y()}},
            {"into the hole a removed widget left",
             small,
             {QRect(first + QPoint(small.width() + gap, 0), small)},
             desktop,
             first},
            {"a hole too narrow for it is passed over",
             medium,
             {QRect(first, small), QRect(first + QPoint(small.width() + gap + 200, 0), small)},
             desktop,
             {first.x() + 2 * small.width() + 2 * gap + 200, first.y()}},
            {"below the row when the row is full",
             small,
             {QRect(first, QSize(desktop.width() - 2 * gap, small.height()))},
             desktop,
             {first.x(), secondRow}},
            {"a large one below a row of small ones keeps its strip clear of them",
             large,
             {QRect(first, small), QRect(first + QPoint(small.width() + gap, 0), small),
              QRect(first + QPoint(2 * (small.width() + gap), 0),
                    QSize(desktop.width() - 3 * small.width() - 4 * gap, small.height()))},
             desktop,
             {first.x(), secondRow}},
            {"a desktop with no room: a step from the corner per widget",
             large,
             {QRect(first, QSize(desktop.width() - 2 * gap, desktop.height() - 100))},
             desktop,
             first + QPoint(2 * gap, 2 * gap)},
    };
    // In the narrow hole case the two small faces stand gap + 200 apart, which leaves 200 - gap
    // once a gap is kept on both sides, too little for the medium one. It goes right of the second
    // face instead. With no room at all, one widget already placed gives one step of 2 * gap right
    // and down from the first spot.
    for (const auto &test : cases) {
        SCOPED_TRACE(test.name);
        EXPECT_EQ(WidgetPlacement::freeSpot(test.size, test.taken, test.area), test.spot);
    }
}

// Widgets of every size placed one after another, as the gallery's Add buttons do, never cover
// one another nor the strip above one, and stay on the desktop while there is room.
TEST(WidgetPlacementTests, WidgetsPlacedInTurnNeverOverlap)
{
    const QRect desktop(0, 27, 1920, 1053);
    QList<QRect> placed;
    for (int turn = 0; turn < 12; ++turn) {
        // Twelve turns run through the three sizes four times, so each size meets rows begun by
        // the others.
        const QSize size = QList<QSize> {small, medium, large}[turn % 3];
        const QRect face(WidgetPlacement::freeSpot(size, placed, desktop), size);
        EXPECT_TRUE(desktop.contains(kept(face))) << "turn " << turn;
        for (const QRect &other : std::as_const(placed)) {
            // Only the older widget is widened by the gap; the new one gets just its strip.
            // Neighbours may share a single gap, and widening both would demand two.
            EXPECT_FALSE(kept(other).intersects(face.adjusted(0, -hoverStrip, 0, 0)))
                    << "turn " << turn;
        }
        placed.append(face);
    }
}

} // namespace WidgetPlacementTestsFile
