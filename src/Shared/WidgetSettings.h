// The widget settings that the application and the widget host read from the preferences suite
// they share (SharedIdentifiers::sharedDefaults()).
#pragma once

#include <QLatin1StringView>

class UserDefaults;

namespace WidgetSettings {

// A bool: the user's choice in the settings; removed at sign-out.
inline constexpr QLatin1StringView showsAmountsKey("widgetShowsAmounts");
// A bool: the application lock is on, mirrored here by the application; removed at sign-out.
inline constexpr QLatin1StringView appLockEnabledKey("appLockEnabled");

// Whether the widgets show amounts: the user's choice when the store holds a bool under
// showsAmountsKey; otherwise amounts show unless the application lock is on (absent is off).
bool showsAmounts(const UserDefaults &defaults);

} // namespace WidgetSettings
