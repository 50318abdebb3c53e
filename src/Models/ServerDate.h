// The moment of a date text from the service, whichever of its shapes the text has, and its
// short label.
#pragma once

#include <QDateTime>
#include <QLocale>
#include <QString>
#include <QStringView>
#include <QTimeZone>

#include <optional>

// Tries in turn: an internet date-time with or without a fraction of the second
// ("2026-03-01T09:30:00.123+10:00", "2026-03-01T23:30:00Z"); the same with every run of '.' and
// digits removed, for fractions longer than the reader takes; and a calendar day "yyyy-MM-dd".
// The first that reads gives the moment, in UTC; none when no shape fits.
// A calendar day is the user's day, not an instant: it is read as its first moment in `zone`, so
// that the day a screen names from the moment in that zone is the day written, east or west of
// UTC (read as midnight in UTC, "2026-12-20" would be 19 December in New York).
std::optional<QDateTime> parseServerDate(QStringView text, const QTimeZone &zone);
// The same with a calendar day taken in the system's time zone.
std::optional<QDateTime> parseServerDate(QStringView text);
// The same moment as milliseconds since the epoch; the common internet date-time builds no
// QDateTime on the way, for passes over many transactions.
std::optional<qint64> parseServerMSecsSinceEpoch(QStringView text, const QTimeZone &zone);
std::optional<qint64> parseServerMSecsSinceEpoch(QStringView text);

// A date text read once, for passes over many transactions: the instant of a date-time, or a
// calendar day, whose first moment depends on the zone it is taken in. msecsSinceEpoch() gives
// what parseServerMSecsSinceEpoch() gives for the text, without reading it again.
class ServerDateReading
{
public:
    ServerDateReading() = default;
    explicit ServerDateReading(QStringView text);

    std::optional<qint64> msecsSinceEpoch(const QTimeZone &zone) const;
    // A calendar day taken in the system's time zone.
    std::optional<qint64> msecsSinceEpoch() const;

private:
    enum class Kind : quint8 { unread, instant, calendarDay };

    // Milliseconds since the epoch, or the calendar day's Julian day.
    qint64 m_value = 0;
    Kind m_kind = Kind::unread;
};

// The day and abbreviated month of the text's moment in `locale` ("1 May"), named as
// DateLabels::dayMonthLabel() names it: by the day in the system's time zone, so a calendar day
// names that day in every zone. A text those shapes refuse but a date
// reader of the system's locale takes as year, month and day ("24-05-01", a five-digit year, the
// locale's own digits) names that day. Any other text is returned as it is, so that nothing the
// service sent is lost from the screen.
QString formatServerDate(QStringView text, const QLocale &locale);
// The same in the locale of the language chosen at the moment of the call.
QString formatServerDate(QStringView text);
