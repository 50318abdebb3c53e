#include "Decimal.h"

#include <QHashFunctions>
#include <QVarLengthArray>
#include <QtGlobal>

#include <algorithm>
#include <array>
#include <charconv>
#include <limits>
#include <system_error>

namespace {

__extension__ using Int128 = __int128;
__extension__ using UInt128 = unsigned __int128;

constexpr auto powersOfTen = [] {
    std::array<UInt128, Decimal::maxDigits + 1> powers {};
    powers[0] = 1;
    for (std::size_t exponent = 1; exponent < powers.size(); ++exponent)
        powers[exponent] = powers[exponent - 1] * 10;
    return powers;
}();

constexpr UInt128 maxCoefficient = powersOfTen[Decimal::maxDigits] - 1;

UInt128 magnitudeOf(Int128 coefficient)
{
    return coefficient < 0 ? static_cast<UInt128>(-coefficient) : static_cast<UInt128>(coefficient);
}

Int128 signedCoefficient(UInt128 magnitude, bool negative)
{
    const auto coefficient = static_cast<Int128>(magnitude);
    return negative ? -coefficient : coefficient;
}

UInt128 fitting(UInt128 magnitude)
{
    if (magnitude > maxCoefficient)
        throw DecimalOverflow(DecimalOverflow::Cause::tooManyDigits);
    return magnitude;
}

void requireScale(int scale)
{
    if (scale < 0 || scale > Decimal::maxScale)
        throw std::out_of_range("decimal scale outside 0 to 38");
}

// The magnitude times 10^exponent, or nullopt past 128 bits.
std::optional<UInt128> scaledUp(UInt128 magnitude, int exponent)
{
    if (magnitude == 0)
        return UInt128 {0};
    UInt128 product;
    if (exponent > Decimal::maxDigits
        || __builtin_mul_overflow(magnitude, powersOfTen[exponent], &product)) {
        return std::nullopt;
    }
    return product;
}

// Past 128 bits is past every coefficient, so range checks and comparisons may take it as the
// largest magnitude.
UInt128 scaledUpSaturating(UInt128 magnitude, int exponent)
{
    return scaledUp(magnitude, exponent).value_or(std::numeric_limits<UInt128>::max());
}

// How far the dropped remainder of a division reaches toward the next quotient: all that rounding
// needs to know of it.
enum class Remainder { none, belowHalf, half, aboveHalf };

Remainder classified(UInt128 remainder, UInt128 divisor)
{
    if (remainder == 0)
        return Remainder::none;
    // divisor - remainder cannot overflow, unlike 2 * remainder.
    const UInt128 rest = divisor - remainder;
    if (remainder < rest)
        return Remainder::belowHalf;
    return remainder == rest ? Remainder::half : Remainder::aboveHalf;
}

struct Division
{
    UInt128 quotient;
    Remainder remainder;
};

Division divide(UInt128 dividend, UInt128 divisor)
{
    return {dividend / divisor, classified(dividend % divisor, divisor)};
}

bool roundsAwayFromZero(const Division &division, bool negative, RoundingMode mode)
{
    if (division.remainder == Remainder::none)
        return false;
    switch (mode) {
    case RoundingMode::plain:
        return division.remainder != Remainder::belowHalf;
    case RoundingMode::halfEven:
        return division.remainder == Remainder::aboveHalf
                || (division.remainder == Remainder::half && division.quotient % 2 == 1);
    case RoundingMode::down:
        return false;
    case RoundingMode::up:
        return true;
    case RoundingMode::floor:
        return negative;
    case RoundingMode::ceiling:
        return !negative;
    }
    Q_UNREACHABLE();
    return false;
}

// The rounded magnitude of a quotient whose sign is given, or DecimalOverflow.
UInt128 settled(const Division &division, bool negative, RoundingMode mode)
{
    // Checked before the increment too, which could otherwise wrap.
    const UInt128 quotient = fitting(division.quotient);
    return fitting(roundsAwayFromZero(division, negative, mode) ? quotient + 1 : quotient);
}

UInt128 rescaled(UInt128 magnitude, int fromScale, int toScale, bool negative, RoundingMode mode)
{
    if (toScale >= fromScale)
        return fitting(scaledUpSaturating(magnitude, toScale - fromScale));
    return settled(divide(magnitude, powersOfTen[fromScale - toScale]), negative, mode);
}

// A product of two magnitudes, for the dividends that pass 128 bits before they are divided.
struct UInt256
{
    UInt128 high;
    UInt128 low;
};

UInt256 multiplied(UInt128 left, UInt128 right)
{
    const auto lowHalf = [](UInt128 value) {
        return static_cast<UInt128>(static_cast<std::uint64_t>(value));
    };
    const UInt128 leftHigh = left >> 64;
    const UInt128 rightHigh = right >> 64;
    const UInt128 lowLow = lowHalf(left) * lowHalf(right);
    const UInt128 lowHigh = lowHalf(left) * rightHigh;
    const UInt128 highLow = leftHigh * lowHalf(right);
    // Three terms below 2^64 each: no carry is lost.
    const UInt128 middle = (lowLow >> 64) + lowHalf(lowHigh) + lowHalf(highLow);
    return {leftHigh * rightHigh + (lowHigh >> 64) + (highLow >> 64) + (middle >> 64),
            (middle << 64) | lowHalf(lowLow)};
}

// Throws DecimalOverflow when the quotient passes 128 bits, hence every coefficient.
Division divide(UInt256 dividend, UInt128 divisor)
{
    if (dividend.high == 0)
        return divide(dividend.low, divisor);
    if (dividend.high >= divisor)
        throw DecimalOverflow(DecimalOverflow::Cause::tooManyDigits);
    // Shift and subtract, a bit at a time. Divisors are coefficients, below 2^127, so the doubled
    // remainder still fits.
    UInt128 remainder = dividend.high;
    UInt128 quotient = dividend.low;
    for (int bit = 0; bit < 128; ++bit) {
        remainder = (remainder << 1) | (quotient >> 127);
        quotient <<= 1;
        if (remainder >= divisor) {
            remainder -= divisor;
            quotient |= 1;
        }
    }
    return {quotient, classified(remainder, divisor)};
}

// dividend * 10^exponent / divisor, with exponent up to 2 * maxScale. The quotient must fit in a
// coefficient, so the scaled dividend stays below 10^maxDigits times the divisor: whatever of the
// exponent passes maxDigits has to fit in the dividend on its own.
Division divideScaledUp(UInt128 dividend, int exponent, UInt128 divisor)
{
    const int excess = std::max(exponent - Decimal::maxDigits, 0);
    const auto partlyScaled = scaledUp(dividend, excess);
    if (!partlyScaled)
        throw DecimalOverflow(DecimalOverflow::Cause::tooManyDigits);
    return divide(multiplied(*partlyScaled, powersOfTen[exponent - excess]), divisor);
}

// dividend / (divisor * 10^exponent). A scaled divisor past 128 bits is more than twice any
// dividend: the quotient is zero and the remainder below half of it.
Division divideScaledDown(UInt128 dividend, UInt128 divisor, int exponent)
{
    if (const auto scaledDivisor = scaledUp(divisor, exponent))
        return divide(dividend, *scaledDivisor);
    return {0, dividend == 0 ? Remainder::none : Remainder::belowHalf};
}

// Signed magnitudes, for sums whose aligned terms may need the 39th digit before they cancel.
struct SignedMagnitude
{
    UInt128 magnitude;
    bool negative;
};

SignedMagnitude sum(SignedMagnitude left, SignedMagnitude right)
{
    if (left.negative == right.negative) {
        UInt128 total;
        if (__builtin_add_overflow(left.magnitude, right.magnitude, &total))
            throw DecimalOverflow(DecimalOverflow::Cause::tooManyDigits);
        return {total, left.negative};
    }
    if (left.magnitude >= right.magnitude)
        return {left.magnitude - right.magnitude, left.negative};
    return {right.magnitude - left.magnitude, right.negative};
}

std::weak_ordering compareMagnitudes(UInt128 left, int leftScale, UInt128 right, int rightScale)
{
    const int scale = std::max(leftScale, rightScale);
    const UInt128 alignedLeft = scaledUpSaturating(left, scale - leftScale);
    const UInt128 alignedRight = scaledUpSaturating(right, scale - rightScale);
    if (alignedLeft == alignedRight)
        return std::weak_ordering::equivalent;
    return alignedLeft < alignedRight ? std::weak_ordering::less : std::weak_ordering::greater;
}

// A value's text, built once for every output form. The longest is '-', "0." and maxDigits digits.
class DecimalText
{
public:
    DecimalText(UInt128 magnitude, bool negative, int scale)
    {
        const auto paddedDigits = allDigits(magnitude);
        const std::string_view digits(paddedDigits.data(), paddedDigits.size());
        const auto significantDigits
                = digits.size() - std::min(digits.find_first_not_of('0'), digits.size());
        const auto integerDigits = static_cast<std::ptrdiff_t>(significantDigits) - scale;

        if (negative)
            append("-");
        append(integerDigits > 0 ? digits.substr(digits.size() - significantDigits,
                                                 static_cast<std::size_t>(integerDigits))
                                 : "0");
        if (scale > 0) {
            // The zero padding supplies the zeros between the point and a small value's digits.
            append(".");
            append(digits.substr(digits.size() - static_cast<std::size_t>(scale)));
        }
    }

    // The view points into the object, so a temporary's would dangle before it is read (an
    // optimised build reuses that stack at once): only a named text gives one.
    std::string_view view() const & { return {m_chars.data(), m_size}; }
    std::string_view view() const && = delete;

private:
    // All maxDigits digits, zero-padded. Two 64-bit halves of 19 digits each spare a 128-bit
    // division per digit.
    static std::array<char, Decimal::maxDigits> allDigits(UInt128 magnitude)
    {
        constexpr int halfDigits = Decimal::maxDigits / 2;
        constexpr auto halfModulus = static_cast<std::uint64_t>(powersOfTen[halfDigits]);
        std::array<char, Decimal::maxDigits> digits {};
        std::uint64_t high = static_cast<std::uint64_t>(magnitude / halfModulus);
        std::uint64_t low = static_cast<std::uint64_t>(magnitude % halfModulus);
        for (int position = Decimal::maxDigits - 1; position >= halfDigits; --position) {
            digits[position] = static_cast<char>('0' + low % 10);
            low /= 10;
            digits[position - halfDigits] = static_cast<char>('0' + high % 10);
            high /= 10;
        }
        return digits;
    }

    void append(std::string_view chars)
    {
        std::copy(chars.begin(), chars.end(), m_chars.begin() + m_size);
        m_size += chars.size();
    }

    std::array<char, Decimal::maxDigits + 3> m_chars {};
    std::size_t m_size = 0;
};

bool isDigit(char character)
{
    return character >= '0' && character <= '9';
}

// The parts of a decimal text, not yet checked to fit.
struct DecimalSyntax
{
    bool negative = false;
    std::string_view integerDigits;
    std::string_view fractionDigits;
    int exponent = 0;
};

std::string_view takeDigits(std::string_view &text)
{
    const auto end = std::find_if_not(text.begin(), text.end(), isDigit);
    const auto digits = text.substr(0, static_cast<std::size_t>(end - text.begin()));
    text.remove_prefix(digits.size());
    return digits;
}

bool takePrefix(std::string_view &text, char character)
{
    if (text.empty() || text.front() != character)
        return false;
    text.remove_prefix(1);
    return true;
}

std::optional<int> takeExponent(std::string_view &text)
{
    const bool negative = takePrefix(text, '-');
    if (!negative)
        takePrefix(text, '+');
    const auto digits = takeDigits(text);
    int exponent = 0;
    const auto [end, error]
            = std::from_chars(digits.data(), digits.data() + digits.size(), exponent);
    // No digits, or too many for an int: no value fits such a power of ten anyway.
    if (error != std::errc())
        return std::nullopt;
    return negative ? -exponent : exponent;
}

std::optional<DecimalSyntax> parsedSyntax(std::string_view text, bool allowExponent)
{
    DecimalSyntax syntax;
    syntax.negative = takePrefix(text, '-');
    syntax.integerDigits = takeDigits(text);
    if (takePrefix(text, '.'))
        syntax.fractionDigits = takeDigits(text);
    if (syntax.integerDigits.empty() && syntax.fractionDigits.empty())
        return std::nullopt;
    if (allowExponent && (takePrefix(text, 'e') || takePrefix(text, 'E'))) {
        const auto exponent = takeExponent(text);
        if (!exponent)
            return std::nullopt;
        syntax.exponent = *exponent;
    }
    if (!text.empty())
        return std::nullopt;
    return syntax;
}

std::string_view withoutLeadingZeros(std::string_view digits)
{
    digits.remove_prefix(std::min(digits.find_first_not_of('0'), digits.size()));
    return digits;
}

std::int64_t countTrailingZeros(std::string_view digits)
{
    const auto last = digits.find_last_not_of('0');
    return static_cast<std::int64_t>(last == std::string_view::npos ? digits.size()
                                                                    : digits.size() - last - 1);
}

// The digits of a text that carry its value, still split where its point was: leading zeros
// are gone, and the trailing ones may go.
class SignificantDigits
{
public:
    explicit SignificantDigits(const DecimalSyntax &syntax)
        : m_integerPart(withoutLeadingZeros(syntax.integerDigits))
        , m_fractionPart(m_integerPart.empty() ? withoutLeadingZeros(syntax.fractionDigits)
                                               : syntax.fractionDigits)
    { }

    std::int64_t count() const
    {
        return static_cast<std::int64_t>(m_integerPart.size() + m_fractionPart.size());
    }

    std::int64_t trailingZeros() const
    {
        const std::int64_t inFraction = countTrailingZeros(m_fractionPart);
        return inFraction == static_cast<std::int64_t>(m_fractionPart.size())
                ? inFraction + countTrailingZeros(m_integerPart)
                : inFraction;
    }

    void dropTrailing(std::int64_t count)
    {
        const auto fromFraction = std::min(static_cast<std::size_t>(count), m_fractionPart.size());
        m_fractionPart.remove_suffix(fromFraction);
        m_integerPart.remove_suffix(static_cast<std::size_t>(count) - fromFraction);
    }

    // At most maxDigits of them.
    UInt128 magnitude() const { return accumulated(accumulated(0, m_integerPart), m_fractionPart); }

private:
    static UInt128 accumulated(UInt128 value, std::string_view digits)
    {
        for (const char digit : digits)
            value = value * 10 + static_cast<unsigned>(digit - '0');
        return value;
    }

    std::string_view m_integerPart;
    std::string_view m_fractionPart;
};

} // namespace

DecimalOverflow::DecimalOverflow(Cause cause)
    : std::overflow_error(cause == Cause::divisionByZero
                                  ? "decimal division by zero"
                                  : "decimal result does not fit in 38 digits")
    , m_cause(cause)
{ }

std::optional<Decimal> Decimal::fromString(std::string_view text, DecimalParseOptions options)
{
    const auto syntax = parsedSyntax(text, options.allowExponent);
    if (!syntax)
        return std::nullopt;
    SignificantDigits digits(*syntax);
    std::int64_t scale
            = static_cast<std::int64_t>(syntax->fractionDigits.size()) - syntax->exponent;
    if (digits.count() == 0)
        return Decimal(0, static_cast<int>(std::clamp<std::int64_t>(scale, 0, maxScale)));

    // A negative scale is a whole number with zeros to append.
    const std::int64_t appendedZeros = std::max<std::int64_t>(-scale, 0);
    scale += appendedZeros;
    // Dropping trailing zeros after the point keeps the value; any other digit that does not fit
    // refuses the text.
    const std::int64_t excess = std::max<std::int64_t>(
            {digits.count() + appendedZeros - maxDigits, scale - maxScale, 0});
    if (excess > std::min(digits.trailingZeros(), scale))
        return std::nullopt;
    digits.dropTrailing(excess);
    scale -= excess;
    const UInt128 magnitude = digits.magnitude() * powersOfTen[appendedZeros];
    return Decimal(signedCoefficient(magnitude, syntax->negative), static_cast<int>(scale));
}

std::optional<Decimal> Decimal::fromString(QStringView text, DecimalParseOptions options)
{
    // No character beyond ASCII belongs in a number, so each becomes '?', which the reading
    // refuses: the narrowing cannot turn bad text into good. Numbers are short, so the narrow
    // copy stays on the stack: preparing a long transaction list reads one for every row.
    QVarLengthArray<char, 64> narrow(text.size());
    std::transform(text.begin(), text.end(), narrow.begin(),
                   [](QChar unit) { return unit.unicode() < 0x80 ? char(unit.unicode()) : '?'; });
    return fromString(std::string_view(narrow.data(), static_cast<std::size_t>(narrow.size())),
                      options);
}

QString Decimal::toString() const
{
    const DecimalText decimalText(magnitudeOf(coefficient()), isNegative(), m_scale);
    const std::string_view text = decimalText.view();
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

std::string Decimal::toStdString() const
{
    const DecimalText decimalText(magnitudeOf(coefficient()), isNegative(), m_scale);
    return std::string(decimalText.view());
}

double Decimal::toDouble() const
{
    // Reading the exact text back gives the correctly rounded double; dividing the coefficient by
    // a power of ten would round twice.
    const DecimalText decimalText(magnitudeOf(coefficient()), isNegative(), m_scale);
    const std::string_view text = decimalText.view();
    double value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

Decimal Decimal::normalized() const
{
    Coefficient digits = coefficient();
    int scale = m_scale;
    while (scale > 0 && digits % 10 == 0) {
        digits /= 10;
        --scale;
    }
    return Decimal(digits, scale);
}

Decimal Decimal::rounded(int scale, RoundingMode mode) const
{
    requireScale(scale);
    const UInt128 magnitude
            = rescaled(magnitudeOf(coefficient()), m_scale, scale, isNegative(), mode);
    return Decimal(signedCoefficient(magnitude, isNegative()), scale);
}

Decimal Decimal::divided(Decimal divisor, int scale, RoundingMode mode) const
{
    requireScale(scale);
    if (divisor.isZero())
        throw DecimalOverflow(DecimalOverflow::Cause::divisionByZero);
    const bool negative = isNegative() != divisor.isNegative();
    const UInt128 dividendMagnitude = magnitudeOf(coefficient());
    const UInt128 divisorMagnitude = magnitudeOf(divisor.coefficient());
    // The quotient of the coefficients at the result's scale is
    // dividend * 10^(scale + divisor's scale - dividend's scale) / divisor.
    const int exponent = scale + divisor.m_scale - m_scale;
    const Division division = exponent >= 0
            ? divideScaledUp(dividendMagnitude, exponent, divisorMagnitude)
            : divideScaledDown(dividendMagnitude, divisorMagnitude, -exponent);
    return Decimal(signedCoefficient(settled(division, negative, mode), negative), scale);
}

Decimal operator+(Decimal left, Decimal right)
{
    const int scale = std::max(left.m_scale, right.m_scale);
    // A saturated term cannot cancel down to a coefficient: the other one is too small for that.
    const auto aligned = [scale](Decimal term) {
        return SignedMagnitude {
                scaledUpSaturating(magnitudeOf(term.coefficient()), scale - term.m_scale),
                term.isNegative()};
    };
    const SignedMagnitude total = sum(aligned(left), aligned(right));
    return Decimal(signedCoefficient(fitting(total.magnitude), total.negative), scale);
}

Decimal operator-(Decimal left, Decimal right)
{
    return left + -right;
}

Decimal operator*(Decimal left, Decimal right)
{
    UInt128 product;
    const int scale = left.m_scale + right.m_scale;
    if (scale > Decimal::maxScale
        || __builtin_mul_overflow(magnitudeOf(left.coefficient()), magnitudeOf(right.coefficient()),
                                  &product)) {
        throw DecimalOverflow(DecimalOverflow::Cause::tooManyDigits);
    }
    const bool negative = left.isNegative() != right.isNegative();
    return Decimal(signedCoefficient(fitting(product), negative), scale);
}

Decimal &Decimal::operator+=(Decimal other)
{
    return *this = *this + other;
}

Decimal &Decimal::operator-=(Decimal other)
{
    return *this = *this - other;
}

bool operator==(Decimal left, Decimal right)
{
    return (left <=> right) == 0;
}

std::weak_ordering operator<=>(Decimal left, Decimal right)
{
    const auto signum = [](Decimal value) {
        return value.isNegative() ? -1 : value.isZero() ? 0 : 1;
    };
    if (const auto bySign = signum(left) <=> signum(right); bySign != 0)
        return bySign;
    const auto byMagnitude = compareMagnitudes(magnitudeOf(left.coefficient()), left.m_scale,
                                               magnitudeOf(right.coefficient()), right.m_scale);
    return left.isNegative() ? 0 <=> byMagnitude : byMagnitude;
}

std::size_t qHash(Decimal value, std::size_t seed) noexcept
{
    // Equal values share their normalized form.
    const Decimal normal = value.normalized();
    const auto bits = static_cast<UInt128>(normal.coefficient());
    return qHashMulti(seed, static_cast<quint64>(bits >> 64), static_cast<quint64>(bits),
                      normal.m_scale);
}
