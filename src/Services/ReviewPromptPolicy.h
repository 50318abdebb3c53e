// When to ask whether the user enjoys the application: at most once per launch, and only once 3
// days have passed since the application was first seen on this computer, 90 since the prompt was
// last shown and 180 since the user last answered "Not really". Each threshold is met from the
// exact instant it is reached.
//
// Days are calendar days of the policy's zone (DayCalendar).
#pragma once

#include "Services/DayCalendar.h"
#include "Services/ReviewPromptHistory.h"

#include <QDateTime>
#include <QTimeZone>

class ReviewPromptPolicy
{
public:
    // Counts in the computer's local time, following it when it changes.
    ReviewPromptPolicy() = default;
    explicit ReviewPromptPolicy(const QTimeZone &timeZone);

    // False as soon as one test fails, in order: a prompt was shown in this run, then each
    // threshold. A threshold date that cannot be worked out answers false.
    bool shouldPrompt(const QDateTime &now, const ReviewPromptHistory &history,
                      bool shownThisSession) const;

private:
    DayCalendar m_calendar;
};
