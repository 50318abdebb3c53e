/*
 * Works out the cells of a month's grid and the weekday letters over its columns. Both take the
 * first weekday as an argument and must be given the same one, or the letters stand over the wrong
 * days.
 */
#include "ViewModels/Recurring/RecurringCalendar.h"

#include "Shared/AppLanguage.h"

#include <unicode/dtfmtsym.h>
#include <unicode/locid.h>

namespace RecurringCalendar {

QList<std::optional<QDate>> monthGridDays(const QDate &dateInMonth, Qt::DayOfWeek firstWeekday)
{
    if (!dateInMonth.isValid())
        return {};
    const QDate first(dateInMonth.year(), dateInMonth.month(), 1);
    // Qt counts Monday 1 to Sunday 7; the offset is the same in any numbering.
    const int leading = (first.dayOfWeek() - int(firstWeekday) + 7) % 7;
    // A month starting on Wednesday (3) in a week starting on Sunday (7) gets (3 - 7 + 7) % 7 = 3
    // empty cells. The + 7 keeps the remainder from being negative.
    QList<std::optional<QDate>> cells(leading, std::nullopt);
    for (int day = 0; day < first.daysInMonth(); ++day)
        cells.append(first.addDays(day));
    // With 3 leading cells and 30 days, 33 cells are filled up to 35.
    while (cells.size() % 7 != 0)
        cells.append(std::nullopt);
    return cells;
}

QStringList weekdaySymbols(const QLocale &language, Qt::DayOfWeek firstWeekday)
{
    UErrorCode status = U_ZERO_ERROR;
    const icu::DateFormatSymbols symbols(
            icu::Locale(AppLanguage::icuLocaleIdentifier(language).constData()), status);
    int32_t count = 0;
    const icu::UnicodeString *names = U_SUCCESS(status)
            ? symbols.getWeekdays(count, icu::DateFormatSymbols::FORMAT,
                                  icu::DateFormatSymbols::NARROW)
            : nullptr;
    // ICU's list starts with an empty entry, then Sunday.
    QStringList sundayFirst;
    // After an ICU failure `names` is null, the list stays empty and the names come from QLocale
    // below.
    for (int i = 1; names && i < count; ++i)
        sundayFirst.append(
                QString(reinterpret_cast<const QChar *>(names[i].getBuffer()), names[i].length()));
    if (sundayFirst.size() != 7) {
        // QLocale counts Sunday as 7, so day 0 asks for 7 to put Sunday first here too.
        for (int day = 0; day < 7; ++day)
            sundayFirst.append(language.dayName(day == 0 ? 7 : day, QLocale::NarrowFormat));
    }
    // Sunday (7) becomes index 0. A Monday start takes the list from index 1 and puts the one name
    // before it, Sunday, at the end.
    const int start = int(firstWeekday) % 7;
    return sundayFirst.mid(start) + sundayFirst.first(start);
}

Qt::DayOfWeek systemFirstWeekday()
{
    return AppLanguage::systemSettings().locale.firstDayOfWeek();
}

} // namespace RecurringCalendar
