/*
 * Tests the arithmetic behind spending bars: the spent share of a limit, that share as a whole
 * percentage, and how full each segment of a bar is. The tables go beyond ordinary amounts to
 * refunds, missing or negative limits, NaN and infinity, since the results must stay between 0 and
 * 1, or 0 and 100, for them too.
 */
#include "ViewModels/Components/SpendFractions.h"

#include <gtest/gtest.h>

#include <array>
#include <limits>
#include <string>

namespace {

constexpr double nan = std::numeric_limits<double>::quiet_NaN();
constexpr double infinity = std::numeric_limits<double>::infinity();

TEST(SpendFractionTest, isTheSpentShareOfTheLimitWithinZeroAndOne)
{
    const struct
    {
        std::string name;
        double spent;
        double limit;
        // A limit of zero or less, -0.0 included, gives 1 once anything is spent and 0 otherwise.
        // NaN on either side gives 0, even against no limit.
        double fraction;
    } cases[] = {
            {"half", 50, 100, 0.5},
            {"over the limit", 150, 100, 1},
            {"a refund", -5, 100, 0},
            {"something against no limit", 5, 0, 1},
            {"nothing against no limit", 0, 0, 0},
            {"something against a negative limit", 5, -3, 1},
            {"something against negative zero", 5, -0.0, 1},
            {"a NaN limit", 5, nan, 0},
            {"a NaN spent", nan, 100, 0},
            {"a NaN spent against no limit", nan, 0, 0},
            {"an infinite spent", infinity, 100, 1},
            {"an infinite limit", 5, infinity, 0},
    };
    for (const auto &testCase : cases) {
        SCOPED_TRACE(testCase.name);
        EXPECT_DOUBLE_EQ(spendFraction(testCase.spent, testCase.limit), testCase.fraction);
    }
}

TEST(SpendPercentTest, roundsHalvesAwayFromZeroAndStaysWithinZeroAndAHundred)
{
    const struct
    {
        double fraction;
        // 0.125 is 12.5 percent and rounds up to 13, 0.375 is 37.5 and gives 38. Shares outside
        // the range are held to 0 or 100, and NaN gives 0.
        int percent;
    } cases[] = {
            {0.125, 13}, {0.375, 38}, {0.05, 5},       {0.994, 99},    {0.999, 100}, {1.5, 100},
            {-0.2, 0},   {nan, 0},    {infinity, 100}, {-infinity, 0}, {0, 0},
    };
    for (const auto &testCase : cases) {
        SCOPED_TRACE(testCase.fraction);
        EXPECT_EQ(spendPercent(testCase.fraction), testCase.percent);
    }
}

TEST(SegmentFillTest, fillsEverySegmentBeforeTheFractionAndThePartOfTheOneItEndsIn)
{
    const struct
    {
        double fraction;
        // The fraction times ten segments: 0.25 gives 2.5, so segments 0 and 1 are full, segment 2
        // is half full and the rest are empty.
        std::array<double, 10> fills;
    } cases[] = {
            {0.25, {1, 1, 0.5, 0, 0, 0, 0, 0, 0, 0}},   {0.35, {1, 1, 1, 0.5, 0, 0, 0, 0, 0, 0}},
            {0.125, {1, 0.25, 0, 0, 0, 0, 0, 0, 0, 0}}, {0.05, {0.5, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
            {0, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},        {1, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1}},
            {7, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1}},        {-0.2, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
            {nan, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    };
    for (const auto &testCase : cases) {
        SCOPED_TRACE(testCase.fraction);
        for (int index = 0; index < 10; ++index)
            EXPECT_DOUBLE_EQ(segmentFill(index, 10, testCase.fraction), testCase.fills[index])
                    << "segment " << index;
    }
}

TEST(SegmentFillTest, aBarWithoutSegmentsOrAnIndexPastItsEndFillsNothing)
{
    for (const double fraction : {0.0, 0.5, 1.0, 3.0}) {
        SCOPED_TRACE(fraction);
        for (const int index : {0, 1, 9})
            EXPECT_EQ(segmentFill(index, 0, fraction), 0);
        // Ten segments have indexes 0 to 9, so 10 is one past the end and stays empty even at a
        // fraction of 3.
        EXPECT_EQ(segmentFill(10, 10, fraction), 0);
    }
}

} // namespace
