/*
 * Turns days and moments into text for a locale, mostly through ICU skeletons, which name the
 * wanted fields and leave their order and punctuation to the locale. Day labels pass through
 * labelOf and moments through dateTimeLabel; both present a wall clock as if it were UTC to a
 * formatter kept per thread, and fall back to ISO text when ICU gives none. Elapsed times use
 * ICU's relative formatter instead, and the fixed words come from AppLanguage.
 */
#include "Shared/DateLabels.h"

#include "Shared/AppLanguage.h"
#include "Shared/IcuConversions.h"

#include <unicode/datefmt.h>
#include <unicode/reldatefmt.h>
#include <unicode/timezone.h>

#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <utility>

namespace {

// Making a formatter costs ICU tens of microseconds and a list formats a date on every row, so
// each thread keeps those it made, by locale and skeleton; none when ICU has none for them. The
// formatter writes the wall clock back in UTC, so that ICU's own idea of the local zone plays no
// part.
const icu::DateFormat *wallClockFormat(const QLocale &locale, const char16_t *skeleton)
{
    // The map owns the formatters and drops none while its thread runs, so a returned pointer
    // stays valid that long but must not go to another thread. The skeleton is copied into the key
    // and so compared by content, not by address.
    thread_local std::map<std::pair<std::string, std::u16string>, std::unique_ptr<icu::DateFormat>>
            made;
    const icu::Locale icuLocale = IcuConversions::toIcu(locale);
    // The entry is inserted with a null pointer before the formatter is made, so a failed creation
    // is remembered and not tried again on this thread.
    auto [at, isNew] = made.try_emplace({std::string(icuLocale.getName()), skeleton});
    if (isNew) {
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<icu::DateFormat> format(icu::DateFormat::createInstanceForSkeleton(
                icu::UnicodeString(skeleton), icuLocale, status));
        if (U_SUCCESS(status) && format) {
            format->setTimeZone(*icu::TimeZone::getGMT());
            at->second = std::move(format);
        }
    }
    return at->second.get();
}

// The wall clock is already fixed by the caller's zone. Empty when ICU has no formatter for it.
QString wallClockLabel(const QDateTime &wallClock, const QLocale &locale, const char16_t *skeleton)
{
    const icu::DateFormat *format = wallClockFormat(locale, skeleton);
    if (!format)
        return {};
    icu::UnicodeString text;
    format->format(UDate(wallClock.toMSecsSinceEpoch()), text);
    return IcuConversions::fromIcu(text);
}

QString labelOf(QDate day, const QLocale &locale, const char16_t *skeleton)
{
    if (!day.isValid())
        return {};
    const QString label = wallClockLabel(QDateTime(day, QTime(0, 0), Qt::UTC), locale, skeleton);
    return label.isEmpty() ? day.toString(Qt::ISODate) : label;
}

} // namespace

namespace DateLabels {

QString dateTimeLabel(const QDateTime &moment, const QLocale &locale)
{
    if (!moment.isValid())
        return {};
    const QDateTime local = moment.toLocalTime();
    // Only the fields of the local time are taken and declared UTC. Passing `local` itself would
    // hand over its true instant, and 15:07 at two hours east of UTC would be printed as 13:07.
    const QString label
            = wallClockLabel(QDateTime(local.date(), local.time(), Qt::UTC), locale, u"yMMMdjmm");
    return label.isEmpty() ? local.toString(Qt::ISODate) : label;
}

QString elapsedLabel(const QDateTime &moment, const QDateTime &now, const QLocale &locale)
{
    if (!moment.isValid() || !now.isValid())
        return {};
    // Negative for a past moment: two hours ago gives -7200. The sign is kept for the wording,
    // while the magnitude chooses the unit.
    const qint64 seconds = now.secsTo(moment);
    const qint64 magnitude = seconds < 0 ? -seconds : seconds;
    struct Unit
    {
        qint64 seconds;
        URelativeDateTimeUnit unit;
    };
    // The largest unit of which at least one whole fits.
    static constexpr Unit units[] = {
            {31536000, UDAT_REL_UNIT_YEAR}, {2592000, UDAT_REL_UNIT_MONTH},
            {604800, UDAT_REL_UNIT_WEEK},   {86400, UDAT_REL_UNIT_DAY},
            {3600, UDAT_REL_UNIT_HOUR},     {60, UDAT_REL_UNIT_MINUTE},
            {1, UDAT_REL_UNIT_SECOND},
    };
    // Seconds are the starting choice because a difference of 0 reaches no row of the table.
    Unit chosen = units[std::size(units) - 1];
    // The first match wins, so the table must stay in descending order. Months count as 30 days
    // and years as 365, so 364 days read as 12 months.
    for (const Unit &unit : units) {
        if (magnitude >= unit.seconds) {
            chosen = unit;
            break;
        }
    }
    UErrorCode status = U_ZERO_ERROR;
    icu::RelativeDateTimeFormatter format(IcuConversions::toIcu(locale), nullptr, UDAT_STYLE_SHORT,
                                          UDISPCTX_CAPITALIZATION_NONE, status);
    if (U_FAILURE(status))
        return moment.toString(Qt::ISODate);
    icu::UnicodeString text;
    // Integer division drops the remainder toward zero and keeps the sign: -7300 / 3600 is -2,
    // worded as two hours ago.
    format.formatNumeric(double(seconds / chosen.seconds), chosen.unit, text, status);
    return U_FAILURE(status) ? moment.toString(Qt::ISODate) : IcuConversions::fromIcu(text);
}

QDate localDay(const QDateTime &moment)
{
    return moment.toLocalTime().date();
}

QString monthYearLabel(QDate day, const QLocale &locale)
{
    return labelOf(day, locale, u"MMMy");
}

QString weekdayLabel(QDate day, QDate today, const QLocale &locale)
{
    // An invalid `today` has year 0, which no valid day has, so the year is then shown.
    return labelOf(day, locale, day.year() == today.year() ? u"EEEdMMM" : u"EEEdMMMy");
}

QString fullDateLabel(QDate day, const QLocale &locale)
{
    return labelOf(day, locale, u"EEEdMMMMy");
}

QString mediumDateLabel(QDate day, const QLocale &locale)
{
    return labelOf(day, locale, u"yMMMd");
}

QString fullMonthYearLabel(QDate day, const QLocale &locale)
{
    return labelOf(day, locale, u"yMMMM");
}

QString shortMonthLabel(QDate day, const QLocale &locale)
{
    // `LLL` is the stand-alone month form, which some languages write differently from the form
    // beside a day number.
    return labelOf(day, locale, u"LLL");
}

QString dayMonthLabel(QDate day, const QLocale &locale)
{
    return labelOf(day, locale, u"dMMM");
}

QString dayMonthYearLabel(QDate day, const QLocale &locale)
{
    return labelOf(day, locale, u"dMMMMy");
}

QString relativeDayLabel(QDate day, QDate today, const QLocale &locale)
{
    // This must come before the comparison, since two invalid dates are equal and would give
    // "Today".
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
    // An invalid time has hour -1, which falls through to the last greeting.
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
    // Both moments become local days first, so calendar days count and not hours: 23:50 seen at
    // 00:10 is already "Yesterday".
    return relativeDayLabel(localDay(moment), localDay(now), AppLanguage::currentLocale());
}

} // namespace DateLabels
