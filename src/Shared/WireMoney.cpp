/*
 * Every reader here ends in the one Decimal::fromString() call of read(QStringView), so the
 * accepted syntax is set in a single place; an absent text becomes none before any parsing.
 */
#include "Shared/WireMoney.h"

namespace WireMoney {

std::optional<Decimal> read(QStringView text)
{
    return Decimal::fromString(text, DecimalParseOptions {.allowExponent = true});
}

std::optional<Decimal> read(const std::optional<QString> &text)
{
    return text ? read(QStringView(*text)) : std::nullopt;
}

std::optional<double> readAsDouble(const std::optional<QString> &text)
{
    const std::optional<Decimal> amount = read(text);
    return amount ? std::optional(amount->toDouble()) : std::nullopt;
}

Decimal readCountingUnreadableAsZero(QStringView text)
{
    return read(text).value_or(Decimal());
}

Decimal readCountingUnreadableAsZero(const std::optional<QString> &text)
{
    return read(text).value_or(Decimal());
}

} // namespace WireMoney
