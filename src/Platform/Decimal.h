// Exact decimal numbers for money: amounts travel as decimal text and must add up to the cent.
#pragma once

#include <QString>
#include <QStringView>

#include <compare>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

// How a result that lies between two values of the wanted scale is settled.
enum class RoundingMode {
    plain, // the nearer neighbour, a tie away from zero: 2.5 → 3, -2.5 → -3
    halfEven, // the nearer neighbour, a tie to the even one (banker's): 2.5 → 2, 3.5 → 4
    down, // toward zero
    up, // away from zero
    floor, // toward negative infinity
    ceiling, // toward positive infinity
};

struct DecimalParseOptions
{
    // Accepts a power of ten after the digits: "1e3", "1.5E-2", "2e+1". The service never writes
    // amounts that way, so wire text refuses it.
    bool allowExponent = false;
};

// Thrown when an exact result does not fit in a Decimal (more than Decimal::maxDigits digits or
// more than Decimal::maxScale fraction digits), and on division by zero, whose quotient has no
// bound. A result is never wrapped, truncated or rounded unasked.
class DecimalOverflow : public std::overflow_error
{
public:
    enum class Cause { tooManyDigits, divisionByZero };

    explicit DecimalOverflow(Cause cause);

    Cause cause() const noexcept { return m_cause; }

private:
    Cause m_cause;
};

// A signed decimal number: an integer coefficient of at most maxDigits digits and a scale, the
// count of fraction digits (0…maxScale). The scale is part of the value's text ("10.50" keeps
// both zeros) but not of its identity: 1.0 == 1.00, and they hash alike. There is no negative
// zero. Money never goes through binary floating point: there is deliberately no fromDouble,
// since a double cannot hold 0.1 and amounts always arrive as text or whole numbers.
class Decimal
{
    __extension__ using Coefficient = __int128;

public:
    static constexpr int maxDigits = 38;
    static constexpr int maxScale = 38;

    // Zero at scale 0.
    constexpr Decimal() = default;

    // Every integer type converts exactly; a floating-point argument does not compile.
    template<std::integral Integer> static constexpr Decimal fromInt(Integer value)
    {
        return Decimal(value, 0);
    }

    // Reads locale-independent plain text: an optional '-' (never '+'), ASCII digits with at most
    // one '.', and a digit on at least one side of it ("5." and ".5" read as 5 and 0.5). The scale
    // is the count of digits after the point. Anything else gives nullopt: blanks, grouping
    // separators, an exponent (unless the options allow it), "inf", "nan", non-ASCII digits, and
    // text with more than maxDigits significant digits or maxScale fraction digits. Leading zeros
    // do not count, and trailing fraction zeros are dropped only as far as needed to fit; a value
    // that does not fit exactly is refused, never rounded.
    [[nodiscard]] static std::optional<Decimal> fromString(std::string_view text,
                                                           DecimalParseOptions options = {});
    [[nodiscard]] static std::optional<Decimal> fromString(QStringView text,
                                                           DecimalParseOptions options = {});

    // Plain text with exactly scale() fraction digits, '-' for negatives, "." as the separator and
    // no exponent, whatever the locale: the wire form that fromString reads back.
    QString toString() const;
    std::string toStdString() const;

    // The nearest double, for charts and proportions only.
    double toDouble() const;

    constexpr int scale() const { return m_scale; }
    constexpr bool isZero() const { return coefficient() == 0; }
    constexpr bool isNegative() const { return coefficient() < 0; }
    [[nodiscard]] constexpr Decimal abs() const { return isNegative() ? -*this : *this; }

    // The same value with the trailing fraction zeros dropped: 250.00 becomes 250.
    [[nodiscard]] Decimal normalized() const;

    // The value at the given scale (0…maxScale, else std::out_of_range): a larger scale appends
    // zeros, a smaller one rounds by the mode. Throws DecimalOverflow when the result does not fit.
    [[nodiscard]] Decimal rounded(int scale, RoundingMode mode) const;

    // The quotient at the given scale (0…maxScale, else std::out_of_range), rounded by the mode.
    // Throws DecimalOverflow on division by zero or when the quotient does not fit.
    [[nodiscard]] Decimal divided(Decimal divisor, int scale, RoundingMode mode) const;

    constexpr Decimal operator-() const { return Decimal(-coefficient(), m_scale); }

    // Exact, or DecimalOverflow. A sum has the larger of the two scales, a product their sum.
    friend Decimal operator+(Decimal left, Decimal right);
    friend Decimal operator-(Decimal left, Decimal right);
    friend Decimal operator*(Decimal left, Decimal right);
    Decimal &operator+=(Decimal other);
    Decimal &operator-=(Decimal other);

    // By value: values that differ only in scale are equivalent, hence a weak ordering.
    friend bool operator==(Decimal left, Decimal right);
    friend std::weak_ordering operator<=>(Decimal left, Decimal right);

    friend std::size_t qHash(Decimal value, std::size_t seed) noexcept;

private:
    constexpr Decimal(Coefficient coefficient, int scale)
        : m_lowBits(static_cast<std::uint64_t>(coefficient))
        , m_highBits(static_cast<std::int64_t>(coefficient >> 64))
        , m_scale(static_cast<std::uint8_t>(scale))
    { }

    constexpr Coefficient coefficient() const
    {
        return static_cast<Coefficient>(m_highBits) * (Coefficient(1) << 64) + m_lowBits;
    }

    // The coefficient in two halves, so that a Decimal aligns as a 64-bit integer does: a whole
    // 128-bit one would align it to 16 bytes and pad it to 32, and long lists hold a Decimal in
    // every row.
    std::uint64_t m_lowBits = 0;
    std::int64_t m_highBits = 0;
    std::uint8_t m_scale = 0;
};
