/*
 * Maps linearly between values and pixels, and picks round bounds and ticks for an axis.
 * NiceAxis::covering calls itself again with usable bounds when those given are not finite or
 * coincide, then tries ever larger steps until few enough ticks span the values.
 */
#include "Views/Components/ChartScale.h"

#include <cmath>
#include <utility>

ChartScale::ChartScale(double domainLow, double domainHigh, double rangeLow, double rangeHigh)
    : m_domainLow(domainLow)
    , m_domainHigh(domainHigh)
    , m_rangeLow(rangeLow)
    , m_rangeHigh(rangeHigh)
{ }

double ChartScale::position(double value) const
{
    const double domainSpan = m_domainHigh - m_domainLow;
    if (domainSpan == 0)
        return (m_rangeLow + m_rangeHigh) / 2;
    // With domain 0...10 and range 200...0, the value 5 lands at 200 + 0.5 * -200 = 100.
    return m_rangeLow + (value - m_domainLow) / domainSpan * (m_rangeHigh - m_rangeLow);
}

std::optional<double> ChartScale::value(double position) const
{
    const double rangeSpan = m_rangeHigh - m_rangeLow;
    if (rangeSpan == 0 || std::isnan(position))
        return std::nullopt;
    return m_domainLow + (position - m_rangeLow) / rangeSpan * (m_domainHigh - m_domainLow);
}

namespace {

constexpr int maximumTicks = 5;

// The ticks from `low` to `high` at multiples of `step`, counted by index so that no rounding
// error of repeated addition creeps in.
QList<double> ticksBetween(double low, double high, double step)
{
    QList<double> ticks;
    // The tolerance keeps the tick of a bound whose quotient rounding left just off a whole
    // number, such as 3.0000000001 here or 2.9999999999 below.
    const auto first = qint64(std::ceil(low / step - 1e-9));
    const auto last = qint64(std::floor(high / step + 1e-9));
    for (qint64 index = first; index <= last; ++index)
        ticks.append(double(index) * step);
    return ticks;
}

} // namespace

NiceAxis NiceAxis::covering(double low, double high)
{
    if (!std::isfinite(low) || !std::isfinite(high))
        return covering(0, 1);
    if (low > high)
        std::swap(low, high);
    if (low == high) {
        // Half the value's size goes to each side: 8 becomes 4...12, and -8 becomes -12...-4.
        const double half = low == 0 ? 0.5 : std::abs(low) / 2;
        return covering(low == 0 ? 0 : low - half, low == 0 ? 1 : high + half);
    }

    // The smallest step of the 1-2-5 series that spans the widened bounds in at most five ticks.
    const double span = high - low;
    // Starts at or below a fifth of the span, so no fitting step is skipped. For 3...47 it starts
    // at 1; step 10 still needs six ticks (0...50), and step 20 fits with four (0...60).
    double magnitude = std::pow(10.0, std::floor(std::log10(span / maximumTicks)));
    for (;;) {
        for (const double factor : {1.0, 2.0, 5.0}) {
            const double step = factor * magnitude;
            const double niceLow = std::floor(low / step + 1e-9) * step;
            const double niceHigh = std::ceil(high / step - 1e-9) * step;
            if (std::llround((niceHigh - niceLow) / step) + 1 <= maximumTicks)
                return NiceAxis {niceLow, niceHigh, step, ticksBetween(niceLow, niceHigh, step)};
        }
        magnitude *= 10;
    }
}
