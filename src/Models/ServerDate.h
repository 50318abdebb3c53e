// The moment of a date text from the service, whichever of its shapes the text has, and its
// short label.
#pragma once

#include <QDateTime>
#include <QLocale>
#include <QString>
#include <QStringView>

#include <optional>

// Tries in turn: an internet date-time with or without a fraction of the second
// ("2026-03-01T09:30:00.123+10:00", "2026-03-01T23:30:00Z"); the same with every run of '.' and
// digits removed, for fractions longer than the reader takes; and a calendar day "yyyy-MM-dd",
// meaning its midnight in UTC. The first that reads gives the moment, in UTC; none when no shape
// fits.
std::optional<QDateTime> parseServerDate(QStringView text);
// The same moment as milliseconds since the epoch; the common internet date-time builds no
// QDateTime on the way, for passes over many transactions.
std::optional<qint64> parseServerMSecsSinceEpoch(QStringView text);

// The day and abbreviated month of the text's moment in `locale` ("1 May"), named as
// DateLabels::dayMonthLabel() names it: by the day in the system's time zone, so a day alone,
// being midnight in UTC, is the day before west of UTC. A text those shapes refuse but a date
// reader of the system's locale takes as year, month and day ("24-05-01", a five-digit year, the
// locale's own digits) names that day. Any other text is returned as it is, so that nothing the
// service sent is lost from the screen.
QString formatServerDate(QStringView text, const QLocale &locale);
// The same in the locale of the language chosen at the moment of the call.
QString formatServerDate(QStringView text);
