/*
 * Formats amounts, counts and dates by handing each call to shared helpers along with the locale
 * and display currency fixed at construction. Optional arguments from QML first become optionals,
 * empty when not given, which leaves the choice to the currency helper. Texts that depend on the
 * present read the shared DayClock as they are made, so one already handed out does not age by
 * itself.
 */
#include "Views/Components/ChosenFormatter.h"

#include "Models/ServerDate.h"
#include "Shared/CurrencyFormatting.h"
#include "Shared/DateLabels.h"
#include "ViewModels/Components/DayClock.h"

#include <optional>

namespace {

// JavaScript's null and undefined both mean "not given".
bool isGiven(const QVariant &argument)
{
    // Undefined arrives as an invalid QVariant, null as a valid one holding a null pointer; the
    // second test is what catches null.
    return argument.isValid() && !argument.isNull();
}

std::optional<QString> currencyCodeOf(const QVariant &argument)
{
    if (!isGiven(argument))
        return std::nullopt;
    return argument.toString();
}

// A value that is no number is a mistake of the view; the usual digits are the safe reading.
std::optional<int> fractionDigitsOf(const QVariant &argument)
{
    if (!isGiven(argument))
        return std::nullopt;
    // On failure toInt() returns 0, which would pass for a request for no decimals; the flag tells
    // the two apart.
    bool isNumber = false;
    const int digits = argument.toInt(&isNumber);
    return isNumber ? std::optional(digits) : std::nullopt;
}

} // namespace

ChosenFormatter::ChosenFormatter(const QLocale &locale, const QString &displayCurrency,
                                 QObject *parent)
    : QObject(parent)
    , m_locale(locale)
    , m_displayCurrency(displayCurrency)
{ }

QString ChosenFormatter::currency(double amount, const QVariant &code,
                                  const QVariant &fractionDigits) const
{
    return CurrencyFormatting::formatCurrency(amount, m_displayCurrency, m_locale,
                                              currencyCodeOf(code),
                                              fractionDigitsOf(fractionDigits));
}

QString ChosenFormatter::compactCurrency(double amount) const
{
    return CurrencyFormatting::formatCompactCurrency(amount, m_displayCurrency, m_locale);
}

QString ChosenFormatter::elapsedTime(const QString &text) const
{
    // A bare day is a date, not a moment: it is shown as sent.
    const auto moment = text.contains(u'T') ? parseServerDate(text) : std::nullopt;
    // A text with a T that does not parse also comes back unchanged.
    return moment ? DateLabels::elapsedLabel(*moment, DayClock::shared()->now().toUTC(), m_locale)
                  : text;
}

QString ChosenFormatter::count(qint64 value) const
{
    // Works on a copy, since m_locale is const, and adds to its number options rather than
    // replacing them.
    QLocale ungrouped = m_locale;
    ungrouped.setNumberOptions(ungrouped.numberOptions() | QLocale::OmitGroupSeparator);
    return ungrouped.toString(value);
}

QString ChosenFormatter::serverDate(const QString &text) const
{
    return formatServerDate(text, m_locale);
}

QString ChosenFormatter::fullDate(const QDateTime &date) const
{
    return DateLabels::fullDateLabel(DateLabels::localDay(date), m_locale);
}

QString ChosenFormatter::relativeDay(const QDateTime &date) const
{
    return DateLabels::relativeDayLabel(DateLabels::localDay(date), DayClock::shared()->today(),
                                        m_locale);
}

QString ChosenFormatter::dayMonth(const QDateTime &date) const
{
    return DateLabels::dayMonthLabel(DateLabels::localDay(date), m_locale);
}

QString ChosenFormatter::mediumDate(const QDateTime &date) const
{
    return DateLabels::mediumDateLabel(DateLabels::localDay(date), m_locale);
}

QString ChosenFormatter::greeting() const
{
    // The greeting goes by the local time of day, so the clock's moment is converted before its
    // date is dropped.
    return DateLabels::greeting(DayClock::shared()->now().toLocalTime().time());
}
