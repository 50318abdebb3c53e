#include "Shared/PercentText.h"
#include "TestSupport/QtPrinters.h"

#include <gtest/gtest.h>

#include <limits>

using namespace Qt::StringLiterals;

namespace {

// Each locale's own percent style, fraction digits and signs, and nothing but a figure for a
// value that is not one.
TEST(PercentTextTest, aPercentageIsWrittenInTheStyleOfItsLocale)
{
    using PercentText::Sign;
    const struct
    {
        const char *locale;
        double percent;
        int fractionDigits;
        Sign sign;
        QString text;
    } cases[] = {
            {"en_US", 97, 0, Sign::asNeeded, u"97%"_s},
            {"es_419", 97, 0, Sign::asNeeded, u"97\u00a0%"_s},
            {"es_MX", 97, 0, Sign::asNeeded, u"97%"_s},
            {"es_ES", 25.25, 1, Sign::asNeeded, u"25,2\u00a0%"_s},
            {"es_419", 1234.5, 1, Sign::always, u"+1,234.5\u00a0%"_s},
            {"en_US", 0, 1, Sign::always, u"+0.0%"_s},
            {"en_US", -3.21, 1, Sign::asNeeded, u"-3.2%"_s},
            {"en_US", -0.04, 1, Sign::asNeeded, u"-0.0%"_s},
            {"en_US", std::numeric_limits<double>::quiet_NaN(), 0, Sign::asNeeded, u"0%"_s},
            {"en_US", std::numeric_limits<double>::infinity(), 1, Sign::asNeeded, u"0.0%"_s},
    };
    for (const auto &testCase : cases) {
        SCOPED_TRACE(std::string(testCase.locale) + " " + std::to_string(testCase.percent));
        EXPECT_EQ(PercentText::format(testCase.percent, testCase.fractionDigits,
                                      QLocale(QString::fromLatin1(testCase.locale)), testCase.sign),
                  testCase.text);
    }
}

// Whole percents reached count the decimal a fraction stands for, never a binary double's
// shortfall, and never round up to a whole not yet reached.
TEST(PercentTextTest, theWholePercentsReachedAreThoseOfTheDecimalTheFractionStandsFor)
{
    const struct
    {
        double fraction;
        double percents;
    } cases[] = {
            {0.29, 29},   {0.57, 57}, {0.58, 58}, {1.13, 113},  {0.998, 99},
            {0.9999, 99}, {0, 0},     {1, 100},   {-0.29, -29}, {0.0049, 0},
    };
    for (const auto &testCase : cases) {
        SCOPED_TRACE(testCase.fraction);
        EXPECT_EQ(PercentText::wholePercentsReached(testCase.fraction), testCase.percents);
    }
}

} // namespace
