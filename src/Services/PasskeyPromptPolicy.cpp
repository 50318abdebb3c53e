/*
 * Decides on an offer from the given time and situation alone, with the cheap refusals before the
 * calendar arithmetic.
 */
#include "Services/PasskeyPromptPolicy.h"

namespace {

constexpr qint64 maximumAsks = 2;
constexpr int daysBetweenAsks = 90;

} // namespace

PasskeyPromptPolicy::PasskeyPromptPolicy(const DayCalendar &calendar)
    : m_calendar(calendar)
{ }

bool PasskeyPromptPolicy::shouldAsk(const QDateTime &now, const Situation &situation) const
{
    const PasskeyPromptHistory &history = situation.history;
    // Counts of 0 and 1 pass; 2 refuses for good.
    if (!situation.isAvailable || history.deviceHasPasskey || situation.accountHasSyncedPasskey
        || history.asks >= maximumAsks)
        return false;
    // A count of 1 without a date is treated as due now.
    if (!history.lastAsked)
        return true;
    const std::optional<QDateTime> due = m_calendar.addingDays(*history.lastAsked, daysBetweenAsks);
    return due && now >= *due;
}
