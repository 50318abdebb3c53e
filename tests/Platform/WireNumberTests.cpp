/*
 * Pins down how numbers are read from and written to wire text, independent of the locale that the
 * fixture sets. Reading takes the whole text or nothing: blanks, a leading plus, grouping, foreign
 * digits and values out of range give nullopt. Writing picks the shortest text that still reads
 * back as the same double, and the random test runs formatDouble() and parseDouble() against each
 * other to prove it bit for bit. Integers and amounts with two decimals have their own writers.
 */
#include "Platform/WireNumber.h"

#include "TestSupport/ForeignLocaleAndZoneTest.h"

#include <QString>

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>
#include <optional>
#include <random>
#include <utility>

namespace {

using WireNumberTest = TestSupport::ForeignLocaleAndZoneTest;

// Texts are UTF-8; each goes through both the byte and the UTF-16 overloads.
TEST_F(WireNumberTest, readsOnlyWholeDecimalTextsAsDoubles)
{
    // Values too large or too small for a double are refused, not turned into infinity or zero:
    // 5e-324 is the smallest double above zero and is read, 1e-400 is not. Leading zeros and a
    // missing digit before the point are allowed.
    const struct
    {
        const char *text;
        std::optional<double> value;
    } cases[] = {
            {"0", 0.0},
            {"0.1", 0.1},
            {"-12.5", -12.5},
            {"-33.8688", -33.8688},
            {"2E-3", 0.002},
            {"1e21", 1e21},
            {".5", 0.5},
            {"007.50", 7.5},
            {"1.7976931348623157e308", std::numeric_limits<double>::max()},
            {"5e-324", std::numeric_limits<double>::denorm_min()},
            {"", std::nullopt},
            {" 0.5", std::nullopt},
            {"0.5 ", std::nullopt},
            {"+0.5", std::nullopt},
            {"0,5", std::nullopt},
            {"1.000,5", std::nullopt},
            {"1 000", std::nullopt},
            {"0x1p3", std::nullopt},
            {"1e", std::nullopt},
            {"-", std::nullopt},
            {"inf", std::nullopt},
            {"-infinity", std::nullopt},
            {"nan", std::nullopt},
            {"1e400", std::nullopt},
            {"1e-400", std::nullopt},
            {"\u0661.5", std::nullopt}, // ARABIC-INDIC DIGIT ONE
            {"0.\uff15", std::nullopt}, // FULLWIDTH DIGIT FIVE
            {"1\u00b2", std::nullopt}, // SUPERSCRIPT TWO, inside Latin-1
    };
    for (const auto &[text, value] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(WireNumber::parseDouble(QByteArrayView(text)), value);
        EXPECT_EQ(WireNumber::parseDouble(QString::fromUtf8(text)), value);
    }
}

TEST_F(WireNumberTest, readsWholeNumbersWithinTheirType)
{
    constexpr auto int64Max = std::numeric_limits<qint64>::max();
    constexpr auto int64Min = std::numeric_limits<qint64>::min();
    struct Case
    {
        const char *text;
        std::optional<qint64> int64;
        std::optional<qint32> int32;
    };
    // The two columns part where 32 bits end: 2147483648 is read as a qint64 but refused as a
    // qint32. The lowest qint32 is written as -2147483647 - 1 because the literal 2147483648 does
    // not fit an int.
    const Case cases[] = {
            {"0", 0, 0},
            {"-42", -42, -42},
            {"007", 7, 7},
            {"2147483647", 2147483647, 2147483647},
            {"-2147483648", -2147483648LL, -2147483647 - 1},
            {"2147483648", 2147483648LL, std::nullopt},
            {"9223372036854775807", int64Max, std::nullopt},
            {"-9223372036854775808", int64Min, std::nullopt},
            {"9223372036854775808", std::nullopt, std::nullopt},
            {"", std::nullopt, std::nullopt},
            {" 1", std::nullopt, std::nullopt},
            {"1 ", std::nullopt, std::nullopt},
            {"+1", std::nullopt, std::nullopt},
            {"--1", std::nullopt, std::nullopt},
            {"1.0", std::nullopt, std::nullopt},
            {"1e3", std::nullopt, std::nullopt},
            {"1.000", std::nullopt, std::nullopt},
            {"0x1F", std::nullopt, std::nullopt},
            {"\u0663", std::nullopt, std::nullopt}, // ARABIC-INDIC DIGIT THREE
    };
    for (const auto &[text, int64, int32] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(WireNumber::parseInt64(QByteArrayView(text)), int64);
        EXPECT_EQ(WireNumber::parseInt64(QString::fromUtf8(text)), int64);
        EXPECT_EQ(WireNumber::parseInt32(QByteArrayView(text)), int32);
        EXPECT_EQ(WireNumber::parseInt32(QString::fromUtf8(text)), int32);
    }
}

TEST_F(WireNumberTest, writesShortestPlainDecimalsAndExponentsOnlyAtTheExtremes)
{
    // The sum 0.1 + 0.2 is not the double nearest to 0.3, so it needs all its 17 digits to stay
    // distinct. Plain digits reach up to 1e20 and down to 1e-7 here; 1e21 and 1.5e-8 already take
    // an exponent, padded to two digits. Negative zero keeps its sign.
    const struct
    {
        double value;
        const char *text;
    } cases[] = {
            {0.0, "0"},
            {-0.0, "-0"},
            {100.0, "100"},
            {0.1, "0.1"},
            {0.1 + 0.2, "0.30000000000000004"},
            {-151.2093, "-151.2093"},
            {123456789.125, "123456789.125"},
            {1e20, "100000000000000000000"},
            {1e21, "1e+21"},
            {1e-7, "0.0000001"},
            {1.5e-8, "1.5e-08"},
            {-2.5e-300, "-2.5e-300"},
    };
    for (const auto &[value, text] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(WireNumber::formatDouble(value).toStdString(), text);
    }
}

TEST_F(WireNumberTest, writesCentsWithAPointWhateverTheLocale)
{
    // The value is in whole units and gets two decimals, so 150 becomes 150.00. Unlike
    // formatDouble(), this writer stays with plain digits at 1e21.
    const std::pair<double, const char *> cases[] = {
            {150, "150.00"},
            {250.5, "250.50"},
            {1250.75, "1250.75"},
            {-0.5, "-0.50"},
            {1e21, "1000000000000000000000.00"},
    };
    for (const auto &[value, text] : cases)
        EXPECT_EQ(WireNumber::formatCents(value).toStdString(), text);
}

::testing::AssertionResult readsBack(double value)
{
    const QString text = WireNumber::formatDouble(value);
    const auto readBack = WireNumber::parseDouble(text);
    // Compares bits, not values, because -0.0 == 0.0 would hide a lost sign.
    if (readBack && std::bit_cast<quint64>(*readBack) == std::bit_cast<quint64>(value)) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "\"" << text.toStdString() << "\" does not read back";
}

TEST_F(WireNumberTest, readsBackEveryWrittenDoubleBitForBit)
{
    // A fixed seed gives the same engine output on each run, so a failing sample can be met again.
    std::mt19937_64 random(20260102);
    // Any finite bit pattern, most of them far beyond everyday magnitudes...
    for (int sample = 0; sample < 10000; ++sample) {
        const auto value = std::bit_cast<double>(quint64(random()));
        // Random bits can also form infinities and NaNs, whose texts parseDouble() refuses.
        if (std::isfinite(value)) {
            ASSERT_TRUE(readsBack(value));
        }
    }
    // ...and magnitudes around the window written in plain decimals, on both sides of its edges.
    std::uniform_real_distribution<double> significand(-2.0, 2.0);
    // 2^-40 is about 9e-13 and 2^80 about 1.2e24, so the samples fall on both sides of 1e-7 and of
    // 1e21.
    std::uniform_int_distribution<int> exponent(-40, 80);
    for (int sample = 0; sample < 10000; ++sample) {
        ASSERT_TRUE(readsBack(std::ldexp(significand(random), exponent(random))));
    }
}

TEST_F(WireNumberTest, writesIntegersInPlainDigits)
{
    EXPECT_EQ(WireNumber::formatInteger(0).toStdString(), "0");
    EXPECT_EQ(WireNumber::formatInteger(-1234567).toStdString(), "-1234567");
    EXPECT_EQ(WireNumber::formatInteger(std::numeric_limits<qint64>::max()).toStdString(),
              "9223372036854775807");
    // The lowest value has no positive counterpart in 64 bits, so a writer that negates first
    // would overflow here.
    EXPECT_EQ(WireNumber::formatInteger(std::numeric_limits<qint64>::min()).toStdString(),
              "-9223372036854775808");
}

} // namespace
