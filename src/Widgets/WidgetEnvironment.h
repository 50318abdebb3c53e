// What the widget providers read from outside: the loader with its stores, the show-amounts
// choice, the clock and the time zone. Tests hand in their own.
#pragma once

#include "Widgets/WidgetLoader.h"

#include <QDateTime>
#include <QTimeZone>

#include <functional>

struct WidgetEnvironment
{
    // A new loader for each request, since a loader holds nothing between runs.
    std::function<WidgetLoader()> makeLoader;
    // WidgetSettings::showsAmounts of the shared suite, read at each call.
    std::function<bool()> showsAmounts;
    std::function<QDateTime()> now;
    // The user's current zone: day counts and midnights are taken in it.
    std::function<QTimeZone()> zone;

    // The keychain credential, the shared suite, the network fetch, the system clock and zone.
    static WidgetEnvironment standard();
};
