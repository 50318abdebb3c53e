#include "ViewModels/Components/TypedAmount.h"

#include "Shared/BlankText.h"

namespace {

constexpr int centDigits = 2;

} // namespace

std::optional<TypedAmount> TypedAmount::read(const QString &typed)
{
    const std::optional<Decimal> value
            = Decimal::fromString(BlankText::trimmed(typed, BlankText::Blanks::spaceAndTab),
                                  DecimalParseOptions {.allowExponent = true});
    if (!value)
        return std::nullopt;
    try {
        const Decimal cents = value->rounded(centDigits, RoundingMode::plain);
        if (cents.isNegative() || cents.isZero())
            return std::nullopt;
        return TypedAmount(cents, cents != *value);
    } catch (const DecimalOverflow &) {
        // Too many digits to keep to the cent: no amount the service could hold.
        return std::nullopt;
    }
}
