/*
 * Decides whether the prompt is due by testing the current time against a threshold for each
 * recorded date.
 */
#include "Services/ReviewPromptPolicy.h"

namespace {

constexpr int daysAfterFirstSeen = 3;
constexpr int daysAfterShown = 90;
constexpr int daysAfterDeclined = 180;

} // namespace

ReviewPromptPolicy::ReviewPromptPolicy(const QTimeZone &timeZone)
    : m_calendar(timeZone)
{ }

bool ReviewPromptPolicy::shouldPrompt(const QDateTime &now, const ReviewPromptHistory &history,
                                      bool shownThisSession) const
{
    if (shownThisSession)
        return false;
    const auto reached = [&](const QDateTime &since, int days) {
        // A threshold of 4 March 10:00 is met at 10:00 exactly, but not at 09:59.
        const std::optional<QDateTime> threshold = m_calendar.addingDays(since, days);
        return threshold && now >= *threshold;
    };
    if (!reached(history.firstSeen, daysAfterFirstSeen))
        return false;
    // A date that was never recorded sets no threshold, so a new user waits for the first-seen one
    // alone.
    if (history.lastShown && !reached(*history.lastShown, daysAfterShown))
        return false;
    if (history.lastDeclined && !reached(*history.lastDeclined, daysAfterDeclined))
        return false;
    return true;
}
