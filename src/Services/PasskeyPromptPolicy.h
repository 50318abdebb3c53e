// Whether to offer a passkey to the user who just signed in: only when the account can use
// passkeys, none of them syncs across devices, this computer holds none of the user's, and the
// offer was shown fewer than twice, the last time at least 90 calendar days ago (due from the
// exact instant those days have passed).
#pragma once

#include "Services/DayCalendar.h"
#include "Services/PasskeyPromptHistory.h"

#include <QDateTime>

class PasskeyPromptPolicy
{
public:
    struct Situation
    {
        PasskeyPromptHistory history;
        // At least one of the account's passkeys is backed up.
        bool accountHasSyncedPasskey = false;
        // The account can use passkeys and the offer is switched on.
        bool isAvailable = false;

        friend bool operator==(const Situation &, const Situation &) = default;
    };

    // Counts days in the computer's local time.
    PasskeyPromptPolicy() = default;
    explicit PasskeyPromptPolicy(const DayCalendar &calendar);

    // A last offer from which no date 90 days on can be worked out answers false.
    bool shouldAsk(const QDateTime &now, const Situation &situation) const;

private:
    DayCalendar m_calendar;
};
