/*
 * Turns the service's date text into a short label, testing the day count from nearest to farthest
 * so that each test relies on those before it.
 */
#include "ViewModels/Dashboard/RecurringDueLabel.h"

#include "Models/ServerDate.h"
#include "Shared/AppLanguage.h"
#include "Shared/DateLabels.h"

QString RecurringDueLabel::text(const std::optional<QString> &nextExpected, QDate today,
                                const QLocale &locale)
{
    const auto moment = nextExpected ? parseServerDate(*nextExpected) : std::nullopt;
    // A missing text and one that does not parse both end as a null date, so one check covers
    // them.
    const QDate due = moment ? DateLabels::localDay(*moment) : QDate();
    if (!due.isValid())
        return AppLanguage::localized("Soon");
    const qint64 days = today.daysTo(due);
    if (days <= 0)
        return AppLanguage::localized("Today");
    if (days == 1)
        return AppLanguage::localized("Tomorrow");
    if (days <= 7)
        return AppLanguage::localizedPlural("In %n days", days);
    return DateLabels::dayMonthLabel(due, locale);
}
