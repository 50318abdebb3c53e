/*
 * Checks the plain functions that choose colours, symbols and bar lengths for the insights,
 * without loading a view. Each choice is tested at its edges: kinds that differ only by case or a
 * space, scores just beside a band, and shares that are zero, negative or not finite. Colours are
 * compared with the light palette's own entries, so a change of shade in the palette does not
 * break these tests.
 */
#include "Views/Insights/InsightRules.h"

#include "Shared/Palette.h"
#include "TestSupport/QtPrinters.h"
#include "Views/Components/Symbols.h"

#include <gtest/gtest.h>

#include <limits>

using namespace Qt::StringLiterals;

namespace {

constexpr double insightRulesNan = std::numeric_limits<double>::quiet_NaN();
constexpr double insightRulesInfinity = std::numeric_limits<double>::infinity();

TEST(InsightRulesTest, onlyTheExactAlertKindsGetTheirOwnTintAndSymbol)
{
    const Palette &palette = Palette::forScheme(Palette::ColorScheme::light);
    // The match is exact and case-sensitive: "Danger" falls to the same brand tint and info symbol
    // as an unknown or null kind.
    const struct
    {
        QString type;
        QColor tint;
        QString symbol;
    } cases[] = {
            {u"danger"_s, palette.danger, u"exclamationmark.triangle.fill"_s},
            {u"warning"_s, palette.warning, u"exclamationmark.circle.fill"_s},
            {u"Danger"_s, palette.brand, u"info.circle.fill"_s},
            {u"info"_s, palette.brand, u"info.circle.fill"_s},
            {QString(), palette.brand, u"info.circle.fill"_s},
    };
    for (const auto &testCase : cases) {
        SCOPED_TRACE(testCase.type.toStdString());
        EXPECT_EQ(InsightRules::alertTint(testCase.type), testCase.tint);
        EXPECT_EQ(InsightRules::alertSymbol(testCase.type), testCase.symbol);
    }
}

TEST(InsightRulesTest, aMomentsBadgeIsChosenByItsExactTypeAndIsASymbolTheFontDraws)
{
    // As with alerts, nothing is trimmed or folded: " payday" and "Payday" both get the fallback,
    // sparkles.
    const struct
    {
        QString type;
        QString symbol;
    } cases[] = {
            {u"bill_due"_s, u"calendar.badge.exclamationmark"_s},
            {u"payday"_s, u"dollarsign.circle.fill"_s},
            {u"tight_cash"_s, u"exclamationmark.triangle.fill"_s},
            {u"found_money"_s, u"sparkle.magnifyingglass"_s},
            {u"subscriptions"_s, u"creditcard.fill"_s},
            {u"health"_s, u"heart.text.square.fill"_s},
            {u"Payday"_s, u"sparkles"_s},
            {u" payday"_s, u"sparkles"_s},
            {QString(), u"sparkles"_s},
    };
    for (const auto &testCase : cases) {
        SCOPED_TRACE(testCase.type.toStdString());
        EXPECT_EQ(InsightRules::momentSymbol(testCase.type), testCase.symbol);
        // A symbol name the font does not hold would compare equal above and still draw nothing,
        // so membership is checked separately.
        EXPECT_TRUE(Symbols::contains(InsightRules::momentSymbol(testCase.type)));
    }
}

TEST(InsightRulesTest, aHealthScoreIsGreenAmberOrRedByItsBand)
{
    const Palette &palette = Palette::forScheme(Palette::ColorScheme::light);
    // The bands are 71 to 100 for brand and 51 to 70 for warning, ends included; everything else
    // is danger. The bands leave gaps between whole numbers, so 70.5 is danger although both 70
    // and 71 are not. Not a number lies in no band, as its comparisons are false.
    const struct
    {
        double score;
        QColor tint;
    } cases[] = {
            {71, palette.brand},    {100, palette.brand},
            {85.5, palette.brand},  {70, palette.warning},
            {51, palette.warning},  {50.9, palette.danger},
            {70.5, palette.danger}, {100.5, palette.danger},
            {-1, palette.danger},   {insightRulesNan, palette.danger},
    };
    for (const auto &testCase : cases) {
        SCOPED_TRACE(testCase.score);
        EXPECT_EQ(InsightRules::scoreTint(testCase.score), testCase.tint);
    }
}

TEST(InsightRulesTest, barsMeasureTheirShareAndDrawNothingForNoShare)
{
    // The length is track times share: 80 * 0.855 = 68.4.
    EXPECT_NEAR(InsightRules::barLength(80, 0.855), 68.4, 1e-9);
    EXPECT_DOUBLE_EQ(InsightRules::barLength(80, 1.2), 96) << "past the track, as given";
    // An infinite share must give 0 too, not an endless bar, so testing for a positive share alone
    // would not be enough.
    for (const double share : {0.0, -0.5, insightRulesNan, insightRulesInfinity})
        EXPECT_EQ(InsightRules::barLength(80, share), 0) << share;

    EXPECT_DOUBLE_EQ(InsightRules::shareOfTotal(25, 100), 0.25);
    // Unlike barLength, shareOfTotal stops at 1: 250 / 100 would be 2.5.
    EXPECT_DOUBLE_EQ(InsightRules::shareOfTotal(250, 100), 1);
    // A total that is zero, negative or not a number gives no share, which keeps infinities and
    // negative lengths out of the bars.
    EXPECT_EQ(InsightRules::shareOfTotal(25, 0), 0);
    EXPECT_EQ(InsightRules::shareOfTotal(25, -10), 0);
    EXPECT_EQ(InsightRules::shareOfTotal(25, insightRulesNan), 0);
}

} // namespace
