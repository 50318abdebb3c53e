/*
 * Sorts a typed amount by successive checks: readable and in range first, then precision, then the
 * conversion that refuses zero and gives the service's text.
 */
#include "ViewModels/Tax/ParsedAmount.h"

#include "Platform/Decimal.h"
#include "Shared/TypedAmount.h"

#include <optional>

namespace {

constexpr int fractionDigits = 2;
// The least figure with eleven digits before the decimal separator: a pay has at most ten.
const Decimal tooLarge = Decimal::fromInt(10'000'000'000LL);

ParsedAmount invalid()
{
    return {ParsedAmount::Outcome::invalid, {}};
}

} // namespace

ParsedAmount parseAmountText(const QString &typed, const QLocale &locale)
{
    const std::optional<Decimal> value
            = TypedAmount::readInLocale(typed, locale, TypedAmount::LocaleForm::only);
    if (!value || value->isNegative() || *value >= tooLarge)
        return invalid();
    // Tested after the range, so 10000000000.001 is invalid rather than too precise, while 12.345,
    // with a scale of 3, is named for its decimals.
    if (value->scale() > fractionDigits)
        return {ParsedAmount::Outcome::tooManyDecimals, {}};
    const std::optional<TypedAmount> amount
            = TypedAmount::fromNumber(*value, TypedAmount::Zero::refused);
    return amount ? ParsedAmount {ParsedAmount::Outcome::amount, amount->wireText()} : invalid();
}
