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
    return value ? fromNumber(*value, Zero::refused) : std::nullopt;
}

std::optional<TypedAmount> TypedAmount::fromNumber(Decimal typed, Zero zero)
{
    try {
        const Decimal cents = typed.rounded(centDigits, RoundingMode::plain);
        if (typed.isNegative() || (cents.isZero() && zero == Zero::refused))
            return std::nullopt;
        return TypedAmount(cents, cents != typed);
    } catch (const DecimalOverflow &) {
        // Too many digits to keep to the cent: no amount the service could hold.
        return std::nullopt;
    }
}
