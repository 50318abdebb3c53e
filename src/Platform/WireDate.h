// Dates and times as the service sends them: a strict reading of the few ISO 8601 shapes it uses,
// independent of the process locale and the local time zone.
#pragma once

#include <QByteArrayView>
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringView>

#include <optional>

namespace WireDate {

// Reads an instant written as "yyyy-MM-ddTHH:mm:ss", an optional fraction of 1 to 9 digits after
// a '.', and a zone: 'Z' or a signed "hh:mm" offset of at most 18:00. The result is in UTC
// (Qt::UTC). The fraction keeps whole milliseconds; further digits are dropped, never rounded.
// Refused: no zone, an offset without its colon ("+0100"), lower-case 't' or 'z', a space for
// the 'T', a comma for the '.', leap second 60, hour 24, fields out of range, anything before or
// after, digits other than ASCII, and years outside 0001-9999, also when only the offset takes
// the instant there in UTC ("0001-01-01T00:00:00+01:00"): what is read can always be written.
std::optional<QDateTime> parseDateTime(QStringView text);
std::optional<QDateTime> parseDateTime(QByteArrayView text);
// The same reading, as milliseconds since 1970-01-01T00:00:00Z, without building a QDateTime:
// for passes over many dates.
std::optional<qint64> parseMSecsSinceEpoch(QStringView text);

// Reads a calendar day written as "yyyy-MM-dd" (no time, no zone), with the same strictness.
std::optional<QDate> parseDate(QStringView text);
std::optional<QDate> parseDate(QByteArrayView text);

// Writes the instant in UTC as "yyyy-MM-ddTHH:mm:ssZ", with ".zzz" before the 'Z' only when the
// milliseconds are not zero, so a whole second gives the plain internet date-time form that any
// ISO 8601 reader accepts. Truncate to the second first where a reader wants that form always.
// An invalid instant, or one whose UTC year is outside 0001-9999, gives an empty text.
QString formatDateTime(const QDateTime &moment);

// Small records kept locally count dates in seconds since 2001-01-01 00:00:00 UTC, as the
// platform coder the record format comes from does. Whole milliseconds are converted in one
// division, so a moment reads back exactly and two moments compare as their seconds do.
double secondsSinceReferenceDate(const QDateTime &moment);
// None for a value that is not finite or lies more than about 30,000 years either way.
std::optional<QDateTime> fromSecondsSinceReferenceDate(double seconds);

// Writes the day as "yyyy-MM-dd"; an invalid day or a year outside 0001-9999 gives an empty text.
QString formatDate(const QDate &date);

} // namespace WireDate
