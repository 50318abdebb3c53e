/*
 * Exercises Decimal as a number that keeps its written scale, through parsing, rounding, division,
 * arithmetic, comparison, hashing and conversion to double. Most checks are tables whose texts go
 * through decimal() and whose results are compared by toStdString(), so trailing zeros count as
 * much as the value. Many rows sit at the limits of 38 digits and scale 38, beyond which text is
 * refused and arithmetic throws DecimalOverflow. The DecimalTest fixture runs each test under two
 * locales and puts the earlier ones back afterwards.
 */
#include "Platform/Decimal.h"

#include <QSet>

#include <gtest/gtest.h>

#include <clocale>
#include <compare>
#include <cstdint>
#include <limits>
#include <locale>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

// This stays outside the unnamed namespace because googletest finds it by argument-dependent
// lookup, which searches the namespace Decimal itself belongs to.
static void PrintTo(Decimal value, std::ostream *out)
{
    *out << value.toStdString();
}

namespace {

// The largest coefficient, 10^38 - 1. One more makes 39 digits, which is refused as text and
// throws in arithmetic.
const std::string largest(38, '9');

// value() throws when the text is refused, so a mistyped table entry fails its test and cannot
// pass for some other number.
Decimal decimal(std::string_view text)
{
    return Decimal::fromString(text).value();
}

// digits("0.", 37, "1") is 10^-38, the smallest positive value at scale 38, and digits("1", 38) is
// 10^38, the first whole number with too many digits.
std::string digits(std::string_view head, std::size_t zeros, std::string_view tail = {})
{
    return std::string(head) + std::string(zeros, '0') + std::string(tail);
}

// Turns "this call does not compile" into a false value, so a test can assert that fromInt rejects
// a type without breaking the build.
template<typename Number>
concept BuildsADecimal = requires(Number number)
{
    Decimal::fromInt(number);
};

// A weak_ordering cannot be negated. As -1, 0 or 1 it can, which lets the ordering test check the
// swapped operands against -expected.
int signOf(std::weak_ordering ordering)
{
    return ordering < 0 ? -1 : ordering > 0 ? 1 : 0;
}

// Wire text must not follow the C or C++ locale, so every case also runs under a German one,
// whose decimal separator is a comma.
class DecimalTest : public ::testing::TestWithParam<const char *>
{
protected:
    void SetUp() override
    {
        // A null locale makes this a query that changes nothing. The name is copied into a string
        // because a later setlocale call may overwrite the buffer it points to.
        m_savedCLocale = std::setlocale(LC_ALL, nullptr);
        // Setting a named global C++ locale sets the C locale as well, so the C name had to be
        // saved first. The std::locale constructor throws if the locale is not installed, so the
        // test fails then and does not run under the wrong one.
        m_savedGlobalLocale = std::locale::global(std::locale(GetParam()));
        ASSERT_NE(std::setlocale(LC_ALL, GetParam()), nullptr);
    }

    void TearDown() override
    {
        // The C++ locale goes back first: doing so may change the C locale again, so the C call
        // must have the last word.
        std::locale::global(m_savedGlobalLocale);
        std::setlocale(LC_ALL, m_savedCLocale.c_str());
    }

private:
    std::string m_savedCLocale;
    std::locale m_savedGlobalLocale;
};

INSTANTIATE_TEST_SUITE_P(Locales, DecimalTest, ::testing::Values("C.UTF-8", "de_DE.UTF-8"),
                         [](const auto &locale) {
                             // googletest allows letters, digits and underscores in a test name,
                             // so the text is cut at the dot: "de_DE.UTF-8" becomes "de_DE".
                             const std::string_view name = locale.param;
                             return std::string(name.substr(0, name.find('.')));
                         });

TEST_P(DecimalTest, ReadsPlainTextAndWritesItBackWithItsScale)
{
    // Zero never carries a sign but keeps its scale, so "-0.00" comes back as "0.00". In
    // digits("1.5", 50) the whole part takes one digit and leaves 37 for the fraction: the 5 and
    // 36 zeros. A zero has no such digit to make room for, so digits("0.", 60) is cut by the scale
    // limit, to 38 zeros.
    const struct
    {
        std::string text;
        std::string expected;
    } cases[] = {
            {"12.50", "12.50"},
            {"-3", "-3"},
            {"0.1", "0.1"},
            {"0", "0"},
            {"0.000", "0.000"},
            {"5.", "5"},
            {".5", "0.5"},
            {"-.5", "-0.5"},
            {"-0", "0"},
            {"-0.00", "0.00"},
            {"007.10", "7.10"},
            {largest, largest},
            {"-" + largest, "-" + largest},
            {digits("0.", 37, "1"), digits("0.", 37, "1")},
            // Leading zeros carry no digits; surplus trailing fraction zeros go as far as needed.
            {digits("", 500, "1.5"), "1.5"},
            {digits("1.5", 50), digits("1.5", 36)},
            {digits("0.", 60), digits("0.", 38)},
    };
    for (const auto &[text, expected] : cases) {
        SCOPED_TRACE(text);
        const auto parsed = Decimal::fromString(text);
        ASSERT_TRUE(parsed);
        EXPECT_EQ(parsed->toStdString(), expected);
        EXPECT_EQ(parsed->toString(), QString::fromStdString(expected));

        // The QString overload has to agree with the one for narrow text on each row.
        const auto fromQString = Decimal::fromString(QString::fromStdString(text));
        ASSERT_TRUE(fromQString);
        EXPECT_EQ(fromQString->toStdString(), expected);
    }
}

TEST_P(DecimalTest, RefusesTextThatIsNotAPlainNumber)
{
    // "1,5" and "1.000,50" are ordinary German notation and must fail under that locale too. The
    // last entry states its length, since a string built from the bare literal would stop at the
    // NUL and hold a valid "1".
    const std::string cases[] = {
            "",         ".",
            "-",        "-.",
            "+1",       "--1",
            "-+1",      "1-",
            "1.-5",     "1.2.3",
            "1,5",      "1.000,50",
            "1 000",    "1_000",
            " 1",       "1 ",
            "\t1",      "1\n",
            "1e3",      "1E3",
            "e3",       "0x10",
            "inf",      "-inf",
            "nan",      "NaN",
            "infinity", "Infinity",
            "١٢",       "１２",
            "½",        "12.50€",
            "$12",      std::string("1\0", 2),
    };
    for (const auto &text : cases) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(Decimal::fromString(text));
        EXPECT_FALSE(Decimal::fromString(QString::fromStdString(text)));
    }
}

TEST_P(DecimalTest, RefusesTextWithMoreDigitsThanFitRatherThanRoundingIt)
{
    // Each entry needs one digit or one place too many. digits("1.", 37, "1") has 39 digits, while
    // digits("0.", 38, "1") has a single significant digit but needs scale 39. Unlike surplus
    // zeros at the end of a fraction, a nonzero last digit cannot be dropped without changing the
    // value.
    const std::string cases[] = {
            digits("1", 38),
            largest + "9",
            largest + ".5",
            digits("1.", 37, "1"),
            "0.123456789012345678901234567890123456789",
            std::string(10'000, '9'),
            digits("0.", 38, "1"),
    };
    for (const auto &text : cases) {
        // The cut keeps the entry of 10,000 nines from flooding the failure message.
        SCOPED_TRACE(text.substr(0, 60));
        EXPECT_FALSE(Decimal::fromString(text));
    }
}

TEST_P(DecimalTest, ReadsAnExponentOnlyWhenAsked)
{
    EXPECT_FALSE(Decimal::fromString("1e3"));

    const DecimalParseOptions withExponent {.allowExponent = true};
    // The exponent moves the scale: "1.5E-2" goes from scale 1 to 3, and "-1.50e1" from 2 to 1,
    // keeping one zero. "100e-40" would need scale 40, but its two trailing zeros can go, which
    // leaves 1 at scale 38. "1e-39" has no zero to give up, and "1e38" needs 39 digits.
    // "1e99999999999" has an exponent too large for 32 bits, which must not wrap into a small one.
    const struct
    {
        std::string text;
        std::optional<std::string> expected;
    } cases[] = {
            {"1e3", "1000"},
            {"1.5E-2", "0.015"},
            {"2e+1", "20"},
            {"-1.50e1", "-15.0"},
            {"0e5", "0"},
            {"0e-50", digits("0.", 38)},
            {"1e37", digits("1", 37)},
            {"1e-38", digits("0.", 37, "1")},
            {"100e-40", digits("0.", 37, "1")},
            {"1e38", std::nullopt},
            {"1e-39", std::nullopt},
            {"1e99999999999", std::nullopt},
            {"1e", std::nullopt},
            {"1e+", std::nullopt},
            {"1e-", std::nullopt},
            {"1ee3", std::nullopt},
            {"1e--3", std::nullopt},
            {"1e3.5", std::nullopt},
            {"1e 3", std::nullopt},
            {"e3", std::nullopt},
    };
    for (const auto &[text, expected] : cases) {
        SCOPED_TRACE(text);
        const auto parsed = Decimal::fromString(text, withExponent);
        ASSERT_EQ(parsed.has_value(), expected.has_value());
        // The assertion above guarantees that expected holds a text whenever parsed holds a value,
        // so it can be dereferenced here.
        if (parsed) {
            EXPECT_EQ(parsed->toStdString(), *expected);
        }
    }
}

TEST_P(DecimalTest, BuildsFromWholeNumbers)
{
    // As static assertions these also require the operations to be usable in constant expressions;
    // losing constexpr on one of them breaks the build.
    static_assert(!Decimal::fromInt(-3).abs().isNegative());
    static_assert((-Decimal::fromInt(3)).isNegative());
    static_assert(Decimal().isZero() && Decimal().scale() == 0);
    static_assert(BuildsADecimal<int> && BuildsADecimal<std::uint64_t>);
    static_assert(!BuildsADecimal<double>, "money never comes from binary floating point");

    EXPECT_EQ(Decimal::fromInt(-1234).toStdString(), "-1234");
    // -2^63 has no positive counterpart in 64 bits, so its magnitude has to be taken in a wider
    // type.
    EXPECT_EQ(Decimal::fromInt(std::numeric_limits<std::int64_t>::min()).toStdString(),
              "-9223372036854775808");
    EXPECT_EQ(Decimal::fromInt(std::numeric_limits<std::uint64_t>::max()).toStdString(),
              "18446744073709551615");
}

TEST_P(DecimalTest, RoundsByEachMode)
{
    // plain sends a tie away from zero (-2.5 to -3), while halfEven picks the even neighbour:
    // 10.005 goes to 10.00, but 10.015 to 10.02. down and up mean toward and away from zero, floor
    // and ceiling follow the number line, so the last four pair up differently for negative
    // values. A larger scale just adds zeros, whatever the mode. In the last row the carry runs
    // through all the nines and adds a digit on the left.
    const struct
    {
        std::string_view value;
        int scale;
        RoundingMode mode;
        std::string_view expected;
    } cases[] = {
            {"10.005", 2, RoundingMode::plain, "10.01"},
            {"10.005", 2, RoundingMode::halfEven, "10.00"},
            {"10.015", 2, RoundingMode::halfEven, "10.02"},
            {"2.5", 0, RoundingMode::plain, "3"},
            {"2.5", 0, RoundingMode::halfEven, "2"},
            {"3.5", 0, RoundingMode::halfEven, "4"},
            {"-2.5", 0, RoundingMode::plain, "-3"},
            {"-2.5", 0, RoundingMode::halfEven, "-2"},
            {"-1.005", 2, RoundingMode::plain, "-1.01"},
            {"-1.005", 2, RoundingMode::halfEven, "-1.00"},
            {"-1.005", 2, RoundingMode::down, "-1.00"},
            {"-1.005", 2, RoundingMode::up, "-1.01"},
            {"-1.005", 2, RoundingMode::floor, "-1.01"},
            {"-1.005", 2, RoundingMode::ceiling, "-1.00"},
            {"1.001", 2, RoundingMode::plain, "1.00"},
            {"1.001", 2, RoundingMode::up, "1.01"},
            {"1.001", 2, RoundingMode::floor, "1.00"},
            {"1.001", 2, RoundingMode::ceiling, "1.01"},
            {"1.009", 2, RoundingMode::down, "1.00"},
            {"-0.004", 2, RoundingMode::plain, "0.00"},
            {"-0.004", 2, RoundingMode::floor, "-0.01"},
            {"9.995", 2, RoundingMode::plain, "10.00"},
            {"12.5", 3, RoundingMode::down, "12.500"},
            {"-7", 2, RoundingMode::up, "-7.00"},
            {"99999999999999999999999999999999999.999", 0, RoundingMode::up,
             "100000000000000000000000000000000000"},
    };
    for (const auto &[value, scale, mode, expected] : cases) {
        SCOPED_TRACE(::testing::Message()
                     << value << " to scale " << scale << ", mode " << static_cast<int>(mode));
        EXPECT_EQ(decimal(value).rounded(scale, mode).toStdString(), expected);
    }
}

TEST_P(DecimalTest, DividesAtTheRequestedScale)
{
    // floor and ceiling go by the sign of the quotient, not of the operands: 2 / -3 is -0.666...,
    // which floor takes to -0.67, while -2 / -3 is positive and ceiling gives 0.67. 1 / 8 = 0.125
    // is an exact tie at scale 2, so plain gives 0.13 and halfEven 0.12.
    const struct
    {
        // Strings rather than views, because digits() returns temporaries that would be gone
        // before the loop reads them.
        std::string dividend;
        std::string divisor;
        int scale;
        RoundingMode mode;
        // In whole coefficients, the dividend is scaled by 10^(result scale + divisor scale -
        // dividend scale). For 12.50 / 0.5 at scale 2 that is 1250 * 10^1 / 5 = 2500, or 25.00. A
        // negative exponent scales the divisor instead: 1.000 / 3 at scale 0 becomes 1000 / 3000.
        // With 0.01 / 10^37 at scale 0 the divisor becomes 10^39, and 2^128 is about 3.4 * 10^38.
        std::string expected;
    } cases[] = {
            {"1", "3", 2, RoundingMode::plain, "0.33"},
            {"1", "3", 2, RoundingMode::halfEven, "0.33"},
            {"1", "3", 2, RoundingMode::down, "0.33"},
            {"1", "3", 2, RoundingMode::up, "0.34"},
            {"1", "3", 2, RoundingMode::floor, "0.33"},
            {"1", "3", 2, RoundingMode::ceiling, "0.34"},
            {"2", "3", 2, RoundingMode::plain, "0.67"},
            {"2", "3", 2, RoundingMode::halfEven, "0.67"},
            {"2", "3", 2, RoundingMode::down, "0.66"},
            {"2", "3", 2, RoundingMode::up, "0.67"},
            {"2", "3", 2, RoundingMode::floor, "0.66"},
            {"2", "3", 2, RoundingMode::ceiling, "0.67"},
            {"-2", "3", 2, RoundingMode::down, "-0.66"},
            {"2", "-3", 2, RoundingMode::floor, "-0.67"},
            {"-2", "-3", 2, RoundingMode::ceiling, "0.67"},
            {"1", "8", 2, RoundingMode::plain, "0.13"},
            {"1", "8", 2, RoundingMode::halfEven, "0.12"},
            {"-1", "8", 2, RoundingMode::plain, "-0.13"},
            {"12.50", "0.5", 2, RoundingMode::down, "25.00"},
            // The dividend's scale exceeds the result's.
            {"1.000", "3", 0, RoundingMode::plain, "0"},
            {"1.000", "3", 0, RoundingMode::up, "1"},
            // A divisor scaled past 128 bits: a tiny quotient.
            {"0.01", digits("1", 37), 0, RoundingMode::plain, "0"},
            {"0.01", digits("1", 37), 0, RoundingMode::up, "1"},
            {"-0.01", digits("1", 37), 0, RoundingMode::floor, "-1"},
            // Dividends scaled past 128 bits.
            {"12345678901234567890", digits("1.", 19), 18, RoundingMode::down,
             digits("12345678901234567890.", 18)},
            {"5", "7", 38, RoundingMode::plain, "0.71428571428571428571428571428571428571"},
            {"5", "7", 38, RoundingMode::up, "0.71428571428571428571428571428571428572"},
            {"6", "7", 38, RoundingMode::plain, "0.85714285714285714285714285714285714286"},
            {"6", "7", 38, RoundingMode::down, "0.85714285714285714285714285714285714285"},
            {largest, largest, 37, RoundingMode::plain, digits("1.", 37)},
            {"12345678901234567890123456789012345678", "98765432109876543210987654321098765432", 37,
             RoundingMode::plain, "0.1249999988609375000142382812498220215"},
            {"12345678901234567890123456789012345678", "98765432109876543210987654321098765432", 37,
             RoundingMode::down, "0.1249999988609375000142382812498220214"},
            {"-98765432109876543210987654321098765432", "1234567890123456789.0123456789012345678",
             18, RoundingMode::floor, "-80000000729000006633.900060368490549360"},
            {"-98765432109876543210987654321098765432", "1234567890123456789.0123456789012345678",
             18, RoundingMode::ceiling, "-80000000729000006633.900060368490549359"},
            // A power of ten beyond 10^38 between the scales.
            {"1", "12345678901234567890.123456789012345678", 21, RoundingMode::plain,
             "0.000000000000000000081"},
            {"1", "12345678901234567890.123456789012345678", 38, RoundingMode::halfEven,
             "0.00000000000000000008100000072900000663"},
    };
    for (const auto &[dividend, divisor, scale, mode, expected] : cases) {
        SCOPED_TRACE(::testing::Message() << dividend << " / " << divisor << " to scale " << scale
                                          << ", mode " << static_cast<int>(mode));
        EXPECT_EQ(decimal(dividend).divided(decimal(divisor), scale, mode).toStdString(), expected);
    }
}

TEST_P(DecimalTest, ReportsDivisionByZeroAndQuotientsThatDoNotFit)
{
    // Answers with the cause of the overflow, or nullopt if the operation did not throw. An
    // exception of another type escapes and fails the test.
    const auto causeOf = [](const auto &operation) {
        try {
            operation();
        } catch (const DecimalOverflow &overflow) {
            return std::optional(overflow.cause());
        }
        return std::optional<DecimalOverflow::Cause>();
    };
    using Cause = DecimalOverflow::Cause;
    const Decimal one = Decimal::fromInt(1);
    const Decimal tiny = decimal(digits("0.", 37, "1"));

    EXPECT_EQ(causeOf([&] { return one.divided(decimal("0.00"), 2, RoundingMode::plain); }),
              Cause::divisionByZero);
    // Dividing by 0.1 multiplies by ten, so 38 nines become a 39-digit quotient.
    EXPECT_EQ(causeOf([&] {
                  return decimal(largest).divided(decimal("0.1"), 0, RoundingMode::down);
              }),
              Cause::tooManyDigits);
    EXPECT_EQ(causeOf([&] { return decimal(largest).divided(one, 1, RoundingMode::down); }),
              Cause::tooManyDigits);
    // The coefficient would be 4 * 10^38, just above 2^128. Wrapped at 128 bits it would leave
    // about 6 * 10^37, which has 38 digits and would look like a valid result, so a digit count
    // taken after such a wrap would miss the overflow.
    EXPECT_EQ(causeOf([&] { return decimal(digits("4", 37)).divided(one, 1, RoundingMode::down); }),
              Cause::tooManyDigits);
    // The quotient is 10^38, and scale 38 raises its coefficient to 10^76.
    EXPECT_EQ(causeOf([&] { return one.divided(tiny, 38, RoundingMode::down); }),
              Cause::tooManyDigits);
    // The division is exact, so even up has nothing to round; adding one here would push the
    // result past the limit.
    EXPECT_EQ(causeOf([&] { return decimal(largest).divided(one, 0, RoundingMode::up); }),
              std::nullopt);

    // The operands are harmless in these two calls; the scale alone, above maxScale or below zero,
    // brings on std::out_of_range.
    EXPECT_THROW(static_cast<void>(one.divided(one, Decimal::maxScale + 1, RoundingMode::plain)),
                 std::out_of_range);
    EXPECT_THROW(static_cast<void>(one.rounded(-1, RoundingMode::plain)), std::out_of_range);
}

TEST_P(DecimalTest, AddsSubtractsAndMultipliesExactly)
{
    // A sum takes the larger of the two scales and a product the sum of them: -1.5 * 2.25 has
    // scale 1 + 2, and 0 * -3.5 gives "0.0" without a sign. In the row that cancels, aligning to
    // scale 1 makes the left coefficient 1.8 * 10^38, and adding -9 * 10^37 brings it back to 38
    // digits. The limit therefore applies to the result, not to the aligned terms.
    const struct
    {
        std::string_view left;
        char operation;
        std::string_view right;
        std::string_view expected;
    } cases[] = {
            {"0.1", '+', "0.2", "0.3"},
            {"1.10", '+', "2.205", "3.305"},
            {"-2.00", '+', "2", "0.00"},
            {"5", '-', "7.50", "-2.50"},
            {"-0.01", '-', "-0.01", "0.00"},
            {"19.99", '*', "3", "59.97"},
            {"-1.5", '*', "2.25", "-3.375"},
            {"-0.5", '*', "-0.5", "0.25"},
            {"0", '*', "-3.5", "0.0"},
            // Aligned terms that need a 39th digit before they cancel.
            {"18000000000000000000000000000000000000", '+',
             "-9000000000000000000000000000000000000.0", "9000000000000000000000000000000000000.0"},
            {"9999999999999999999", '*', "9999999999999999999",
             "99999999999999999980000000000000000001"},
    };
    for (const auto &[left, operation, right, expected] : cases) {
        SCOPED_TRACE(::testing::Message() << left << ' ' << operation << ' ' << right);
        // A character other than '+' or '-' means multiplication.
        const Decimal result = operation == '+' ? decimal(left) + decimal(right)
                : operation == '-'              ? decimal(left) - decimal(right)
                                                : decimal(left) * decimal(right);
        EXPECT_EQ(result.toStdString(), expected);
    }

    EXPECT_EQ(decimal("0.1") + decimal("0.2"), decimal("0.3"));
    // The default value is zero at scale 0, and the first addition raises the total to scale 2.
    // Ten times 0.10 makes 1.00, and taking away 0.5 leaves 0.50, still at scale 2.
    Decimal total;
    for (int cent = 0; cent < 10; ++cent)
        total += decimal("0.10");
    total -= decimal("0.5");
    EXPECT_EQ(total.toStdString(), "0.50");
}

TEST_P(DecimalTest, ReportsOverflowNearTheCoefficientLimitAndKeepsTheOperands)
{
    const Decimal max = decimal(largest);
    const Decimal one = Decimal::fromInt(1);
    const Decimal tenToThe19 = decimal(digits("1", 19));
    // This is 10^-22, so its square would need scale 44.
    const Decimal smallestFraction = decimal(digits("0.", 21, "1"));

    EXPECT_THROW(max + one, DecimalOverflow);
    EXPECT_THROW(-max - one, DecimalOverflow);
    // The sum has to be held at scale 1, which turns the 38 nines into a 39-digit coefficient.
    // Multiplying by -1.0 and rounding to scale 1, both further down, overflow for the same reason
    // although the value itself would not grow.
    EXPECT_THROW(max + decimal("0.1"), DecimalOverflow);
    EXPECT_THROW(max * decimal("10"), DecimalOverflow);
    EXPECT_THROW(max * decimal("-1.0"), DecimalOverflow);
    // 10^19 squared is 10^38, one digit too many, although it still fits in 128 bits; the limit is
    // on decimal digits, not on the integer's width.
    EXPECT_THROW(tenToThe19 * tenToThe19, DecimalOverflow);
    EXPECT_THROW(smallestFraction * smallestFraction, DecimalOverflow);
    EXPECT_THROW(static_cast<void>(max.rounded(1, RoundingMode::plain)), DecimalOverflow);

    // A compound assignment that throws must leave its left operand as it was, so the total still
    // reads as 38 nines.
    Decimal total = max;
    EXPECT_THROW(total += one, DecimalOverflow);
    EXPECT_EQ(total.toStdString(), largest);

    EXPECT_EQ((max + -max).toStdString(), "0");
    EXPECT_EQ((max - one).toStdString(), std::string(37, '9') + "8");
    EXPECT_EQ((-max).abs(), max);
    EXPECT_EQ((max * -one).toStdString(), "-" + largest);
}

TEST_P(DecimalTest, OrdersAndHashesByValueWhateverTheScale)
{
    // In the last two rows, bringing both sides to scale 37 would multiply a 37-digit coefficient
    // by 10^37, giving about 10^74, so the order has to be found without overflowing.
    const struct
    {
        std::string left;
        std::string right;
        int expected;
    } cases[] = {
            {"1.0", "1.00", 0},
            {"-0.00", "0", 0},
            {"-1.50", "-1.5", 0},
            {"-0.5", "0.25", -1},
            {"0.1", "0.09", 1},
            {"-2", "-1.5", -1},
            {digits("0.", 37, "1"), "0", 1},
            // Aligning the scales would pass 128 bits.
            {std::string(37, '9'), digits("1.", 37), 1},
            {"-" + std::string(37, '9'), digits("-1.", 37), -1},
    };
    for (const auto &[left, right, expected] : cases) {
        SCOPED_TRACE(left + " <=> " + right);
        EXPECT_EQ(signOf(decimal(left) <=> decimal(right)), expected);
        // Swapping the operands must mirror the answer, which catches a comparison that treats
        // just one side's scale correctly.
        EXPECT_EQ(signOf(decimal(right) <=> decimal(left)), -expected);
        EXPECT_EQ(decimal(left) == decimal(right), expected == 0);
        if (expected == 0) {
            // Equal values need equal hashes under the same seed, or a hash container would keep
            // 1.0 and 1.00 as two entries.
            EXPECT_EQ(qHash(decimal(left), 7), qHash(decimal(right), 7));
        }
    }

    // Three spellings of 2.5 collapse into one element, which together with -2.5 makes two.
    const QSet<Decimal> amounts {decimal("2.50"), decimal("2.5"), decimal("2.500"),
                                 decimal("-2.5")};
    EXPECT_EQ(amounts.size(), 2);
}

TEST_P(DecimalTest, NormalizedDropsOnlyTrailingFractionZeros)
{
    // "100" keeps its zeros: they belong to the whole part, and its scale is already 0.
    const struct
    {
        std::string_view value;
        std::string_view expected;
    } cases[] = {
            {"250.00", "250"}, {"-1.50", "-1.5"}, {"0.000", "0"}, {"100", "100"}, {"0.10", "0.1"},
    };
    for (const auto &[value, expected] : cases) {
        SCOPED_TRACE(value);
        EXPECT_EQ(decimal(value).normalized().toStdString(), expected);
    }
}

TEST_P(DecimalTest, GivesTheNearestDoubleForCharts)
{
    // EXPECT_EQ allows no tolerance, so each result must be the very double the compiler picks for
    // the literal. Neighbouring doubles near 10^38 lie about 2 * 10^22 apart, so 38 nines and 1e38
    // share the same one.
    EXPECT_EQ(decimal("0.1").toDouble(), 0.1);
    EXPECT_EQ(decimal("-12.50").toDouble(), -12.5);
    EXPECT_EQ(decimal(digits("0.", 37, "1")).toDouble(), 1e-38);
    EXPECT_EQ(decimal(largest).toDouble(), 1e38);
}

} // namespace
