// Decimal: reading, writing, arithmetic and every rounding mode, held against each other and
// against binary floating point.
//
// Input: lines "a", "b" and an optional scale ("12.50\n-3.1\n4"); each text is read both without
// and with exponents. Exact operations must undo each other; each rounded result must be the
// neighbour its mode names; an overflow must be a result that really needs more than 38 digits.
#include "FuzzCheck.h"

#include "Platform/Decimal.h"

#include <QByteArrayList>
#include <QHashFunctions>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace {

constexpr std::array allModes {RoundingMode::plain, RoundingMode::halfEven, RoundingMode::down,
                               RoundingMode::up,    RoundingMode::floor,    RoundingMode::ceiling};

// The result of an operation, or none when it overflowed. Only overflow may be thrown, and only
// for too many digits: division by zero is asked for separately.
std::optional<Decimal> attempt(const std::function<Decimal()> &operation)
{
    try {
        return operation();
    } catch (const DecimalOverflow &overflow) {
        FUZZ_CHECK(overflow.cause() == DecimalOverflow::Cause::tooManyDigits);
        return std::nullopt;
    }
}

Decimal unitInLastPlace(int scale)
{
    return Decimal::fromString(scale == 0 ? std::string("1")
                                          : "0." + std::string(std::size_t(scale - 1), '0') + '1')
            .value();
}

bool lastDigitIsEven(Decimal value)
{
    const std::string text = value.toStdString();
    return (text.back() - '0') % 2 == 0;
}

// The double that std::from_chars reads from the text, when it reads all of it.
std::optional<double> binaryValue(std::string_view text)
{
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

bool nearlyEqual(double left, double right, double magnitude)
{
    return std::abs(left - right) <= 8 * std::numeric_limits<double>::epsilon() * magnitude;
}

// The canonical text: digits without superfluous leading zeros, exactly scale() of them after
// the point, and no negative zero.
void checkWrittenForm(Decimal value)
{
    const std::string text = value.toStdString();
    FUZZ_CHECK(QString::fromStdString(text) == value.toString());
    std::string_view digits = text;
    if (digits.starts_with('-')) {
        FUZZ_CHECK(!value.isZero() && value.isNegative());
        digits.remove_prefix(1);
    }
    const std::size_t point = digits.find('.');
    const std::string_view integer = digits.substr(0, point);
    FUZZ_CHECK(!integer.empty() && (integer.size() == 1 || integer.front() != '0'));
    const std::size_t fraction = point == std::string_view::npos ? 0 : digits.size() - point - 1;
    FUZZ_CHECK(fraction == std::size_t(value.scale()));
    FUZZ_CHECK(point != digits.size() - 1);
}

void checkRead(std::string_view text, DecimalParseOptions options)
{
    const std::optional<Decimal> value = Decimal::fromString(text, options);
    const QString wide = QString::fromLatin1(text.data(), qsizetype(text.size()));
    const std::optional<Decimal> fromWide = Decimal::fromString(QStringView(wide), options);
    FUZZ_CHECK(value.has_value() == fromWide.has_value());
    if (!value)
        return;
    FUZZ_CHECK(*fromWide == *value && fromWide->scale() == value->scale());
    FUZZ_CHECK(value->scale() >= 0 && value->scale() <= Decimal::maxScale);
    checkWrittenForm(*value);

    // What is written reads back as the same value at the same scale, in plain text.
    const std::optional<Decimal> reread = Decimal::fromString(value->toStdString());
    FUZZ_CHECK(reread && *reread == *value && reread->scale() == value->scale());
    FUZZ_CHECK(reread->toStdString() == value->toStdString());

    // A correctly rounded reading of the same text as a double, which std::from_chars also is.
    if (const std::optional<double> binary = binaryValue(text))
        FUZZ_CHECK(value->toDouble() == *binary);

    const Decimal normal = value->normalized();
    FUZZ_CHECK(normal == *value && normal.scale() <= value->scale());
    FUZZ_CHECK(normal.scale() == 0 || !normal.toStdString().ends_with('0'));
    FUZZ_CHECK(qHash(normal, 7) == qHash(*value, 7));
}

// The six results of one exact value rounded to one scale, each none where it overflowed.
struct Rounded
{
    std::array<std::optional<Decimal>, allModes.size()> results;

    const std::optional<Decimal> &operator[](RoundingMode mode) const
    {
        return results[std::size_t(mode)];
    }
};

Rounded roundedAll(const std::function<Decimal(RoundingMode)> &operation)
{
    Rounded rounded;
    for (const RoundingMode mode : allModes)
        rounded.results[std::size_t(mode)] = attempt([&] { return operation(mode); });
    return rounded;
}

// Which neighbour of an exact value lies nearer to it: the one toward zero (-1), the one away from
// zero (1), or neither (0); none when that cannot be told exactly.
using Nearer = std::function<std::optional<int>(Decimal towardZero, Decimal awayFromZero)>;

// Checks the six results of rounding one exact value, which is not given itself: `sign` is its
// sign and `exact` whether it has the scale's precision already.
void checkModes(const Rounded &rounded, int scale, int sign, bool exact, const Nearer &nearer)
{
    for (const auto &result : rounded.results)
        FUZZ_CHECK(!result || result->scale() == scale);
    const auto &towardZero
            = sign < 0 ? rounded[RoundingMode::ceiling] : rounded[RoundingMode::floor];
    const auto &awayFromZero
            = sign < 0 ? rounded[RoundingMode::floor] : rounded[RoundingMode::ceiling];
    FUZZ_CHECK(rounded[RoundingMode::down] == towardZero);
    FUZZ_CHECK(rounded[RoundingMode::up] == awayFromZero);
    // The neighbour toward zero fits whenever any result does.
    if (!towardZero) {
        for (const auto &result : rounded.results)
            FUZZ_CHECK(!result);
        return;
    }
    if (exact) {
        for (const auto &result : rounded.results)
            FUZZ_CHECK(result == towardZero);
        return;
    }
    const auto &plain = rounded[RoundingMode::plain];
    const auto &halfEven = rounded[RoundingMode::halfEven];
    if (!awayFromZero) {
        // Only a result away from zero may fail to fit.
        FUZZ_CHECK(!plain || plain == towardZero);
        FUZZ_CHECK(!halfEven || halfEven == towardZero);
        return;
    }
    FUZZ_CHECK((*awayFromZero - *towardZero).abs() == unitInLastPlace(scale));
    FUZZ_CHECK(plain == towardZero || plain == awayFromZero);
    FUZZ_CHECK(halfEven == towardZero || halfEven == awayFromZero);
    const std::optional<int> which = nearer(*towardZero, *awayFromZero);
    if (!which)
        return;
    if (*which < 0) {
        FUZZ_CHECK(plain == towardZero && halfEven == towardZero);
    } else if (*which > 0) {
        FUZZ_CHECK(plain == awayFromZero && halfEven == awayFromZero);
    } else {
        FUZZ_CHECK(plain == awayFromZero);
        FUZZ_CHECK(halfEven == (lastDigitIsEven(*towardZero) ? towardZero : awayFromZero));
    }
}

int compared(Decimal left, Decimal right)
{
    const auto order = left <=> right;
    return order < 0 ? -1 : order > 0 ? 1 : 0;
}

int signOf(Decimal value)
{
    return value.isNegative() ? -1 : value.isZero() ? 0 : 1;
}

void checkRounding(Decimal value, int scale)
{
    const Rounded rounded
            = roundedAll([&](RoundingMode mode) { return value.rounded(scale, mode); });
    const auto &floor = rounded[RoundingMode::floor];
    const auto &ceiling = rounded[RoundingMode::ceiling];
    FUZZ_CHECK(!floor || *floor <= value);
    FUZZ_CHECK(!ceiling || *ceiling >= value);
    const bool exact = value.normalized().scale() <= scale;
    checkModes(rounded, scale, signOf(value), exact,
               [&](Decimal towardZero, Decimal awayFromZero) -> std::optional<int> {
                   const auto toward = attempt([&] { return (value - towardZero).abs(); });
                   const auto away = attempt([&] { return (awayFromZero - value).abs(); });
                   if (!toward || !away)
                       return std::nullopt;
                   return compared(*toward, *away);
               });
    // A larger scale only appends zeros.
    if (scale >= value.scale() && rounded[RoundingMode::down])
        FUZZ_CHECK(rounded[RoundingMode::down]->rounded(value.scale(), RoundingMode::down)
                   == value);
    // Division by one rounds the same way.
    const Decimal one = Decimal::fromInt(1);
    for (const RoundingMode mode : allModes)
        FUZZ_CHECK(attempt([&] { return value.divided(one, scale, mode); }) == rounded[mode]);
}

void checkDivision(Decimal dividend, Decimal divisor, int scale)
{
    if (divisor.isZero()) {
        bool refused = false;
        try {
            (void)dividend.divided(divisor, scale, RoundingMode::plain);
        } catch (const DecimalOverflow &overflow) {
            refused = overflow.cause() == DecimalOverflow::Cause::divisionByZero;
        }
        FUZZ_CHECK(refused);
        return;
    }
    const Rounded quotients
            = roundedAll([&](RoundingMode mode) { return dividend.divided(divisor, scale, mode); });
    // What a quotient leaves of the dividend, when its product with the divisor fits.
    const auto remainder = [&](Decimal quotient) {
        return attempt([&] { return dividend - quotient * divisor; });
    };
    // Less than one step of the quotient's last digit times the divisor: what a neighbour may
    // leave.
    const auto step = attempt([&] { return divisor.abs() * unitInLastPlace(scale); });
    const auto &floor = quotients[RoundingMode::floor];
    const auto &ceiling = quotients[RoundingMode::ceiling];
    bool exact = floor && ceiling && *floor == *ceiling;
    if (floor) {
        if (const auto rest = remainder(*floor)) {
            // The floor leaves a remainder of the divisor's sign, the ceiling one of the other.
            FUZZ_CHECK(rest->isZero() || signOf(*rest) == signOf(divisor));
            FUZZ_CHECK(!step || rest->abs() < *step);
            exact = rest->isZero();
        }
    }
    if (ceiling) {
        if (const auto rest = remainder(*ceiling)) {
            FUZZ_CHECK(rest->isZero() || signOf(*rest) == -signOf(divisor));
            FUZZ_CHECK(!step || rest->abs() < *step);
        }
    }
    checkModes(quotients, scale, signOf(dividend) * signOf(divisor), exact,
               [&](Decimal towardZero, Decimal awayFromZero) -> std::optional<int> {
                   const auto toward = remainder(towardZero);
                   const auto away = remainder(awayFromZero);
                   if (!toward || !away)
                       return std::nullopt;
                   return compared(toward->abs(), away->abs());
               });
    // Negating the divisor negates the quotient, in the modes that do not look at its sign.
    for (const RoundingMode mode :
         {RoundingMode::plain, RoundingMode::halfEven, RoundingMode::down, RoundingMode::up}) {
        const auto negated = attempt([&] { return dividend.divided(-divisor, scale, mode); });
        FUZZ_CHECK(negated.has_value() == quotients[mode].has_value());
        FUZZ_CHECK(!negated || *negated == -*quotients[mode]);
    }
}

// Taking a term back from a sum leaves the other term, or overflows when that term needs more
// than 38 digits at the sum's scale.
void checkTakenBack(Decimal sum, Decimal term, Decimal otherTerm)
{
    const auto rest = attempt([&] { return sum - term; });
    if (rest)
        FUZZ_CHECK(*rest == otherTerm);
    else
        FUZZ_CHECK(!attempt([&] { return otherTerm.rounded(sum.scale(), RoundingMode::down); }));
}

void checkArithmetic(Decimal a, Decimal b)
{
    const double binaryA = a.toDouble();
    const double binaryB = b.toDouble();

    const auto sum = attempt([&] { return a + b; });
    FUZZ_CHECK(sum == attempt([&] { return b + a; }));
    if (sum) {
        FUZZ_CHECK(sum->scale() == std::max(a.scale(), b.scale()));
        checkTakenBack(*sum, b, a);
        checkTakenBack(*sum, a, b);
        FUZZ_CHECK(nearlyEqual(sum->toDouble(), binaryA + binaryB,
                               std::abs(binaryA) + std::abs(binaryB)));
        Decimal accumulated = a;
        accumulated += b;
        FUZZ_CHECK(accumulated == *sum && accumulated.scale() == sum->scale());
    } else {
        // Only a sum of more than 38 digits at the larger scale overflows.
        const double coefficient
                = std::abs(binaryA + binaryB) * std::pow(10.0, std::max(a.scale(), b.scale()));
        FUZZ_CHECK(coefficient >= 1e38 * (1 - 1e-9));
    }

    const auto difference = attempt([&] { return a - b; });
    const auto reversed = attempt([&] { return b - a; });
    FUZZ_CHECK(difference.has_value() == reversed.has_value());
    if (difference) {
        FUZZ_CHECK(*difference == -*reversed);
        FUZZ_CHECK(signOf(*difference) == compared(a, b));
    }
    FUZZ_CHECK((a - a).isZero());
    FUZZ_CHECK((a == b) == (compared(a, b) == 0));
    FUZZ_CHECK(a != b || qHash(a, 3) == qHash(b, 3));

    const auto product = attempt([&] { return a * b; });
    FUZZ_CHECK(product == attempt([&] { return b * a; }));
    if (product) {
        FUZZ_CHECK(product->scale() == a.scale() + b.scale());
        FUZZ_CHECK(
                nearlyEqual(product->toDouble(), binaryA * binaryB, std::abs(binaryA * binaryB)));
        // An exact product divides back exactly, whatever the mode.
        if (!b.isZero()) {
            for (const RoundingMode mode : allModes)
                FUZZ_CHECK(attempt([&] { return product->divided(b, a.scale(), mode); }) == a);
        }
    } else {
        const double coefficient
                = std::abs(binaryA * binaryB) * std::pow(10.0, a.scale() + b.scale());
        FUZZ_CHECK(a.scale() + b.scale() > Decimal::maxScale || coefficient >= 1e38 * (1 - 1e-9));
    }
}

std::optional<Decimal> read(std::string_view text)
{
    checkRead(text, {});
    checkRead(text, {.allowExponent = true});
    const std::optional<Decimal> plain = Decimal::fromString(text);
    const std::optional<Decimal> withExponent = Decimal::fromString(text, {.allowExponent = true});
    // Allowing an exponent only adds texts.
    FUZZ_CHECK(!plain
               || (withExponent && *withExponent == *plain
                   && withExponent->scale() == plain->scale()));
    return withExponent;
}

int scaleFrom(const QByteArray &line)
{
    int scale = 2;
    std::from_chars(line.constData(), line.constData() + line.size(), scale);
    return ((scale % (Decimal::maxScale + 1)) + Decimal::maxScale + 1) % (Decimal::maxScale + 1);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArrayList lines
            = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size))
                      .split('\n');
    const auto line = [&](qsizetype index) {
        return index < lines.size() ? lines.at(index) : QByteArray();
    };
    const QByteArray first = line(0);
    const QByteArray second = line(1);
    const std::optional<Decimal> a
            = read(std::string_view(first.constData(), std::size_t(first.size())));
    const std::optional<Decimal> b
            = read(std::string_view(second.constData(), std::size_t(second.size())));
    const int scale = scaleFrom(line(2));
    if (a) {
        checkRounding(*a, scale);
        checkRounding(*a, 0);
        if (a->scale() > 0)
            checkRounding(*a, a->scale() - 1);
    }
    if (a && b) {
        checkArithmetic(*a, *b);
        checkDivision(*a, *b, scale);
        checkDivision(*a, *b, std::max(a->scale(), b->scale()));
    }
    return 0;
}
