/*
 * Works out the bars of a month in day units and money, together with the range and ticks of the
 * day axis, as plain functions that keep no state.
 */
#include "Views/Components/DailySpendBars.h"

#include <algorithm>

namespace {

constexpr double barWidth = 0.4;
constexpr int daysBetweenTicks = 7;

} // namespace

namespace DailySpendBars {

QList<DailyBar> bars(const QList<DailySpend> &dailySpends)
{
    QList<DailyBar> bars;
    for (const DailySpend &spend : dailySpends) {
        if (spend.expenses > 0)
            bars.append({spend.day - barWidth, double(spend.day), spend.expenses, false});
        if (spend.income > 0)
            bars.append({double(spend.day), spend.day + barWidth, spend.income, true});
    }
    return bars;
}

double firstDay()
{
    return 0.5;
}

double lastDay(int daysInMonth)
{
    // 30 days end at 30.5; 0 days still give 0.5 to 1.5, never an empty range.
    return std::max(daysInMonth, 1) + 0.5;
}

QList<double> dayTicks(int daysInMonth)
{
    QList<double> ticks;
    for (int day = 1; day <= std::max(daysInMonth, 1); day += daysBetweenTicks)
        ticks.append(day);
    return ticks;
}

} // namespace DailySpendBars
