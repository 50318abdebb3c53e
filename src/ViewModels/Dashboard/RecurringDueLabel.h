// When the next charge of a recurring bill is due, as the home screen's next-bill card says it.
#pragma once

#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <QString>

#include <optional>

namespace RecurringDueLabel {

// Counted in local calendar days from `today` to the day the service's date falls on in the
// system's time zone (a day written without a time is that day): "Today" for today and any day
// before, "Tomorrow", "In 2 days" up to 7 days, then the day and abbreviated month in `locale`;
// "Soon" without a date that reads. Words in the chosen language.
QString text(const std::optional<QString> &nextExpected, QDate today, const QLocale &locale);

} // namespace RecurringDueLabel
