/*
 * Reads a date preference and warns when the key is present without a date, which the result alone
 * cannot tell from absence.
 */
#include "Services/DatePreference.h"

#include "Platform/Logging.h"
#include "Platform/UserDefaults.h"

std::optional<QDateTime> storedDatePreference(const UserDefaults &defaults, const QString &key)
{
    std::optional<QDateTime> date = defaults.date(key);
    if (!date && defaults.contains(key))
        qCWarning(lcPreferences) << key << "holds a value that is not a date; it counts as absent";
    return date;
}
