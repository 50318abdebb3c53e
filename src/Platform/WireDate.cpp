#include "Platform/WireDate.h"

#include <QTime>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string_view>

namespace {

// The fixed-width parts of the wire shapes: '#' stands for one ASCII digit, any other character
// for itself.
constexpr std::string_view datePattern = "####-##-##";
constexpr std::string_view dateTimePattern = "####-##-##T##:##:##";
constexpr std::string_view offsetPattern = "##:##";

constexpr std::size_t maxFractionDigits = 9;
constexpr std::size_t millisecondDigits = 3;
constexpr int maxOffsetMinutes = 18 * 60;

template<typename Char> using Text = std::basic_string_view<Char>;

template<typename Char> bool isAsciiDigit(Char c)
{
    return c >= Char('0') && c <= Char('9');
}

template<typename Char> bool matches(Text<Char> text, std::string_view pattern)
{
    return std::equal(text.begin(), text.end(), pattern.begin(), pattern.end(),
                      [](Char c, char expected) {
                          return expected == '#' ? isAsciiDigit(c) : c == Char(expected);
                      });
}

// The number written by `width` digits at `position`, which matches() has checked already.
template<typename Char> int numberAt(Text<Char> text, std::size_t position, std::size_t width)
{
    int value = 0;
    for (const Char c : text.substr(position, width)) {
        value = value * 10 + int(c - Char('0'));
    }
    return value;
}

bool hasWireYear(const QDate &date)
{
    return date.isValid() && date.year() >= 1 && date.year() <= 9999;
}

template<typename Char> std::optional<QDate> dateFrom(Text<Char> text)
{
    if (!matches(text, datePattern)) {
        return std::nullopt;
    }
    // QDate refuses year 0, month 13, 30 February and the like by coming out invalid.
    const QDate date(numberAt(text, 0, 4), numberAt(text, 5, 2), numberAt(text, 8, 2));
    return date.isValid() ? std::optional(date) : std::nullopt;
}

// The fraction digits at the start of `text`: how many there are, and the whole milliseconds they
// make, digits past the third dropped.
struct Fraction
{
    std::size_t digits = 0;
    int milliseconds = 0;
};

template<typename Char> Fraction fractionFrom(Text<Char> text)
{
    Fraction fraction;
    while (fraction.digits < text.size() && isAsciiDigit(text[fraction.digits])) {
        ++fraction.digits;
    }
    const std::size_t kept = std::min(fraction.digits, millisecondDigits);
    fraction.milliseconds = numberAt(text, 0, kept);
    for (std::size_t padding = kept; padding < millisecondDigits; ++padding) {
        fraction.milliseconds *= 10;
    }
    return fraction;
}

// Seconds east of UTC of a zone written as "Z" or "+hh:mm" / "-hh:mm".
template<typename Char> std::optional<int> offsetSecondsFrom(Text<Char> zone)
{
    if (zone.size() == 1 && zone.front() == Char('Z')) {
        return 0;
    }
    if (zone.empty() || (zone.front() != Char('+') && zone.front() != Char('-'))) {
        return std::nullopt;
    }
    const Text<Char> magnitude = zone.substr(1);
    if (!matches(magnitude, offsetPattern)) {
        return std::nullopt;
    }
    const int hours = numberAt(magnitude, 0, 2);
    const int minutes = numberAt(magnitude, 3, 2);
    const int totalMinutes = hours * 60 + minutes;
    if (minutes > 59 || totalMinutes > maxOffsetMinutes) {
        return std::nullopt;
    }
    return (zone.front() == Char('-') ? -60 : 60) * totalMinutes;
}

// Days from 1970-01-01 to a valid day of the proleptic Gregorian calendar, in integer arithmetic:
// a pass over many dates builds no QDate for them.
constexpr qint64 daysSinceEpoch(int year, int month, int day)
{
    // Years begin in March here, so the leap day ends its year.
    const int marchYear = month <= 2 ? year - 1 : year;
    const int era = (marchYear >= 0 ? marchYear : marchYear - 399) / 400;
    const int yearOfEra = marchYear - era * 400;
    const int dayOfYear = (153 * (month > 2 ? month - 3 : month + 9) + 2) / 5 + day - 1;
    const int dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return qint64(era) * 146'097 + dayOfEra - 719'468;
}

constexpr qint64 msecsPerDay = 86'400'000;
// The wire years, 0001 to 9999, as instants in UTC: the first included, the second not.
constexpr qint64 firstWireMSecs = daysSinceEpoch(1, 1, 1) * msecsPerDay;
constexpr qint64 afterLastWireMSecs = daysSinceEpoch(10'000, 1, 1) * msecsPerDay;

template<typename Char> std::optional<qint64> msecsSinceEpochFrom(Text<Char> text)
{
    if (text.size() < dateTimePattern.size()
        || !matches(text.substr(0, dateTimePattern.size()), dateTimePattern)) {
        return std::nullopt;
    }
    const int year = numberAt(text, 0, 4);
    const int month = numberAt(text, 5, 2);
    const int day = numberAt(text, 8, 2);
    const int hour = numberAt(text, 11, 2);
    const int minute = numberAt(text, 14, 2);
    const int second = numberAt(text, 17, 2);
    // QDate refuses year 0, month 13, 30 February and the like.
    if (!QDate::isValid(year, month, day) || !QTime::isValid(hour, minute, second)) {
        return std::nullopt;
    }

    Text<Char> zone = text.substr(dateTimePattern.size());
    Fraction fraction;
    if (!zone.empty() && zone.front() == Char('.')) {
        fraction = fractionFrom(zone.substr(1));
        if (fraction.digits == 0 || fraction.digits > maxFractionDigits) {
            return std::nullopt;
        }
        zone = zone.substr(1 + fraction.digits);
    }
    const auto offsetSeconds = offsetSecondsFrom(zone);
    if (!offsetSeconds) {
        return std::nullopt;
    }
    const qint64 secondOfDay = hour * 3'600 + minute * 60 + second - *offsetSeconds;
    const qint64 msecs = daysSinceEpoch(year, month, day) * msecsPerDay + secondOfDay * 1'000
            + fraction.milliseconds;
    // An offset can carry the first or last day of the wire years over their edge, into an
    // instant that could never be written back.
    if (msecs < firstWireMSecs || msecs >= afterLastWireMSecs) {
        return std::nullopt;
    }
    return msecs;
}

template<typename Char> std::optional<QDateTime> dateTimeFrom(Text<Char> text)
{
    const auto msecs = msecsSinceEpochFrom(text);
    return msecs ? std::optional(QDateTime::fromMSecsSinceEpoch(*msecs, Qt::UTC)) : std::nullopt;
}

Text<char16_t> textOf(QStringView text)
{
    return {text.utf16(), std::size_t(text.size())};
}

Text<char> textOf(QByteArrayView text)
{
    return {text.data(), std::size_t(text.size())};
}

// Appends `value` as exactly `width` ASCII digits, zero-padded on the left.
void appendDigits(QString &text, int value, int width)
{
    const qsizetype start = text.size();
    text.resize(start + width);
    for (qsizetype position = start + width - 1; position >= start; --position) {
        text[position] = QLatin1Char(char('0' + value % 10));
        value /= 10;
    }
}

} // namespace

namespace WireDate {

std::optional<QDateTime> parseDateTime(QStringView text)
{
    return dateTimeFrom(textOf(text));
}

std::optional<QDateTime> parseDateTime(QByteArrayView text)
{
    return dateTimeFrom(textOf(text));
}

std::optional<qint64> parseMSecsSinceEpoch(QStringView text)
{
    return msecsSinceEpochFrom(textOf(text));
}

std::optional<QDate> parseDate(QStringView text)
{
    return dateFrom(textOf(text));
}

std::optional<QDate> parseDate(QByteArrayView text)
{
    return dateFrom(textOf(text));
}

QString formatDateTime(const QDateTime &moment)
{
    const QDateTime utc = moment.toUTC();
    QString text = formatDate(utc.date());
    if (text.isEmpty()) {
        return text;
    }
    const QTime time = utc.time();
    text += u'T';
    appendDigits(text, time.hour(), 2);
    text += u':';
    appendDigits(text, time.minute(), 2);
    text += u':';
    appendDigits(text, time.second(), 2);
    if (time.msec() != 0) {
        text += u'.';
        appendDigits(text, time.msec(), int(millisecondDigits));
    }
    text += u'Z';
    return text;
}

QString formatDate(const QDate &date)
{
    if (!hasWireYear(date)) {
        return {};
    }
    QString text;
    appendDigits(text, date.year(), 4);
    text += u'-';
    appendDigits(text, date.month(), 2);
    text += u'-';
    appendDigits(text, date.day(), 2);
    return text;
}

namespace {

constexpr qint64 referenceDateMSecsSinceEpoch = 978'307'200'000;
// Beyond any date a record holds, and well inside what QDateTime represents.
constexpr double largestOffsetMSecs = 1e15;

} // namespace

double secondsSinceReferenceDate(const QDateTime &moment)
{
    return double(moment.toMSecsSinceEpoch() - referenceDateMSecsSinceEpoch) / 1000.0;
}

std::optional<QDateTime> fromSecondsSinceReferenceDate(double seconds)
{
    const double offsetMSecs = std::round(seconds * 1000.0);
    if (!(std::abs(offsetMSecs) <= largestOffsetMSecs))
        return std::nullopt;
    return QDateTime::fromMSecsSinceEpoch(qint64(offsetMSecs) + referenceDateMSecsSinceEpoch,
                                          Qt::UTC);
}

} // namespace WireDate
