// The linear map between a chart's values (its domain) and the pixels of its plot (its range),
// and the axis a chart gets when it chooses its own bounds and ticks.
#pragma once

#include <QList>

#include <optional>

class ChartScale
{
public:
    // Either direction may run backwards: a vertical scale maps its low value to the bottom
    // pixel, which is the larger one.
    ChartScale(double domainLow, double domainHigh, double rangeLow, double rangeHigh);

    double domainLow() const { return m_domainLow; }
    double domainHigh() const { return m_domainHigh; }

    // Where `value` lies, also outside the domain. An empty domain puts every value at the
    // middle of the range.
    double position(double value) const;
    // The value at `position`, also outside the range; none when the range has no extent (a
    // plot without width has no values) or the position is not a number.
    std::optional<double> value(double position) const;

private:
    double m_domainLow;
    double m_domainHigh;
    double m_rangeLow;
    double m_rangeHigh;
};

// Bounds and ticks chosen the way charts choose them for values they are not told how to show:
// the values' extent widened to whole multiples of a step of 1, 2 or 5 times a power of ten, with
// 3 to 5 ticks from bound to bound. Equal bounds are widened around the value first (0 becomes
// 0...1), and bounds that are not finite give 0...1.
struct NiceAxis
{
    double low = 0;
    double high = 1;
    double step = 0.5;
    QList<double> ticks;

    static NiceAxis covering(double low, double high);
};
