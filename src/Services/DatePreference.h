// Dates the prompts keep in the preferences are read only when they were stored as dates: a text
// or a number under the key could mean anything, so it counts as no date at all.
#pragma once

#include <QDateTime>
#include <QString>

#include <optional>

class UserDefaults;

// The date under the key; none when the key is missing or holds another type (logged, since
// only a damaged or foreign file holds one).
std::optional<QDateTime> storedDatePreference(const UserDefaults &defaults, const QString &key);
