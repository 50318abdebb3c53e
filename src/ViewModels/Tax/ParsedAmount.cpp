#include "ViewModels/Tax/ParsedAmount.h"

#include "Platform/Decimal.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

constexpr qsizetype maxWholeDigits = 10;
constexpr qsizetype fractionDigits = 2;

bool isAsciiDigits(QStringView text)
{
    return std::ranges::all_of(text, [](QChar c) { return c >= u'0' && c <= u'9'; });
}

bool isSpace(QChar c)
{
    return c.isSpace();
}

bool isAllSpace(QStringView text)
{
    return !text.isEmpty() && std::ranges::all_of(text, isSpace);
}

QString separatorOr(const QString &separator, QString fallback)
{
    return separator.isEmpty() ? fallback : separator;
}

// The digits of a whole part written with group separators, or none when the groups are not
// 1–3 digits followed by groups of exactly three.
std::optional<QString> ungrouped(const QString &whole, const QString &groupSeparator)
{
    const QStringList groups = whole.split(groupSeparator);
    if (groups.first().isEmpty() || groups.first().size() > 3)
        return std::nullopt;
    if (!std::all_of(groups.begin() + 1, groups.end(),
                     [](const QString &group) { return group.size() == 3; }))
        return std::nullopt;
    return groups.join(QString());
}

ParsedAmount invalid()
{
    return {ParsedAmount::Outcome::invalid, {}};
}

} // namespace

ParsedAmount parseAmountText(const QString &typed, const QLocale &locale)
{
    const QString decimalSeparator = separatorOr(locale.decimalPoint(), u"."_s);
    const QString groupSeparator = separatorOr(locale.groupSeparator(), u","_s);
    const bool spaceGroups = isAllSpace(groupSeparator);

    QString text = typed.trimmed();
    if (spaceGroups) {
        QString regrouped;
        for (const QChar c : std::as_const(text))
            regrouped += isSpace(c) ? groupSeparator : QString(c);
        text = regrouped;
    }
    if (text.isEmpty())
        return invalid();
    if (!spaceGroups && std::ranges::any_of(text, isSpace))
        return invalid();

    const QStringList pieces = text.split(decimalSeparator);
    if (pieces.size() > 2)
        return invalid();
    const QString &whole = pieces.first();
    const QString fraction = pieces.value(1);
    if (whole.isEmpty() && fraction.isEmpty())
        return invalid();
    if (!isAsciiDigits(fraction))
        return invalid();

    QString digits = whole;
    if (whole.contains(groupSeparator)) {
        const auto joined = ungrouped(whole, groupSeparator);
        if (!joined)
            return invalid();
        digits = *joined;
    }
    if (!isAsciiDigits(digits))
        return invalid();
    const auto firstSignificant = std::ranges::find_if(digits, [](QChar c) { return c != u'0'; });
    digits = digits.sliced(firstSignificant - digits.cbegin());
    if (digits.size() > maxWholeDigits)
        return invalid();
    if (fraction.size() > fractionDigits)
        return {ParsedAmount::Outcome::tooManyDecimals, {}};

    const QString normalised = (digits.isEmpty() ? u"0"_s : digits) + u'.'
            + fraction.leftJustified(fractionDigits, u'0');
    const auto value = Decimal::fromString(QStringView(normalised));
    if (!value || value->isZero() || value->isNegative())
        return invalid();
    return {ParsedAmount::Outcome::amount, normalised};
}
