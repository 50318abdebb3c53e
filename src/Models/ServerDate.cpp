#include "Models/ServerDate.h"

#include "Platform/WireDate.h"
#include "Shared/AppLanguage.h"
#include "Shared/DateLabels.h"
#include "Shared/IcuConversions.h"

#include <QRegularExpression>
#include <QTime>

#include <unicode/parsepos.h>
#include <unicode/smpdtfmt.h>
#include <unicode/timezone.h>

using namespace Qt::StringLiterals;

namespace {

// The reading of last resort, as forgiving as a date formatter of the system's locale: a year of
// any length, the locale's own digits. Read in UTC, so the day comes back as written.
std::optional<QDate> plainDay(QStringView text)
{
    UErrorCode status = U_ZERO_ERROR;
    icu::SimpleDateFormat format(
            u"yyyy-MM-dd", IcuConversions::toIcu(AppLanguage::systemSettings().locale), status);
    if (U_FAILURE(status))
        return std::nullopt;
    format.setLenient(false);
    format.setTimeZone(*icu::TimeZone::getGMT());
    const icu::UnicodeString source = IcuConversions::toIcu(text);
    icu::ParsePosition position(0);
    const UDate moment = format.parse(source, position);
    if (position.getErrorIndex() >= 0 || position.getIndex() != source.length())
        return std::nullopt;
    return QDateTime::fromMSecsSinceEpoch(qint64(moment), Qt::UTC).date();
}

} // namespace

std::optional<QDateTime> parseServerDate(QStringView text)
{
    if (const auto moment = WireDate::parseDateTime(text))
        return moment;
    static const QRegularExpression fraction(u"\\.\\d+"_s);
    const QString withoutFractions = text.toString().remove(fraction);
    if (withoutFractions != text) {
        if (const auto moment = WireDate::parseDateTime(withoutFractions))
            return moment;
    }
    if (const auto day = WireDate::parseDate(text))
        return QDateTime(*day, QTime(0, 0), Qt::UTC);
    return std::nullopt;
}

std::optional<qint64> parseServerMSecsSinceEpoch(QStringView text)
{
    if (const auto msecs = WireDate::parseMSecsSinceEpoch(text))
        return msecs;
    const std::optional<QDateTime> moment = parseServerDate(text);
    return moment ? std::optional(moment->toMSecsSinceEpoch()) : std::nullopt;
}

QString formatServerDate(QStringView text, const QLocale &locale)
{
    if (const auto moment = parseServerDate(text))
        return DateLabels::dayMonthLabel(DateLabels::localDay(*moment), locale);
    if (const auto day = plainDay(text))
        return DateLabels::dayMonthLabel(*day, locale);
    return text.toString();
}

QString formatServerDate(QStringView text)
{
    return formatServerDate(text, AppLanguage::currentLocale());
}
