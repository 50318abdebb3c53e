// When the next charge of a recurring bill is due, as the home screen's next-bill card says it.
#pragma once

#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <QString>

#include <optional>

namespace RecurringDueLabel {

// Counted in local calendar days from `today` to the day the service's date falls on in the
// system's time zone: "Today" for today and any day before, "Tomorrow", "In 2 days" up to 7 days,
// then the day and abbreviated month in `locale`; "Soon" without a date that reads. Words in the
// chosen language.
QString text(const std::optional<QString> &nextExpected, QDate today, const QLocale &locale);

// How long from `now` until the next local day begins, when the labels must be counted again;
// a day that starts later than midnight (a change of clock at midnight) counts from its start.
qint64 msecsUntilNextDay(const QDateTime &now);

} // namespace RecurringDueLabel
