/*
 * Counts back from the start of the current local month, leaving out months without a valid date.
 */
#include "Shared/OfferedMonths.h"

namespace OfferedMonths {

QList<QDateTime> offeredMonths(const QDateTime &now)
{
    const QDate today = now.toLocalTime().date();
    QDateTime monthStart(QDate(today.year(), today.month(), 1), QTime(0, 0));
    if (!monthStart.isValid())
        monthStart = now;

    QList<QDateTime> months;
    months.reserve(12);
    for (int back = 0; back < 12; ++back) {
        // Counted from the start each time, not from the month before: should `now` stand in on 31
        // May, the steps give 30 April and then 31 March, not 30 March.
        const QDateTime month = monthStart.addMonths(-back);
        if (month.isValid())
            months.append(month);
    }
    return months;
}

QDateTime earliestOfferedMonth(const QDateTime &now)
{
    const auto months = offeredMonths(now);
    return months.isEmpty() ? now : months.last();
}

} // namespace OfferedMonths
