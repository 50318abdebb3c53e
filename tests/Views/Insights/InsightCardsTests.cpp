/*
 * Loads the small building blocks of the insights cards one at a time, with chosen properties, and
 * checks the text and geometry they end up with. The tables pair ordinary values with the awkward
 * ones: zero, negative, not a number, and shares past the whole. Bars and arcs are compared with
 * lengths worked out by hand, texts with whole numbers cut off rather than rounded. The last test
 * resizes one live card instead of loading it again, since its height has to follow later widths
 * too.
 */
#include "Views/ViewTest.h"

#include "Services/CurrencyStore.h"
#include "Shared/CurrencyFormatting.h"
#include "TestSupport/RunTask.h"

#include <QFont>
#include <QQuickItem>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;
using TestSupport::runUntil;

namespace {

class InsightCardsTest : public ViewTest
{
protected:
    // Read afresh at each call, because the arc's sweep changes while the gauge grows.
    double sweep() { return m_view.find(u"score-gauge-arc"_s)->property("sweep").toDouble(); }
};

TEST_F(InsightCardsTest, theGaugeGrowsOnceToItsScoreAndShowsItsWholeNumber)
{
    // A full gauge is 270 degrees, so 72.9 gives 72.9 / 100 * 270 = 196.83 while the text drops
    // the fraction to 72. A negative score keeps its text, -12, but draws no arc; not a number
    // shows 0 and draws none.
    const struct
    {
        double score;
        QString shown;
        double sweep;
    } cases[] = {
            {100, u"100"_s, 270}, {72.9, u"72"_s, 196.83},
            {0, u"0"_s, 0},       {std::numeric_limits<double>::quiet_NaN(), u"0"_s, 0},
            {-12, u"-12"_s, 0},
    };
    for (const auto &testCase : cases) {
        SCOPED_TRACE(testCase.score);
        ASSERT_TRUE(m_view.load(u"ScoreGauge"_s, {{u"score"_s, testCase.score}}, {200, 200}));
        EXPECT_EQ(m_view.text(u"score-gauge-value"_s), testCase.shown);
        // Only scores with an arc can be seen growing. For a sweep of 0 the check that the arc
        // starts shorter than its end could not hold.
        if (testCase.sweep > 0) {
            EXPECT_LT(sweep(), testCase.sweep) << "the arc starts from empty";
            // The final sweep is compared only once growth has reached exactly 1; earlier it would
            // be a value from the middle of the animation.
            ASSERT_TRUE(runUntil([&] {
                return m_view.find(u"score-gauge"_s)->property("growth").toDouble() == 1;
            }));
        }
        EXPECT_NEAR(sweep(), testCase.sweep, 1e-9);
    }
}

TEST_F(InsightCardsTest, theConfidenceMeterShowsAWholePercentAndABarOfItsShare)
{
    // The expected widths follow from a track of 80: 0.855 * 80 = 68.4 and 1.2 * 80 = 96, so a
    // share above one runs past the track. The percent is cut, not rounded: 85.5 shows as 85%.
    const struct
    {
        double score;
        QString percent;
        double barWidth;
    } cases[] = {
            {0.855, u"85%"_s, 68.4},
            {1.2, u"120%"_s, 96},
            {std::numeric_limits<double>::quiet_NaN(), u"0%"_s, 0},
    };
    for (const auto &testCase : cases) {
        SCOPED_TRACE(testCase.score);
        ASSERT_TRUE(m_view.load(u"ConfidenceMeter"_s, {{u"score"_s, testCase.score}}));
        EXPECT_EQ(m_view.text(u"confidence-percent"_s), testCase.percent);
        EXPECT_NEAR(m_view.find(u"confidence-bar"_s)->width(), testCase.barWidth, 1e-9);
    }
}

TEST_F(InsightCardsTest, anAlertShowsItsShortfallOnlyWhenThereIsOne)
{
    // The order matters: the row with 120.5 is loaded last, and the checks after the loop read its
    // text.
    for (const double shortfall : {0.0, 120.5}) {
        SCOPED_TRACE(shortfall);
        ASSERT_TRUE(m_view.load(u"AlertRow"_s,
                                {{u"type"_s, u"danger"_s},
                                 {u"message"_s, u"Rent may bounce"_s},
                                 {u"date"_s, u"2025-03-14"_s},
                                 {u"shortfall"_s, shortfall},
                                 {u"width"_s, 400}}));
        EXPECT_EQ(m_view.isShown(u"alert-shortfall"_s), shortfall > 0);
    }
    // The amount is built with the app's own formatter and display currency, so the expectation
    // holds whichever currency is set.
    EXPECT_EQ(m_view.text(u"alert-shortfall"_s),
              u"Shortfall "_s
                      + CurrencyFormatting::formatCurrency(
                              120.5, CurrencyStore::shared()->displayCurrency()));
    // The row is not loaded again, so its text has to follow the language while it is on screen.
    useLanguage(u"es"_s);
    EXPECT_TRUE(m_view.text(u"alert-shortfall"_s).startsWith(u"Faltan "_s));
}

TEST_F(InsightCardsTest, anExpenseRowsBarIsItsAmountAgainstTheTotal)
{
    // The share is amount over total, held to at most 1: 250 of 100 fills the bar. A total of 0
    // gives an empty bar rather than a division by zero.
    const struct
    {
        double amount;
        double total;
        double share;
    } cases[] = {{25, 100, 0.25}, {250, 100, 1}, {25, 0, 0}};
    for (const auto &testCase : cases) {
        SCOPED_TRACE(testCase.amount);
        ASSERT_TRUE(m_view.load(u"ExpenseCategoryRow"_s,
                                {{u"label"_s, u"Dining"_s},
                                 {u"amount"_s, testCase.amount},
                                 {u"percentage"_s, 41.9},
                                 {u"total"_s, testCase.total},
                                 {u"width"_s, 400}}));
        const QQuickItem *bar = m_view.find(u"expense-category-bar"_s);
        EXPECT_NEAR(bar->width(), bar->parentItem()->width() * testCase.share, 1e-9);
        // The percent comes from the percentage property, cut from 41.9 to 41, and stays the same
        // whatever the bar's share is.
        EXPECT_EQ(m_view.text(u"expense-category-percent"_s), u"41%"_s);
    }
}

// A link card in the insights' card grid is as tall as its wrapped detail needs at each width the
// grid gives it, the first and every later one: none of the detail runs past the card and no
// empty band is left under it. At these widths the detail wraps taller than the icon tile.
TEST_F(InsightCardsTest, aLinkCardIsAsTallAsItsWrappedDetailAtEachWidth)
{
    QQuickItem *grid = m_view.loadSource(R"(
        import QtQuick
        import Pelfin
        CardGrid {
            columns: 1
            InsightLinkCard {
                objectName: "card"
                title: "Tax time"
                detail: "Spot possible deductions & estimate your refund boost"
                symbol: "doc.text.magnifyingglass"
            }
        })",
                                         {{u"width"_s, 400}});
    ASSERT_TRUE(grid);
    QQuickItem *card = m_view.find(u"card"_s);
    ASSERT_TRUE(card);
    const double inset = card->property("inset").toDouble();
    // The width returns to 400 at the end, so a card that only ever grows taller would fail the
    // last pass.
    for (const int width : {400, 250, 180, 400}) {
        SCOPED_TRACE(width);
        grid->setWidth(width);
        m_view.settle();
        const QQuickItem *detail = m_view.find(u"insight-link-detail"_s);
        ASSERT_TRUE(detail);
        // The bottom of the detail's last line.
        const double linesHeight = detail->implicitHeight();
        // One line is shorter than twice the font's pixel size, so passing this means at least two
        // lines.
        EXPECT_GT(linesHeight, 2 * detail->property("font").value<QFont>().pixelSize())
                << "the detail wraps";
        // Measured from the text's implicit height, not the item's own, so that text spilling out
        // of its item would be noticed. The point is mapped into the card's coordinates to be
        // compared with the card's height.
        const double detailBottom = detail->mapToItem(card, QPointF(0, linesHeight)).y();
        EXPECT_NEAR(card->height() - detailBottom, inset, 1);
    }
}

} // namespace
