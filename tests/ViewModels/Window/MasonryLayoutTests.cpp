#include "ViewModels/Window/MasonryLayout.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <vector>

namespace {

// Cards of fixed heights, whatever the column width.
MasonryLayout::Arrangement arrange(const MasonryLayout &layout, double width,
                                   const std::vector<double> &heights)
{
    return layout.arrange(static_cast<qsizetype>(heights.size()), width,
                          [&](qsizetype card, double) { return heights.at(card); });
}

TEST(MasonryLayout, eachCardGoesToTheShortestColumnSoNoneRunsFarAhead)
{
    const auto arrangement = arrange(MasonryLayout(2, 16, 24), 1096, {300, 100, 50, 80, 40});
    EXPECT_EQ(arrangement.frames,
              (QList<QRectF> {QRectF(0, 0, 560, 300), QRectF(536, 0, 560, 100),
                              QRectF(536, 116, 560, 50), QRectF(536, 182, 560, 80),
                              QRectF(536, 278, 560, 40)}));
    EXPECT_EQ(arrangement.height, 318);
    const auto tied = arrange(MasonryLayout(3, 10, 24), 1632, {50, 50, 50, 50});
    EXPECT_EQ(tied.frames.at(3), QRectF(0, 60, 560, 50)) << "the first of the shortest";
}

TEST(MasonryLayout, aCardWithNothingToShowTakesNoColumn)
{
    const auto arrangement = arrange(MasonryLayout(2, 16, 24), 1096, {300, 0, 100, -1, 50});
    EXPECT_EQ(arrangement.frames,
              (QList<QRectF> {QRectF(0, 0, 560, 300), QRectF(), QRectF(536, 0, 560, 100), QRectF(),
                              QRectF(536, 116, 560, 50)}));
    EXPECT_EQ(arrangement.height, 300);
}

TEST(MasonryLayout, oneColumnStacksFullWidthCardsWithSpacingBetweenOnly)
{
    const auto arrangement = arrange(MasonryLayout(1, 12, 24), 700, {40, 60});
    EXPECT_EQ(arrangement.frames, (QList<QRectF> {QRectF(0, 0, 700, 40), QRectF(0, 52, 700, 60)}));
    EXPECT_EQ(arrangement.height, 112);
}

TEST(MasonryLayout, cardsReadColumnByColumnEachTopToBottomWithTheEmptyOnesLast)
{
    struct Case
    {
        const char *name;
        int columns;
        std::vector<double> heights;
        QList<qsizetype> readingOrder;
    };
    const Case cases[] = {
            // A tall first card: the next three stack beside it and are read after it.
            {"tall leading card", 2, {300, 100, 50, 80, 40}, {0, 1, 2, 3, 4}},
            // The leading column's second card was declared after two of the next column's.
            {"leading column filled late", 2, {100, 300, 50, 60}, {0, 2, 3, 1}},
            {"three columns", 3, {50, 50, 50, 50, 50}, {0, 3, 1, 4, 2}},
            {"empty cards", 2, {0, 100, -1, 80, 30}, {1, 3, 4, 0, 2}},
            {"one column", 1, {40, 0, 60}, {0, 2, 1}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const auto arrangement = arrange(MasonryLayout(c.columns, 16, 24), 1096, c.heights);
        EXPECT_EQ(arrangement.readingOrder, c.readingOrder);
    }
}

TEST(MasonryLayout, cardsAreMeasuredAtTheColumnWidth)
{
    // Text that wraps: the narrower the column, the taller the card.
    const auto arrangement = MasonryLayout(3, 0, 24).arrange(
            1, 1632, [](qsizetype, double columnWidth) { return 56000 / columnWidth; });
    EXPECT_EQ(arrangement.frames.at(0), QRectF(0, 0, 560, 100));
}

TEST(MasonryLayout, noCardsTakeNoHeight)
{
    const auto arrangement = arrange(MasonryLayout(2, 16, 24), 1096, {});
    EXPECT_TRUE(arrangement.frames.isEmpty());
    EXPECT_EQ(arrangement.height, 0);
}

TEST(MasonryLayout, withoutAFiniteProposalTheCentredColumnCapsApply)
{
    struct Case
    {
        int columns;
        std::optional<double> proposed;
        double width;
    };
    const Case cases[] = {
            {2, std::nullopt, 1096}, {3, std::nullopt, 1632},
            {1, std::nullopt, 760},  {3, std::numeric_limits<double>::infinity(), 1632},
            {2, 900, 900},           {2, 0, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.columns);
        EXPECT_EQ(MasonryLayout(c.columns, 16, 8).width(c.proposed), c.width);
    }
}

} // namespace
