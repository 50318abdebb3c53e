// The bars of a month's daily spending: each day's expenses and income stand side by side in the
// day's slot, expenses on the left, meeting at the day's value; and the days the axis names.
#pragma once

#include "ViewModels/Transactions/TransactionSummaries.h"

#include <QList>

struct DailyBar
{
    // Horizontal extent in days, and height from 0 in money.
    double from = 0;
    double to = 0;
    double amount = 0;
    bool isIncome = false;

    friend bool operator==(const DailyBar &, const DailyBar &) = default;
};

namespace DailySpendBars {

// For each day in order its expenses over [day − 0.4, day], then its income over
// [day, day + 0.4]; an amount of 0 or below (or NaN) has no bar.
QList<DailyBar> bars(const QList<DailySpend> &dailySpends);

// Every day of the month has a slot, also without bars: 0.5 to max(days, 1) + 0.5.
double firstDay();
double lastDay(int daysInMonth);

// The days 1, 8, 15, … up to max(days, 1).
QList<double> dayTicks(int daysInMonth);

} // namespace DailySpendBars
