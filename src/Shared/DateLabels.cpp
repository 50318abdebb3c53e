#include "Shared/DateLabels.h"

#include "Shared/AppLanguage.h"
#include "Shared/IcuConversions.h"

#include <unicode/datefmt.h>
#include <unicode/timezone.h>

#include <memory>

namespace {

// The day is already fixed by the caller's zone; the formatter writes it back in UTC, where its
// midnight lies, so that ICU's own idea of the local zone plays no part.
QString labelOf(QDate day, const QLocale &locale, const char16_t *skeleton)
{
    if (!day.isValid())
        return {};
    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<icu::DateFormat> format(icu::DateFormat::createInstanceForSkeleton(
            icu::UnicodeString(skeleton), IcuConversions::toIcu(locale), status));
    if (U_FAILURE(status) || !format)
        return day.toString(Qt::ISODate);
    format->setTimeZone(*icu::TimeZone::getGMT());
    const auto midnight = UDate(QDateTime(day, QTime(0, 0), Qt::UTC).toMSecsSinceEpoch());
    icu::UnicodeString text;
    format->format(midnight, text);
    return IcuConversions::fromIcu(text);
}

} // namespace

namespace DateLabels {

QDate localDay(const QDateTime &moment)
{
    return moment.toLocalTime().date();
}

QString fullDateLabel(QDate day, const QLocale &locale)
{
    return labelOf(day, locale, u"EEEdMMMMy");
}

QString dayMonthLabel(QDate day, const QLocale &locale)
{
    return labelOf(day, locale, u"dMMM");
}

QString relativeDayLabel(QDate day, QDate today, const QLocale &locale)
{
    if (!day.isValid())
        return {};
    if (day == today)
        return AppLanguage::localized("Today");
    if (day == today.addDays(-1))
        return AppLanguage::localized("Yesterday");
    return dayMonthLabel(day, locale);
}

QString greeting(QTime localTime)
{
    const int hour = localTime.hour();
    if (hour >= 5 && hour <= 11)
        return AppLanguage::localized("Good morning");
    if (hour >= 12 && hour <= 16)
        return AppLanguage::localized("Good afternoon");
    if (hour >= 17 && hour <= 20)
        return AppLanguage::localized("Good evening");
    return AppLanguage::localized("Hey");
}

QString fullDateLabel(const QDateTime &moment)
{
    return fullDateLabel(localDay(moment), AppLanguage::currentLocale());
}

QString dayMonthLabel(const QDateTime &moment)
{
    return dayMonthLabel(localDay(moment), AppLanguage::currentLocale());
}

QString relativeDayLabel(const QDateTime &moment, const QDateTime &now)
{
    return relativeDayLabel(localDay(moment), localDay(now), AppLanguage::currentLocale());
}

QString greeting()
{
    return greeting(QTime::currentTime());
}

} // namespace DateLabels
