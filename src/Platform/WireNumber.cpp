#include "Platform/WireNumber.h"

#include <QByteArray>

#include <array>
#include <charconv>
#include <cmath>
#include <string_view>
#include <system_error>
#include <type_traits>

namespace {

// Room for any double in either form the formatter picks, and for any 64-bit integer.
using NumberBuffer = std::array<char, 64>;

template<typename Number> std::optional<Number> parseAscii(QByteArrayView text)
{
    // std::from_chars never consults the locale and, unlike strtod, refuses blanks and '+'.
    const char *const end = text.data() + text.size();
    Number value {};
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc {} || stop != end) {
        return std::nullopt;
    }
    if constexpr (std::is_floating_point_v<Number>) {
        // from_chars reads "inf", "infinity" and "nan", which are no wire numbers.
        if (!std::isfinite(value)) {
            return std::nullopt;
        }
    }
    return value;
}

template<typename Number> std::optional<Number> parseUtf16(QStringView text)
{
    // Characters outside Latin-1 become '?' and the rest of the upper half is no ASCII digit,
    // so neither can slip through as part of a number.
    return parseAscii<Number>(text.toLatin1());
}

QString textOf(const NumberBuffer &buffer, std::to_chars_result result)
{
    Q_ASSERT(result.ec == std::errc {});
    return QString::fromLatin1(buffer.data(), result.ptr - buffer.data());
}

bool isWrittenInPlainDecimals(double value)
{
    const double magnitude = std::abs(value);
    return magnitude == 0 || (magnitude >= 1e-7 && magnitude < 1e21);
}

} // namespace

namespace WireNumber {

std::optional<double> parseDouble(QByteArrayView text)
{
    return parseAscii<double>(text);
}

std::optional<double> parseDouble(QStringView text)
{
    return parseUtf16<double>(text);
}

std::optional<qint64> parseInt64(QByteArrayView text)
{
    return parseAscii<qint64>(text);
}

std::optional<qint64> parseInt64(QStringView text)
{
    return parseUtf16<qint64>(text);
}

std::optional<qint32> parseInt32(QByteArrayView text)
{
    return parseAscii<qint32>(text);
}

std::optional<qint32> parseInt32(QStringView text)
{
    return parseUtf16<qint32>(text);
}

QString formatDouble(double value)
{
    Q_ASSERT_X(std::isfinite(value), "WireNumber::formatDouble", "the wire has no infinity or NaN");
    // Without a precision, to_chars writes the shortest digits that read back exactly.
    const auto form = isWrittenInPlainDecimals(value) ? std::chars_format::fixed
                                                      : std::chars_format::scientific;
    NumberBuffer buffer;
    return textOf(buffer, std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, form));
}

QString formatCents(double value)
{
    Q_ASSERT_X(std::isfinite(value), "WireNumber::formatCents", "the wire has no infinity or NaN");
    // Fixed notation writes every digit of the integer part: up to 309 for the largest double.
    std::array<char, 320> buffer {};
    const auto [end, failure] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                              std::chars_format::fixed, 2);
    Q_ASSERT(failure == std::errc {});
    return QString::fromLatin1(buffer.data(), end - buffer.data());
}

QString formatInteger(qint64 value)
{
    NumberBuffer buffer;
    return textOf(buffer, std::to_chars(buffer.data(), buffer.data() + buffer.size(), value));
}

} // namespace WireNumber
