// Colours as a frame of the window shows them, for tests that look at pixels.
#pragma once

#include <QColor>

#include <cstdlib>

namespace FrameColours {

// What a translucent colour looks like drawn over an opaque one.
inline QColor over(const QColor &top, const QColor &bottom)
{
    const auto mix = [&](int upper, int lower) {
        return qRound(upper * top.alphaF() + lower * (1 - top.alphaF()));
    };
    return QColor(mix(top.red(), bottom.red()), mix(top.green(), bottom.green()),
                  mix(top.blue(), bottom.blue()));
}

// Whether a colour read back from a frame is `expected`, give or take the rounding of each
// channel on its own.
inline bool near(const QColor &actual, const QColor &expected)
{
    return std::abs(actual.red() - expected.red()) <= 2
            && std::abs(actual.green() - expected.green()) <= 2
            && std::abs(actual.blue() - expected.blue()) <= 2;
}

} // namespace FrameColours
