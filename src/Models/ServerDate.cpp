/*
 * Turns a date text into a moment, a millisecond count or a short label by trying one reader after
 * another until one accepts it. Date-times go through parseMoment(); a calendar day needs a zone,
 * so parseWith() and parseMSecsWith() take a function that gives the start of the day, and the
 * public overloads differ in the zone they put in it. ServerDateReading runs the same trials once
 * and leaves a day unresolved until it is asked for. formatServerDate() adds plainDay() and then
 * the text itself as fallbacks.
 */
#include "Models/ServerDate.h"

#include "Platform/WireDate.h"
#include "Shared/AppLanguage.h"
#include "Shared/DateLabels.h"
#include "Shared/IcuConversions.h"

#include <QRegularExpression>

#include <unicode/parsepos.h>
#include <unicode/smpdtfmt.h>
#include <unicode/timezone.h>

using namespace Qt::StringLiterals;

namespace {

// The reading of last resort, as forgiving as a date formatter of the system's locale: a year of
// any length, the locale's own digits. Read in UTC, so the day comes back as written.
std::optional<QDate> plainDay(QStringView text)
{
    // ICU calls do nothing when handed a status that already holds a failure, so it must start at
    // zero.
    UErrorCode status = U_ZERO_ERROR;
    icu::SimpleDateFormat format(
            u"yyyy-MM-dd", IcuConversions::toIcu(AppLanguage::systemSettings().locale), status);
    if (U_FAILURE(status))
        return std::nullopt;
    // A lenient reading would roll "2026-02-30" over to 2 March; a strict one refuses it.
    format.setLenient(false);
    format.setTimeZone(*icu::TimeZone::getGMT());
    const icu::UnicodeString source = IcuConversions::toIcu(text);
    icu::ParsePosition position(0);
    const UDate moment = format.parse(source, position);
    // ICU stops at the first character it cannot use and still reports success, so the whole text
    // must be consumed: "24-05-01x" stops at 8 of 9 and is refused.
    if (position.getErrorIndex() >= 0 || position.getIndex() != source.length())
        return std::nullopt;
    return QDateTime::fromMSecsSinceEpoch(qint64(moment), Qt::UTC).date();
}

// The moment of a date-time text, in UTC; a calendar day is left to the caller, who knows the
// zone it is read in.
std::optional<QDateTime> parseMoment(QStringView text)
{
    if (const auto moment = WireDate::parseDateTime(text))
        return moment;
    static const QRegularExpression fraction(u"\\.\\d+"_s);
    // "2026-03-01T09:30:00.123456789Z" becomes "2026-03-01T09:30:00Z", so a moment read this way
    // is cut to the whole second.
    const QString withoutFractions = text.toString().remove(fraction);
    // With nothing removed, a second try would only repeat the one that failed.
    if (withoutFractions != text)
        return WireDate::parseDateTime(withoutFractions);
    return std::nullopt;
}

// `dayStart` is called only for a calendar day; a date-time carries its own offset and ignores it.
template<typename DayStart> std::optional<QDateTime> parseWith(QStringView text, DayStart dayStart)
{
    if (const auto moment = parseMoment(text))
        return moment;
    if (const auto day = WireDate::parseDate(text))
        return dayStart(*day).toUTC();
    return std::nullopt;
}

// The direct reader goes first to spare the common text a QDateTime; what it refuses takes the
// full path of parseWith(), so both give the same moments.
template<typename DayStart>
std::optional<qint64> parseMSecsWith(QStringView text, DayStart dayStart)
{
    if (const auto msecs = WireDate::parseMSecsSinceEpoch(text))
        return msecs;
    const std::optional<QDateTime> moment = parseWith(text, dayStart);
    return moment ? std::optional(moment->toMSecsSinceEpoch()) : std::nullopt;
}

} // namespace

std::optional<QDateTime> parseServerDate(QStringView text, const QTimeZone &zone)
{
    // The day's start is not always midnight: where the clocks skip that hour, it is the first
    // moment that exists.
    return parseWith(text, [&](QDate day) { return day.startOfDay(zone); });
}

std::optional<QDateTime> parseServerDate(QStringView text)
{
    return parseWith(text, [](QDate day) { return day.startOfDay(); });
}

std::optional<qint64> parseServerMSecsSinceEpoch(QStringView text, const QTimeZone &zone)
{
    return parseMSecsWith(text, [&](QDate day) { return day.startOfDay(zone); });
}

std::optional<qint64> parseServerMSecsSinceEpoch(QStringView text)
{
    return parseMSecsWith(text, [](QDate day) { return day.startOfDay(); });
}

// The trials must keep the order of parseMSecsWith() for the two to agree. A text that none
// accepts leaves the kind unread, which tells it apart from an instant of 0, the epoch itself.
ServerDateReading::ServerDateReading(QStringView text)
{
    if (const auto msecs = WireDate::parseMSecsSinceEpoch(text)) {
        m_value = *msecs;
        m_kind = Kind::instant;
    } else if (const auto moment = parseMoment(text)) {
        m_value = moment->toMSecsSinceEpoch();
        m_kind = Kind::instant;
    } else if (const auto day = WireDate::parseDate(text)) {
        // A Julian day number holds the date without any zone, so one reading can serve several
        // zones.
        m_value = day->toJulianDay();
        m_kind = Kind::calendarDay;
    }
}

std::optional<qint64> ServerDateReading::msecsSinceEpoch(const QTimeZone &zone) const
{
    switch (m_kind) {
    case Kind::instant:
        return m_value;
    case Kind::calendarDay:
        // "2026-12-20" taken in New York gives 05:00 UTC on 20 December.
        return QDate::fromJulianDay(m_value).startOfDay(zone).toMSecsSinceEpoch();
    case Kind::unread:
        break;
    }
    return std::nullopt;
}

std::optional<qint64> ServerDateReading::msecsSinceEpoch() const
{
    switch (m_kind) {
    case Kind::instant:
        return m_value;
    case Kind::calendarDay:
        // The system's zone is looked up on each call, not when the text was read.
        return QDate::fromJulianDay(m_value).startOfDay().toMSecsSinceEpoch();
    case Kind::unread:
        break;
    }
    return std::nullopt;
}

QString formatServerDate(QStringView text, const QLocale &locale)
{
    // The overload for the system's zone is needed here because localDay() goes back to a day in
    // that same zone; a start taken in another zone could name the day before or after.
    if (const auto moment = parseServerDate(text))
        return DateLabels::dayMonthLabel(DateLabels::localDay(*moment), locale);
    // Already a date, so it skips localDay(), which could shift it.
    if (const auto day = plainDay(text))
        return DateLabels::dayMonthLabel(*day, locale);
    return text.toString();
}

QString formatServerDate(QStringView text)
{
    return formatServerDate(text, AppLanguage::currentLocale());
}
