// How long the home screen's setup checklist stays dismissed: a moment in the standard
// preferences, seven days (604800 seconds, no calendar arithmetic) after the last dismissal.
#pragma once

#include <QDateTime>
#include <QLatin1StringView>

namespace OnboardingChecklistSnooze {

inline constexpr QLatin1StringView key {"onboardingChecklistSnoozedUntil"};
inline constexpr qint64 period = 604800;

// Only a stored date strictly after `now` snoozes; a missing value, or one of another type,
// does not.
bool isSnoozed(const QDateTime &now = QDateTime::currentDateTimeUtc());
// Replaces any earlier end with `now` plus the period.
void snooze(const QDateTime &now = QDateTime::currentDateTimeUtc());

} // namespace OnboardingChecklistSnooze
