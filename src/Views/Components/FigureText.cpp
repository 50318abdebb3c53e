#include "Views/Components/FigureText.h"

#include "Shared/AppLanguage.h"

#include <charconv>
#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

QString FigureText::changePercent(double percent, bool isPositive)
{
    char digits[400];
    const auto written = std::to_chars(std::begin(digits), std::end(digits), percent,
                                       std::chars_format::fixed, 1);
    const QString number = written.ec == std::errc()
            ? QString::fromLatin1(digits, written.ptr - digits)
            : u"0.0"_s;
    return AppLanguage::localized("%1%").arg((isPositive ? u"+"_s : QString()) + number);
}

std::optional<int> FigureText::truncated(double value)
{
    const double whole = std::trunc(value);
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
    return AppLanguage::localized("%1%").arg(wholeNumber(fraction * 100));
}
