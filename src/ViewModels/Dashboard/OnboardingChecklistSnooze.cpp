/*
 * Keeps one date under a single preferences key: snooze() writes it, isSnoozed() compares it, and
 * a date that has passed simply stops counting.
 */
#include "ViewModels/Dashboard/OnboardingChecklistSnooze.h"

#include "Platform/UserDefaults.h"

namespace OnboardingChecklistSnooze {

bool isSnoozed(const QDateTime &now)
{
    const auto until = UserDefaults::standard()->date(QString(key));
    return until && *until > now;
}

void snooze(const QDateTime &now)
{
    UserDefaults::standard()->set(QString(key), now.addSecs(period));
}

} // namespace OnboardingChecklistSnooze
