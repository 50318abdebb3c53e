/*
 * Checks the text FigureText makes of numbers: changes in percent, whole numbers and whole
 * percentages. The fixed tables cover signs, rounding and values out of range; the language test
 * sets a session locale and a stored choice before each row and expects that locale's percent
 * style. CommaLocale changes the C library's locale around two of the tests, to show it has no
 * influence.
 */
#include "Views/Components/FigureText.h"

#include "Shared/LanguageTest.h"
#include "TestSupport/QtPrinters.h"

#include <gtest/gtest.h>

#include <clocale>
#include <limits>

using namespace Qt::StringLiterals;

namespace {

constexpr double figureTextNan = std::numeric_limits<double>::quiet_NaN();
constexpr double infinity = std::numeric_limits<double>::infinity();

// The process's C library formats as a German desktop would, with a decimal comma, while it
// lives: the figures must not follow it.
class CommaLocale
{
public:
    // With a null name setlocale only reports the current locale. The answer is copied into a
    // string because a later call may overwrite it.
    CommaLocale()
        : m_saved(std::setlocale(LC_ALL, nullptr))
    {
        // setlocale returns null and changes nothing for a locale that is not installed. Where
        // none of the three is, the test runs under the locale it found.
        for (const char *name : {"de_DE.UTF-8", "es_ES.UTF-8", "fr_FR.UTF-8"}) {
            if (std::setlocale(LC_ALL, name))
                break;
        }
    }
    ~CommaLocale() { std::setlocale(LC_ALL, m_saved.c_str()); }

private:
    std::string m_saved;
};

TEST(FigureTextTest, aChangeInPercentHasOneFractionDigitAndAPlusOnlyWhenPositive)
{
    // Needs its name: an unnamed object would be destroyed, and the locale restored, before the
    // first case.
    const CommaLocale desktop;
    // The plus follows the flag, not the number: zero reads "+0.0%" or "0.0%". A small negative
    // rounded to zero keeps its minus.
    const struct
    {
        double percent;
        bool isPositive;
        QString text;
    } cases[] = {
            {2.46, true, u"+2.5%"_s}, {-3.21, false, u"-3.2%"_s},        {0, true, u"+0.0%"_s},
            {0, false, u"0.0%"_s},    {12345.67, true, u"+12,345.7%"_s}, {-0.04, false, u"-0.0%"_s},
    };
    for (const auto &testCase : cases) {
        SCOPED_TRACE(testCase.percent);
        EXPECT_EQ(FigureText::changePercent(testCase.percent, testCase.isPositive), testCase.text);
    }
}

TEST(FigureTextTest, aWholeNumberDropsTheFractionAndShowsZeroForWhatNoWholeNumberHolds)
{
    // Fractions are cut, not rounded: 0.855 is 85% and -3.7 is -3. For 1234567.9 the product with
    // 100 falls just short of 123,456,790 in floating point, hence the 789. 3e9 is beyond a 32-bit
    // int and shows as zero, like infinity.
    const struct
    {
        double value;
        QString whole;
        QString percent; // of the value as a fraction
        QString ofPercent; // of the value as a percent
    } cases[] = {
            {72.9, u"72"_s, u"7,290%"_s, u"72%"_s},
            {0.855, u"0"_s, u"85%"_s, u"0%"_s},
            {-3.7, u"-3"_s, u"-370%"_s, u"-3%"_s},
            {100, u"100"_s, u"10,000%"_s, u"100%"_s},
            {1234567.9, u"1234567"_s, u"123,456,789%"_s, u"1,234,567%"_s},
            {figureTextNan, u"0"_s, u"0%"_s, u"0%"_s},
            {infinity, u"0"_s, u"0%"_s, u"0%"_s},
            {3e9, u"0"_s, u"0%"_s, u"0%"_s},
    };
    for (const auto &testCase : cases) {
        SCOPED_TRACE(testCase.value);
        EXPECT_EQ(FigureText::wholeNumber(testCase.value), testCase.whole);
        EXPECT_EQ(FigureText::wholePercent(testCase.value), testCase.percent);
        EXPECT_EQ(FigureText::wholeOfPercent(testCase.value), testCase.ofPercent);
    }
}

using FigureTextLanguageTest = LanguageTest;

// The percent style is the locale's: Latin American Spanish sets the sign apart, Spain's Spanish
// also writes a decimal comma; the C library's locale plays no part.
TEST_F(FigureTextLanguageTest, aPercentageTakesThePercentStyleOfTheLocale)
{
    const CommaLocale desktop;
    const struct
    {
        const char *session;
        const char *choice;
        QString change;
        QString whole;
    } cases[] = {
            {"en-US", "en", u"+2.5%"_s, u"85%"_s},
            {"en-AU", "es", u"+2.5\u00a0%"_s, u"85\u00a0%"_s},
            {"es-ES", "es", u"+2,5\u00a0%"_s, u"85\u00a0%"_s},
    };
    for (const auto &testCase : cases) {
        SCOPED_TRACE(std::string(testCase.session) + " " + testCase.choice);
        useSession(QString::fromLatin1(testCase.session));
        storeChoice(QString::fromLatin1(testCase.choice));
        EXPECT_EQ(FigureText::changePercent(2.46, true), testCase.change);
        EXPECT_EQ(FigureText::wholePercent(0.855), testCase.whole);
        // 85.5 is already a percent and 0.855 a fraction; both are cut to 85, so one expected text
        // serves both.
        EXPECT_EQ(FigureText::wholeOfPercent(85.5), testCase.whole);
    }
}

} // namespace
