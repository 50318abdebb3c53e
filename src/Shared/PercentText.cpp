#include "Shared/PercentText.h"

#include "Shared/AppLanguage.h"
#include "Shared/IcuConversions.h"

#include <unicode/numberformatter.h>

#include <cmath>

namespace PercentText {

QString format(double percent, int fractionDigits, const QLocale &locale, Sign sign)
{
    namespace number = icu::number;
    const double shown = std::isfinite(percent) ? percent : 0.0;
    UErrorCode status = U_ZERO_ERROR;
    const number::FormattedNumber formatted
            = number::NumberFormatter::withLocale(IcuConversions::toIcu(locale))
                      .unit(icu::NoUnit::percent())
                      .precision(number::Precision::fixedFraction(fractionDigits))
                      .sign(sign == Sign::always ? UNUM_SIGN_ALWAYS : UNUM_SIGN_AUTO)
                      .formatDouble(shown, status);
    const icu::UnicodeString text = formatted.toString(status);
    if (U_FAILURE(status))
        return QString::number(shown, 'f', fractionDigits) + u'%';
    return IcuConversions::fromIcu(text);
}

QString format(double percent, int fractionDigits, Sign sign)
{
    return format(percent, fractionDigits, AppLanguage::currentLocale(), sign);
}

double wholePercentsReached(double fraction)
{
    // Nine decimals of a percent lie far above a double's error at any fraction a screen shows
    // and far below any difference a user could make.
    return std::trunc(std::round(fraction * 100 * 1e9) / 1e9);
}

} // namespace PercentText
