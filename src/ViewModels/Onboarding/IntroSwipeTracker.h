// Decides from the scroll deltas of one gesture whether it turns a page of the intro, and which
// way. One gesture turns at most one page, and a mostly vertical one (reading a long page) none.
#pragma once

#include <optional>

struct IntroSwipeTracker
{
    // The horizontal total a gesture must reach to turn a page.
    static constexpr double threshold = 40;

    // Direction-corrected: negative means towards the next page.
    double horizontal = 0;
    double vertical = 0;
    bool hasTurned = false;

    // Adds one event's deltas. +1 (next page) or -1 (previous page) the first time the gesture's
    // horizontal total reaches the threshold while exceeding its vertical total; nothing before
    // that, and nothing afterwards until the tracker is reset for the next gesture.
    std::optional<int> step(double deltaX, double deltaY, bool invertedFromDevice);
};
