/*
 * Decides whether amounts show by falling back from an explicit choice to the opposite of the
 * lock.
 */
#include "Shared/WidgetSettings.h"

#include "Platform/UserDefaults.h"

namespace WidgetSettings {

bool showsAmounts(const UserDefaults &defaults)
{
    if (const std::optional<bool> chosen = defaults.boolValue(showsAmountsKey))
        return *chosen;
    return !defaults.boolValue(appLockEnabledKey).value_or(false);
}

} // namespace WidgetSettings
