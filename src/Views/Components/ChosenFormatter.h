// The formats of one language and one display currency, for QML: what Formatting.chosen holds
// (see Formatting.h for how views use it).
#pragma once

#include <QDateTime>
#include <QLocale>
#include <QObject>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

// Immutable: the locale and the display currency are fixed when it is made. Dates are named by
// their day in the system's time zone; "Today", "Yesterday" and the greeting are also looked up
// in the chosen language, and read DayClock::shared() at the call.
class ChosenFormatter : public QObject
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QString displayCurrency READ displayCurrency CONSTANT)

public:
    ChosenFormatter(const QLocale &locale, const QString &displayCurrency,
                    QObject *parent = nullptr);

    const QLocale &locale() const { return m_locale; }
    const QString &displayCurrency() const { return m_displayCurrency; }

    // CurrencyFormatting::formatCurrency(). `code` null or undefined stands for the display
    // currency, `fractionDigits` null or undefined for the currency's usual digits.
    Q_INVOKABLE QString currency(double amount, const QVariant &code = {},
                                 const QVariant &fractionDigits = {}) const;
    // CurrencyFormatting::formatCompactCurrency() in the display currency.
    Q_INVOKABLE QString compactCurrency(double amount) const;
    // A whole number as the texts of counts write it: in the chosen language's digits, without
    // grouping ("1995 XP" in every language, as the profile writes it).
    Q_INVOKABLE QString count(qint64 value) const;
    // formatServerDate(): the day and month of a date text from the service, or the text itself.
    Q_INVOKABLE QString serverDate(const QString &text) const;
    // How long ago an internet date-time from the service was ("2 hr. ago"), read at the call;
    // any other text, a bare day included, as it is.
    Q_INVOKABLE QString elapsedTime(const QString &text) const;
    // The labels of DateLabels. An invalid date gives an empty text.
    Q_INVOKABLE QString fullDate(const QDateTime &date) const;
    Q_INVOKABLE QString relativeDay(const QDateTime &date) const;
    Q_INVOKABLE QString dayMonth(const QDateTime &date) const;
    Q_INVOKABLE QString mediumDate(const QDateTime &date) const;
    Q_INVOKABLE QString greeting() const;

private:
    const QLocale m_locale;
    const QString m_displayCurrency;
};
