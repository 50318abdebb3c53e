/*
 * Checks how many tiles fit a row and how wide each becomes, for adaptive columns and for a fixed
 * pair.
 */
#include "ViewModels/Window/TileColumns.h"

#include <gtest/gtest.h>

namespace {

TEST(TileColumns, adaptiveColumnsFitAsManyMinimumTilesAsTheRowAllows)
{
    struct Case
    {
        double row;
        int count;
        double tile;
    };
    // Tiles are 12 apart: 268 holds two of 128, 267 only one. At 700, five tiles share 700 - 48 =
    // 652, so 130.4 each.
    const Case cases[] = {
            {100, 1, 128}, // never narrower than the minimum
            {128, 1, 128}, {267, 1, 267}, {268, 2, 128}, {700, 5, 130.4},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.row);
        EXPECT_EQ(TileColumns::adaptive().count(c.row), c.count);
        EXPECT_DOUBLE_EQ(TileColumns::adaptive().tileWidth(c.row), c.tile);
    }
}

TEST(TileColumns, twoColumnsShareAnyRow)
{
    EXPECT_EQ(TileColumns::two().count(348), 2);
    EXPECT_EQ(TileColumns::two().tileWidth(348), 169);
    EXPECT_EQ(TileColumns::two().tileWidth(20), 10);
}

} // namespace
