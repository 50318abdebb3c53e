/*
 * Turns numbers into label texts, sending whole figures through truncated() first, so that a value
 * an int cannot hold becomes 0.
 */
#include "Views/Components/FigureText.h"

#include "Shared/PercentText.h"

#include <cmath>
#include <limits>

QString FigureText::changePercent(double percent, bool isPositive)
{
    return PercentText::format(
            percent, 1, isPositive ? PercentText::Sign::always : PercentText::Sign::asNeeded);
}

std::optional<int> FigureText::truncated(double value)
{
    const double whole = std::trunc(value);
    // The range test is negated so that NaN, which fails both comparisons, is refused too;
    // converting a double beyond the int range would be undefined behaviour.
    if (!(whole >= double(std::numeric_limits<int>::min())
          && whole <= double(std::numeric_limits<int>::max())))
        return std::nullopt;
    return int(whole);
}

QString FigureText::wholeNumber(double value)
{
    return QString::number(truncated(value).value_or(0));
}

QString FigureText::wholePercent(double fraction)
{
    return wholeOfPercent(fraction * 100);
}

QString FigureText::wholeOfPercent(double percent)
{
    return PercentText::format(truncated(percent).value_or(0), 0);
}
