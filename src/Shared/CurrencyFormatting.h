// Money as the user reads it: in the locale of the language chosen inside the application, with
// the currency symbol rules the application and the widget host share.
//
// Every function may be called from any thread: each call makes its own ICU formatters and the
// symbol tables are constants. The overloads without a locale use AppLanguage::currentLocale()
// at the moment of the call. A Decimal reaches ICU as its exact text, never through a double.
#pragma once

#include "Platform/Decimal.h"

#include <QLocale>
#include <QString>

#include <optional>

namespace CurrencyFormatting {

// The symbol formatted amounts of the currency carry; `compact` asks for the bare dollar sign.
// The five dollar currencies (AUD, USD, NZD, CAD, SGD) show "$" when it is set and "A$", "US$",
// "NZ$", "CA$", "S$" otherwise; GBP and EUR always show "£" and "€". Any other code, including a
// known one in lower case, is shown as itself followed by one space, so that the number does not
// run into it.
QString currencySymbol(const QString &currencyCode, bool compact);

// The compact form for tight spaces: the magnitude in the locale's compact notation with exactly
// one fraction digit ("1.2K", "2.0K", "1,2 mil"), between the currency formatter's positive or
// negative prefix and suffix (by the sign of the amount), trimmed of white space at both ends.
// The symbol is currencySymbol(currencyCode, compact). Never fails.
QString compactCurrencyText(double amount, const QString &currencyCode, const QLocale &locale,
                            bool compact);

// The full form of an amount held as a decimal: the currency's usual fraction digits but at most
// two, the symbol currencySymbol(currencyCode, compact), and the locale's own negative
// pattern. When the code is not three ASCII letters, ICU cannot format it and the result is the
// code, a space and the decimal's plain text ("AUDD 12.50").
QString formatDecimalCurrency(Decimal amount, const QString &currencyCode, const QLocale &locale,
                              bool compact);
QString formatDecimalCurrency(Decimal amount, const QString &currencyCode, bool compact);

// The one money formatter of the screens. The currency is `currencyCode`, or the display
// currency when none is given; the amount shows the bare "$" exactly when that currency is the
// display currency. `fractionDigits` fixes both the least and the most fraction digits (also
// above two); by default the currency's usual ones are shown, at most two ($12.00, JPY 1,234).
// The fallback for a code ICU cannot format is the code, a space and the amount's plain decimal
// text ("AU 12.5"), as is a fraction digit count ICU refuses (below 0 or above 999).
QString formatCurrency(double amount, const QString &displayCurrency, const QLocale &locale,
                       const std::optional<QString> &currencyCode = std::nullopt,
                       std::optional<int> fractionDigits = std::nullopt);
QString formatCurrency(Decimal amount, const QString &displayCurrency, const QLocale &locale,
                       const std::optional<QString> &currencyCode = std::nullopt,
                       std::optional<int> fractionDigits = std::nullopt);
QString formatCurrency(double amount, const QString &displayCurrency,
                       const std::optional<QString> &currencyCode = std::nullopt,
                       std::optional<int> fractionDigits = std::nullopt);
QString formatCurrency(Decimal amount, const QString &displayCurrency,
                       const std::optional<QString> &currencyCode = std::nullopt,
                       std::optional<int> fractionDigits = std::nullopt);

// What stands in place of an amount that could not be read, in the application's language: a
// failure to read a figure is shown as such, never as 0.
QString unreadableAmountText();
QString formatCurrency(const std::optional<Decimal> &amount, const QString &displayCurrency,
                       const std::optional<QString> &currencyCode = std::nullopt);

// A net figure: formatCurrency of the amount's magnitude with the default fraction digits, after
// "+" when the amount is above zero and "-" when it is below; zero has no sign.
QString formatSignedCurrency(Decimal amount, const QString &displayCurrency,
                             const std::optional<QString> &currencyCode = std::nullopt);

// An amount in the display currency for tight spaces: compactCurrencyText with the bare dollar
// sign when its magnitude is 1000 or more ($1.0K, -$2.5M), else (also for NaN) formatCurrency
// with the default fraction digits ($999.99), trimmed of white space at both ends.
QString formatCompactCurrency(double amount, const QString &displayCurrency, const QLocale &locale);
QString formatCompactCurrency(Decimal amount, const QString &displayCurrency,
                              const QLocale &locale);
QString formatCompactCurrency(double amount, const QString &displayCurrency);
QString formatCompactCurrency(Decimal amount, const QString &displayCurrency);

} // namespace CurrencyFormatting
