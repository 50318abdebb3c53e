// One chip of the transactions screen's month strip.
#pragma once

#include "ViewModels/KeyedListModel.h"

#include <QDateTime>
#include <QLocale>
#include <QString>

#include <array>

struct MonthChipRow
{
    // The month's first instant as ISO text; also what choosing the chip gives back.
    QString id;
    // The abbreviated month name and the year, in the locale given.
    QString title;
    // The chip's month is the chosen one's month of the same year.
    bool isSelected = false;

    static MonthChipRow from(const QDateTime &month, const QDateTime &selectedMonth,
                             const QLocale &locale);
    static std::array<ListRole<MonthChipRow>, 3> roles();
};
