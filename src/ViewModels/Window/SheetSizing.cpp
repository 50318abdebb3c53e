#include "ViewModels/Window/SheetSizing.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace SheetSizing {

namespace {

// Keeps the sheet clear of the parent window's edges so that the window stays recognisable
// behind it.
constexpr double windowMargin = 20;
// Below this a sheet looks like a glitch rather than a dialog, whatever its content.
constexpr double smallestHeight = 200;

} // namespace

QSizeF sheetFittedSize(std::optional<double> contentHeight, std::optional<double> windowHeight,
                       QSizeF limit)
{
    const double available = windowHeight ? std::max(0.0, std::floor(*windowHeight - windowMargin))
                                          : std::numeric_limits<double>::infinity();
    const double cap = std::min(available, limit.height());
    double height = cap;
    if (contentHeight && *contentHeight > 0) {
        height = std::min(std::max(std::ceil(*contentHeight), std::min(cap, smallestHeight)), cap);
    }
    return {limit.width(), height};
}

std::optional<double> combineFittedHeights(std::optional<double> soFar, std::optional<double> next)
{
    if (!next)
        return soFar;
    return std::max(*next, soFar.value_or(0));
}

} // namespace SheetSizing
