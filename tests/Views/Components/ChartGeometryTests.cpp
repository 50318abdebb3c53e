/*
 * Checks the arithmetic behind the charts with plain numbers and no view: scales between values
 * and pixels, axis ticks, curves, the nearest point, donut and gauge angles, and daily bars. Most
 * tests walk a table of cases, with SCOPED_TRACE naming the row that failed. Empty, reversed,
 * negative and non-finite inputs sit beside the ordinary ones, because the results expected for
 * them are part of the contract.
 */
#include "Views/Components/ChartArcs.h"
#include "Views/Components/ChartScale.h"
#include "Views/Components/ChartSpline.h"
#include "Views/Components/DailySpendBars.h"
#include "Views/Components/NearestPoint.h"

#include "TestSupport/QtPrinters.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace {

// NaN compares unequal to everything, itself included, so the cases that pass it in expect a
// definite fallback rather than NaN coming back out.
constexpr double nan = std::numeric_limits<double>::quiet_NaN();

TEST(ChartScaleTest, mapsValuesToPixelsAndBackInEitherDirection)
{
    // A vertical scale: the low value at the bottom pixel.
    const ChartScale vertical(0, 40, 200, 0);
    // Forty units over 200 pixels is 5 pixels a unit, counted up from the bottom: 10 lands at 200
    // - 50 = 150, and 50 lands above the plot at -50.
    EXPECT_DOUBLE_EQ(vertical.position(0), 200);
    EXPECT_DOUBLE_EQ(vertical.position(40), 0);
    EXPECT_DOUBLE_EQ(vertical.position(10), 150);
    EXPECT_DOUBLE_EQ(vertical.position(50), -50) << "values outside the domain are not clamped";
    EXPECT_DOUBLE_EQ(*vertical.value(150), 10);

    // Thirty-one day slots share 310 pixels, 10 each. Day 1 covers 0.5 to 1.5, so its centre is at
    // pixel 5.
    const ChartScale days(0.5, 31.5, 0, 310);
    EXPECT_DOUBLE_EQ(days.position(1), 5);
    EXPECT_DOUBLE_EQ(*days.value(days.position(15.25)), 15.25);
}

TEST(ChartScaleTest, aPlotWithoutExtentHasNoValuesAndAnEmptyDomainDrawsInTheMiddle)
{
    // With both ends at pixel 50, a pixel cannot be turned back into one value, so the result is
    // empty.
    EXPECT_FALSE(ChartScale(0, 10, 50, 50).value(50));
    EXPECT_FALSE(ChartScale(0, 10, 0, 100).value(nan));
    // A domain of one value would divide by zero; every value goes to the middle pixel instead,
    // even 1000.
    EXPECT_DOUBLE_EQ(ChartScale(7, 7, 0, 100).position(7), 50);
    EXPECT_DOUBLE_EQ(ChartScale(7, 7, 0, 100).position(1000), 50);
}

TEST(NiceAxisTest, widensTheExtentToThreeToFiveTicksOfOneTwoOrFiveTimesAPowerOfTen)
{
    // For 0 to 47, a step of 10 would need six ticks up to 50, so the step becomes 20 and the axis
    // ends at 60. A single value, 250, is widened on both sides, and a NaN bound gives the same
    // axis as nothing spent.
    const struct
    {
        std::string name;
        double low;
        double high;
        QList<double> ticks;
    } cases[] = {
            {"a day's top bar", 0, 40, {0, 10, 20, 30, 40}},
            {"just past a round step", 0, 47, {0, 20, 40, 60}},
            {"nothing spent", 0, 0, {0, 0.5, 1}},
            {"cents", 0, 0.3, {0, 0.1, 0.2, 0.3}},
            {"net worth far from zero", 10150, 11920, {10000, 10500, 11000, 11500, 12000}},
            {"one value", 250, 250, {100, 200, 300, 400}},
            {"losses", -1200, -300, {-1500, -1000, -500, 0}},
            {"bounds given backwards", 40, 0, {0, 10, 20, 30, 40}},
            {"not finite", nan, 5, {0, 0.5, 1}},
    };
    for (const auto &testCase : cases) {
        SCOPED_TRACE(testCase.name);
        const NiceAxis axis = NiceAxis::covering(testCase.low, testCase.high);
        // The sizes must match before the loop indexes both lists.
        ASSERT_EQ(axis.ticks.size(), testCase.ticks.size());
        for (qsizetype index = 0; index < axis.ticks.size(); ++index)
            EXPECT_NEAR(axis.ticks[index], testCase.ticks[index], 1e-9);
        EXPECT_DOUBLE_EQ(axis.low, axis.ticks.first());
        EXPECT_DOUBLE_EQ(axis.high, axis.ticks.last());
        EXPECT_GE(axis.ticks.size(), 3);
        EXPECT_LE(axis.ticks.size(), 5);
        // NaN appears only as a low bound in the table, and comparisons with it would fail. The
        // min and max below allow for the bounds given backwards.
        if (std::isfinite(testCase.low)) {
            EXPECT_LE(axis.low, std::min(testCase.low, testCase.high));
            EXPECT_GE(axis.high, std::max(testCase.low, testCase.high));
        }
    }
}

TEST(ChartSplineTest, theLineRunsThroughEveryPointAndTheAreaSharesItsEdge)
{
    const QList<QPointF> points {{0, 50}, {40, 10}, {80, 30}, {120, 0}};
    // QPainterPath stores one element for the starting move and three for each cubic, the third
    // being its end point. Four points make 10 elements, with the points themselves at 0, 3, 6 and
    // 9.
    const QPainterPath line = ChartSpline::line(points);
    // One cubic piece between neighbours, each ending exactly on the next point.
    ASSERT_EQ(line.elementCount(), 1 + 3 * (points.size() - 1));
    for (qsizetype index = 0; index < points.size(); ++index)
        EXPECT_EQ(QPointF(line.elementAt(int(3 * index))), points[index]) << index;

    // The area closes down to y = 60 and must begin with the line's own elements, or fill and
    // stroke would part. Since y grows downwards, (60, 55) lies under the curve and (60, 5) above
    // it.
    const QPainterPath area = ChartSpline::area(points, 60);
    for (int element = 0; element < line.elementCount(); ++element)
        EXPECT_EQ(QPointF(area.elementAt(element)), QPointF(line.elementAt(element))) << element;
    EXPECT_TRUE(area.contains(QPointF(60, 55)));
    EXPECT_FALSE(area.contains(QPointF(60, 5)));
}

TEST(ChartSplineTest, aCurveNeedsTwoPoints)
{
    EXPECT_TRUE(ChartSpline::line({}).isEmpty());
    // The element count is checked because isEmpty() is also true for a path holding just a
    // starting move.
    EXPECT_EQ(ChartSpline::line({{3, 4}}).elementCount(), 1);
    EXPECT_TRUE(ChartSpline::area({{3, 4}}, 10).isEmpty());
}

TEST(NearestPointTest, scansTheSeriesInItsOrderAndTheEarlierOfEquallyNearValuesWins)
{
    // With 10 and 20 both 5 away from 15, index 0 wins. Order in the list decides, not size: in
    // {20, 40, 10} the same target also gives 0, the value 20.
    const struct
    {
        std::string name;
        QList<double> values;
        double target;
        std::optional<qsizetype> index;
    } cases[] = {
            {"nearest", {10, 20, 30}, 22, 1},
            {"a tie", {10, 20, 30}, 15, 0},
            {"a tie in an unsorted series", {30, 20, 10}, 25, 0},
            {"a tie with the later value first", {20, 40, 10}, 15, 0},
            {"past the end", {10, 20, 30}, 1000, 2},
            {"one value is nearest anywhere", {10}, -1e12, 0},
            {"a repeated value", {10, 20, 20}, 21, 1},
            {"none", {}, 5, std::nullopt},
    };
    for (const auto &testCase : cases) {
        SCOPED_TRACE(testCase.name);
        EXPECT_EQ(nearestIndex(testCase.values, testCase.target), testCase.index);
    }
}

TEST(DonutSectorsTest, eachValueAboveZeroTakesItsShareFromTwelveOClock)
{
    // Each sector holds the value's index, its start angle and its sweep: 300 of 400 takes 270
    // degrees, and the next starts there with the other 90. Below, only the two 100s count towards
    // the total, so each takes 180.
    EXPECT_EQ(donutSectors({300, 100}), (QList<DonutSector> {{0, 0, 270}, {1, 270, 90}}));
    // A group that nets to nothing or less has no sector and takes no share; the others keep
    // their positions, so they keep their colours.
    EXPECT_EQ(donutSectors({100, 0, -50, 100, nan}),
              (QList<DonutSector> {{0, 0, 180}, {3, 180, 180}}));
    EXPECT_TRUE(donutSectors({0, -3}).isEmpty());
    EXPECT_TRUE(donutSectors({}).isEmpty());
}

TEST(GaugeSweepTest, aScoreSweepsItsShareOfTheTrackAndAScoreNoNumberCanShowSweepsNothing)
{
    // The sweep is score / 100 * 270, so 72.9 gives 196.83. A score of 120 is not capped and runs
    // past the track to 324, while negative and non-finite scores, and one as large as 3e9, give
    // 0.
    const struct
    {
        double score;
        double sweep;
    } cases[] = {
            {0, 0},     {100, 270}, {50, 135}, {72.9, 196.83},
            {120, 324}, {-5, 0},    {nan, 0},  {std::numeric_limits<double>::infinity(), 0},
            {3e9, 0},
    };
    for (const auto &testCase : cases) {
        SCOPED_TRACE(testCase.score);
        EXPECT_NEAR(gaugeSweep(testCase.score, 270), testCase.sweep, 1e-9);
    }
}

TEST(DailySpendBarsTest, everyDayHasASlotAndTheAxisNamesEveryWeeksFirstDay)
{
    // Slots reach half a day either side, so 31 days end at 31.5. Ticks step by 7 from day 1, and
    // the 29th appears only if the month has it. Zero or negative counts are treated as one day.
    const struct
    {
        int days;
        double last;
        QList<double> ticks;
    } cases[] = {
            {31, 31.5, {1, 8, 15, 22, 29}},
            {28, 28.5, {1, 8, 15, 22}},
            {29, 29.5, {1, 8, 15, 22, 29}},
            {0, 1.5, {1}},
            {-4, 1.5, {1}},
    };
    for (const auto &testCase : cases) {
        SCOPED_TRACE(testCase.days);
        EXPECT_DOUBLE_EQ(DailySpendBars::firstDay(), 0.5);
        EXPECT_DOUBLE_EQ(DailySpendBars::lastDay(testCase.days), testCase.last);
        EXPECT_EQ(DailySpendBars::dayTicks(testCase.days), testCase.ticks);
    }
}

TEST(DailySpendBarsTest, aDaysExpensesAndIncomeStandSideBySideAndNothingOrLessHasNoBar)
{
    // Day 3 is centred on 3: its 40 fills 2.6 to 3 and its 15 fills 3 to 3.4, leaving 0.2 clear
    // before day 4's slot would begin its bars. Each amount is judged alone, so day 7 keeps its 12
    // although the other amount is NaN, and a lone bar stays on its own side.
    const QList<DailySpend> days {
            {QDate(), 3, 15, 40}, {QDate(), 4, 0, 0},    {QDate(), 5, -10, -2},
            {QDate(), 6, 7, 0},   {QDate(), 7, nan, 12},
    };
    EXPECT_EQ(DailySpendBars::bars(days),
              (QList<DailyBar> {
                      {2.6, 3, 40, false},
                      {3, 3.4, 15, true},
                      {6, 6.4, 7, true},
                      {6.6, 7, 12, false},
              }));
}

} // namespace
