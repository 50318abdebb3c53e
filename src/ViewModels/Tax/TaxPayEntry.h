// One pay as the user types it in the pay form: the day, the gross amount and the employer,
// typed in AppLanguage::currentLocale(), the locale the ledger's amounts are written in.
#pragma once

#include "Models/TaxPay.h"
#include "Shared/LocalizedText.h"

#include <QDateTime>
#include <QLocale>
#include <QString>

#include <optional>

struct TaxPayEntry
{
    // Only its day in the current time zone is sent.
    QDateTime date;
    QString amountText;
    QString employer;
    QLocale locale;

    // The form's starting state: the pay being changed, its amount written with the locale's
    // decimal separator; else a new pay on the starting day. A day that is missing or does not
    // read starts on the current date and time.
    static TaxPayEntry editing(const std::optional<TaxPay> &pay,
                               const std::optional<QString> &startingDay);

    // Why the amount cannot be sent, worded in the language chosen when it is read, or none when
    // it can.
    std::optional<LocalizedText> amountError() const;

    friend bool operator==(const TaxPayEntry &, const TaxPayEntry &) = default;
};

QString payAmountMissingText();

// The start of a "yyyy-MM-dd" day in the current time zone; none for any other text.
std::optional<QDateTime> parsePayDay(const QString &text);
