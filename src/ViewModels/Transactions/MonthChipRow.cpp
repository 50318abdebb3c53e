/*
 * Builds a month chip from two instants, labelling and comparing them by their local calendar
 * dates.
 */
#include "ViewModels/Transactions/MonthChipRow.h"

#include "Shared/DateLabels.h"

MonthChipRow MonthChipRow::from(const QDateTime &month, const QDateTime &selectedMonth,
                                const QLocale &locale)
{
    const QDate day = month.toLocalTime().date();
    const QDate selected = selectedMonth.toLocalTime().date();
    // The id keeps the month as given, not its local conversion. Without the year check, May 2023
    // would light up for May 2024.
    return {month.toString(Qt::ISODateWithMs), DateLabels::monthYearLabel(day, locale),
            selected.isValid() && day.year() == selected.year() && day.month() == selected.month()};
}

std::array<ListRole<MonthChipRow>, 3> MonthChipRow::roles()
{
    return {listRole<&MonthChipRow::id>("id"), listRole<&MonthChipRow::title>("title"),
            listRole<&MonthChipRow::isSelected>("isSelected")};
}
