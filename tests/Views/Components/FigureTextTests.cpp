#include "Views/Components/FigureText.h"
#include "Views/Insights/InsightRules.h"

#include "Shared/Palette.h"
#include "TestSupport/QtPrinters.h"

#include <gtest/gtest.h>

#include <clocale>
#include <limits>

using namespace Qt::StringLiterals;

namespace {

constexpr double nan = std::numeric_limits<double>::quiet_NaN();
constexpr double infinity = std::numeric_limits<double>::infinity();

// The process's C library formats as a German desktop would, with a decimal comma, while it
// lives: the figures must not follow it.
class CommaLocale
{
public:
    CommaLocale()
        : m_saved(std::setlocale(LC_ALL, nullptr))
    {
        for (const char *name : {"de_DE.UTF-8", "es_ES.UTF-8", "fr_FR.UTF-8"}) {
            if (std::setlocale(LC_ALL, name))
                break;
        }
    }
    ~CommaLocale() { std::setlocale(LC_ALL, m_saved.c_str()); }

private:
    std::string m_saved;
};

TEST(FigureTextTest, aChangeInPercentHasOneDecimalDigitAfterAPointAndAPlusOnlyWhenPositive)
{
    const CommaLocale desktop;
    const struct
    {
        double percent;
        bool isPositive;
        QString text;
    } cases[] = {
            {2.46, true, u"+2.5%"_s}, {-3.21, false, u"-3.2%"_s},       {0, true, u"+0.0%"_s},
            {0, false, u"0.0%"_s},    {12345.67, true, u"+12345.7%"_s}, {-0.04, false, u"-0.0%"_s},
    };
    for (const auto &testCase : cases) {
        SCOPED_TRACE(testCase.percent);
        EXPECT_EQ(FigureText::changePercent(testCase.percent, testCase.isPositive), testCase.text);
    }
}

TEST(FigureTextTest, aWholeNumberDropsTheFractionAndShowsZeroForWhatNoWholeNumberHolds)
{
    const struct
    {
        double value;
        QString whole;
        QString percent;
    } cases[] = {
            {72.9, u"72"_s, u"7290%"_s},
            {0.855, u"0"_s, u"85%"_s},
            {-3.7, u"-3"_s, u"-370%"_s},
            {100, u"100"_s, u"10000%"_s},
            {1234567.9, u"1234567"_s, u"123456789%"_s},
            {nan, u"0"_s, u"0%"_s},
            {infinity, u"0"_s, u"0%"_s},
            {3e9, u"0"_s, u"0%"_s},
    };
    for (const auto &testCase : cases) {
        SCOPED_TRACE(testCase.value);
        EXPECT_EQ(FigureText::wholeNumber(testCase.value), testCase.whole);
        EXPECT_EQ(FigureText::wholePercent(testCase.value), testCase.percent);
    }
}

TEST(InsightRulesTest, onlyTheExactAlertKindsGetTheirOwnTintAndSymbol)
{
    const Palette &palette = Palette::forScheme(Palette::ColorScheme::light);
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

TEST(InsightRulesTest, aPayCycleCodeReadsAsCapitalisedWords)
{
    EXPECT_EQ(InsightRules::payCycle(u"fortnightly"_s), u"Fortnightly"_s);
    EXPECT_EQ(InsightRules::payCycle(u"bi_weekly"_s), u"Bi Weekly"_s);
    EXPECT_EQ(InsightRules::payCycle(u"TWICE_a_MONTH"_s), u"Twice A Month"_s);
    EXPECT_EQ(InsightRules::payCycle(QString()), QString());
}

TEST(InsightRulesTest, barsMeasureTheirShareAndDrawNothingForNoShare)
{
    EXPECT_NEAR(InsightRules::barLength(80, 0.855), 68.4, 1e-9);
    EXPECT_DOUBLE_EQ(InsightRules::barLength(80, 1.2), 96) << "past the track, as given";
    for (const double share : {0.0, -0.5, nan, infinity})
        EXPECT_EQ(InsightRules::barLength(80, share), 0) << share;

    EXPECT_DOUBLE_EQ(InsightRules::shareOfTotal(25, 100), 0.25);
    EXPECT_DOUBLE_EQ(InsightRules::shareOfTotal(250, 100), 1);
    EXPECT_EQ(InsightRules::shareOfTotal(25, 0), 0);
    EXPECT_EQ(InsightRules::shareOfTotal(25, -10), 0);
    EXPECT_EQ(InsightRules::shareOfTotal(25, nan), 0);
}

} // namespace
