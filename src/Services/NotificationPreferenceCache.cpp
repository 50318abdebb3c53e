/*
 * Keeps one bool per push switch in the defaults, with reads, writes and the sign-out wipe all
 * taking their key from key().
 */
#include "Services/NotificationPreferenceCache.h"

#include "Platform/UserDefaults.h"

using namespace Qt::StringLiterals;

// A changed prefix would strand the values already stored, as clearForSignOut() removes only the
// keys built here.
QString NotificationPreferenceCache::key(PushSwitch kind)
{
    return u"notif.push."_s + kind.rawValue();
}

std::optional<bool> NotificationPreferenceCache::storedValue(PushSwitch kind,
                                                             const UserDefaults &defaults)
{
    return defaults.boolValue(key(kind));
}

void NotificationPreferenceCache::store(bool isEnabled, PushSwitch kind, UserDefaults &defaults)
{
    defaults.set(key(kind), isEnabled);
}

void NotificationPreferenceCache::removeLegacyKeys(UserDefaults &defaults)
{
    for (const QLatin1StringView legacyKey : legacyKeys)
        defaults.remove(legacyKey);
}

void NotificationPreferenceCache::clearForSignOut()
{
    UserDefaults &defaults = *UserDefaults::standard();
    // A switch left out of allCases() would keep its position for the next user.
    for (const PushSwitch kind : PushSwitch::allCases())
        defaults.remove(key(kind));
    removeLegacyKeys(defaults);
}
