#include "ViewModels/Components/TypedAmount.h"

#include "Shared/BlankText.h"

#include <QStringList>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

constexpr int centDigits = 2;

// One to three characters, then groups of exactly three, each after the separator.
bool isInWholeGroups(const QString &text, const QString &separator)
{
    if (separator.isEmpty() || !text.contains(separator))
        return false;
    const QStringList groups = text.split(separator);
    return !groups.first().isEmpty() && groups.first().size() <= 3
            && std::all_of(groups.begin() + 1, groups.end(),
                           [](const QString &group) { return group.size() == 3; });
}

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

std::optional<Decimal> TypedAmount::readInLocale(const QString &typed, const QLocale &locale)
{
    const QString text = typed.trimmed();
    bool inLocaleForm = false;
    locale.toDouble(text, &inLocaleForm);
    // A locale that groups only from five digits on (Spain's) still takes a grouped figure of
    // four ("1.250,75"): a text with the locale's decimal separator, or in whole groups of three,
    // is in its form too.
    inLocaleForm = inLocaleForm || text.contains(locale.decimalPoint())
            || isInWholeGroups(text, locale.groupSeparator());
    const QString plain = inLocaleForm
            ? QString(text).remove(locale.groupSeparator()).replace(locale.decimalPoint(), u"."_s)
            : text;
    return Decimal::fromString(QStringView(plain), DecimalParseOptions {.allowExponent = true});
}
