#include "ViewModels/Onboarding/IntroSwipeTracker.h"

#include <cmath>

std::optional<int> IntroSwipeTracker::step(double deltaX, double deltaY, bool invertedFromDevice)
{
    if (hasTurned)
        return std::nullopt;
    // With natural scrolling the content follows the fingers; otherwise the deltas point the
    // other way, and the page should follow the fingers either way.
    horizontal += invertedFromDevice ? deltaX : -deltaX;
    vertical += deltaY;
    if (std::abs(horizontal) < threshold || std::abs(horizontal) <= std::abs(vertical))
        return std::nullopt;
    hasTurned = true;
    return horizontal < 0 ? 1 : -1;
}
