// Dates as the screens show them, in the locale of the language chosen inside the application.
//
// A label names a calendar day: the day a moment falls on in the system's time zone and calendar,
// written in the locale's own order and punctuation. Every function may be called from any
// thread: each call makes its own ICU formatter. The overloads without a locale use
// AppLanguage::currentLocale() at the moment of the call, and those without a time use the
// current one, so a change of language shows at the next call.
#pragma once

#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <QString>
#include <QTime>

namespace DateLabels {

// The day `moment` falls on in the system's time zone. A day given as midnight in UTC is the
// previous day west of UTC. Invalid for an invalid moment.
QDate localDay(const QDateTime &moment);

// The abbreviated weekday, the day, the full month name and the year ("Wed, May 1, 2024",
// "mié, 1 de mayo de 2024"). Every label of an invalid day is empty.
QString fullDateLabel(QDate day, const QLocale &locale);
// The day and the abbreviated month name ("May 1", "1 May", "1 may").
QString dayMonthLabel(QDate day, const QLocale &locale);
// The abbreviated month name and the year ("Mar 2025", "mar 2025").
QString monthYearLabel(QDate day, const QLocale &locale);
// The abbreviated weekday, the day and the abbreviated month name ("Wed, Mar 5"), with the year
// after them only when the day lies outside the year of `today` ("Tue, Dec 31, 2024").
QString weekdayLabel(QDate day, QDate today, const QLocale &locale);
// The day, the abbreviated month name and the year ("May 1, 2024", "1 may 2024").
QString mediumDateLabel(QDate day, const QLocale &locale);
// The full month name and the year of the day's month ("May 2024", "mayo de 2024").
QString fullMonthYearLabel(QDate day, const QLocale &locale);
// The abbreviated month name alone ("May", "may").
QString shortMonthLabel(QDate day, const QLocale &locale);
// The day, the full month name and the year ("May 1, 2024", "1 de mayo de 2024").
QString dayMonthYearLabel(QDate day, const QLocale &locale);
// "Today" for `today`, "Yesterday" for the day before, else dayMonthLabel(). The two words are
// in the chosen language.
QString relativeDayLabel(QDate day, QDate today, const QLocale &locale);
// By the hour of the local time: "Good morning" from 5 to 11, "Good afternoon" from 12 to 16,
// "Good evening" from 17 to 20, "Hey" from 21 to 4; in the chosen language.
QString greeting(QTime localTime);

// The day, the abbreviated month name, the year, the hour and the minutes of `moment` in the
// system's time zone ("May 1, 2024, 3:07 PM", "1 may 2024, 15:07"). Empty for an invalid moment.
QString dateTimeLabel(const QDateTime &moment, const QLocale &locale);

// How long ago `moment` was, or how far ahead it lies, in the largest whole unit that fits
// (seconds, minutes, hours, days, weeks, months, years) in the locale's abbreviated words:
// "2 hr. ago", "hace 2 h". Empty for an invalid moment.
QString elapsedLabel(const QDateTime &moment, const QDateTime &now, const QLocale &locale);

QString fullDateLabel(const QDateTime &moment);
QString dayMonthLabel(const QDateTime &moment);
QString relativeDayLabel(const QDateTime &moment,
                         const QDateTime &now = QDateTime::currentDateTime());

} // namespace DateLabels
