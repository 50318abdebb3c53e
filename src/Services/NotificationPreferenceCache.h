// The last known position of each push switch, kept in the user's defaults so the switches show
// something true before the service answers. Per user: a sign-out wipes it.
#pragma once

#include "Models/PushSwitch.h"

#include <QLatin1StringView>
#include <QString>

#include <array>
#include <optional>

class UserDefaults;

class NotificationPreferenceCache
{
public:
    NotificationPreferenceCache() = delete;

    // An earlier form of the cache. Never read: only removed, so no stale choice outlives it.
    static constexpr std::array<QLatin1StringView, 4> legacyKeys {
            QLatin1StringView("notif.budgetAlerts"), QLatin1StringView("notif.payDayReminders"),
            QLatin1StringView("notif.badgeEarned"), QLatin1StringView("notif.weeklySummary")};

    // "notif.push." followed by the switch's raw value.
    static QString key(PushSwitch kind);

    // None when the key is absent or holds anything but a bool.
    static std::optional<bool> storedValue(PushSwitch kind, const UserDefaults &defaults);
    static void store(bool isEnabled, PushSwitch kind, UserDefaults &defaults);
    static void removeLegacyKeys(UserDefaults &defaults);

    // Removes every switch's key, then the legacy keys, from the standard defaults. Synchronous;
    // models that exist keep what they show.
    static void clearForSignOut();
};
