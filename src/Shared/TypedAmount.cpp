#include "Shared/TypedAmount.h"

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

// Where the locale groups with a space, a space the user typed between the groups (an ordinary
// one, a tab) stands for the locale's own, which keyboards rarely type.
QString withSpacesAsGroups(const QString &text, const QLocale &locale)
{
    const QString group = locale.groupSeparator();
    if (group.isEmpty() || !std::ranges::all_of(group, [](QChar c) { return c.isSpace(); }))
        return text;
    QString regrouped;
    for (const QChar c : text)
        regrouped += c.isSpace() ? group : QString(c);
    return regrouped;
}

// The text with a point for the locale's decimal separator and its whole part's groups joined,
// for Decimal to read; none when the whole part is grouped but not in whole groups, or holds a
// point that is not the locale's (which Decimal would read as a decimal separator). Whatever else
// the text holds is left for Decimal to refuse.
std::optional<QString> plainFromLocaleForm(const QString &text, const QLocale &locale)
{
    const QString decimal = locale.decimalPoint();
    const QString group = locale.groupSeparator();
    const qsizetype point = text.indexOf(decimal);
    QString whole = point < 0 ? text : text.first(point);
    if (!group.isEmpty() && whole.contains(group)) {
        if (!isInWholeGroups(whole, group))
            return std::nullopt;
        whole.remove(group);
    }
    if (whole.contains(u'.'))
        return std::nullopt;
    return point < 0 ? whole : whole + u'.' + text.sliced(point + decimal.size());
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

std::optional<Decimal> TypedAmount::readInLocale(const QString &typed, const QLocale &locale,
                                                 LocaleForm form)
{
    const QString text = withSpacesAsGroups(typed.trimmed(), locale);
    if (const std::optional<QString> plain = plainFromLocaleForm(text, locale)) {
        if (const auto value = Decimal::fromString(
                    QStringView(*plain),
                    DecimalParseOptions {.allowExponent = form == LocaleForm::orPoint}))
            return value;
    }
    if (form == LocaleForm::only)
        return std::nullopt;
    return Decimal::fromString(QStringView(text), DecimalParseOptions {.allowExponent = true});
}
