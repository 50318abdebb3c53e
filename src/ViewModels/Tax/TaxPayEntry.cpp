/*
 * Builds the pay form's starting entry and judges its amount. The locale is fixed when the entry
 * is built, and serves both to write the amount and to read it back, so the decimal separator
 * keeps one meaning throughout.
 */
#include "ViewModels/Tax/TaxPayEntry.h"

#include "Platform/WireDate.h"
#include "Shared/AppLanguage.h"
#include "ViewModels/Components/DayClock.h"
#include "ViewModels/Tax/ParsedAmount.h"

#include <QTimeZone>

using namespace Qt::StringLiterals;

namespace {

QString decimalSeparator(const QLocale &locale)
{
    const QString separator = locale.decimalPoint();
    // Replacing the point with an empty separator would turn 1250.50 into 125050.
    return separator.isEmpty() ? u"."_s : separator;
}

} // namespace

TaxPayEntry TaxPayEntry::editing(const std::optional<TaxPay> &pay,
                                 const std::optional<QString> &startingDay)
{
    const QLocale locale = AppLanguage::currentLocale();
    // A pay's own date wins even when it does not read; the entry then starts on the current
    // moment, not on startingDay.
    const std::optional<QString> dayText = pay ? std::optional(pay->payDate) : startingDay;
    const auto day = dayText ? parsePayDay(*dayText) : std::nullopt;
    return {.date = day.value_or(DayClock::shared()->now()),
            .amountText
            = pay ? QString(pay->earned).replace(u'.', decimalSeparator(locale)) : QString(),
            .employer = pay ? pay->employer : QString(),
            .locale = locale};
}

std::optional<LocalizedText> TaxPayEntry::amountError() const
{
    switch (parseAmountText(amountText, locale).outcome) {
    case ParsedAmount::Outcome::amount:
        return std::nullopt;
    case ParsedAmount::Outcome::tooManyDecimals:
        // The separator is captured by value because the sentence may be worded after this entry
        // has changed or gone.
        return LocalizedText([separator = decimalSeparator(locale)] {
            return AppLanguage::localized("Use at most two decimal places, such as %1.")
                    .arg(u"1250.50"_s.replace(u'.', separator));
        });
    case ParsedAmount::Outcome::invalid:
        break;
    }
    return LocalizedText(&payAmountMissingText);
}

QString payAmountMissingText()
{
    return AppLanguage::localized("Enter what you earned in this pay.");
}

std::optional<QDateTime> parsePayDay(const QString &text)
{
    const auto day = WireDate::parseDate(QStringView(text));
    if (!day)
        return std::nullopt;
    // The day's first moment rather than 00:00, which does not exist on a day when the zone's
    // clocks skip midnight.
    return day->startOfDay(QTimeZone::systemTimeZone());
}
