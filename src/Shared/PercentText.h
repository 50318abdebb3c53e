// Percentages as the user reads them: the locale's own percent style ("97%" in English, "97 %"
// in Latin American Spanish), from ICU, in the locale of the language chosen inside the
// application. Callable from any thread; each call makes its own formatter.
#pragma once

#include <QLocale>
#include <QString>

namespace PercentText {

enum class Sign { asNeeded, always };

// `percent` (97 for 97 %) with exactly `fractionDigits` fraction digits, rounded half to even,
// with the locale's digits, grouping and separators; a plus sign before it with Sign::always
// (also for zero), a minus sign before a negative value, even one rounded to zero. A value
// that is not a number, or infinite, shows as zero.
QString format(double percent, int fractionDigits, const QLocale &locale,
               Sign sign = Sign::asNeeded);
// The same in AppLanguage::currentLocale() at the moment of the call.
QString format(double percent, int fractionDigits, Sign sign = Sign::asNeeded);

// The whole percents `fraction` has reached, towards zero: 0.998 is 99, never 100 before the
// whole. A fraction a binary double cannot hold exactly counts as the decimal it stands for, so
// 0.29 is 29, not the 28 that 0.29 * 100 = 28.999… would give.
double wholePercentsReached(double fraction);

} // namespace PercentText
