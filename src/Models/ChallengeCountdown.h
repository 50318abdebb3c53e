// The countdown a challenge card shows under its name: finished, not completed, expired, or how
// long is left until the challenge's expiry.
#pragma once

#include <QDateTime>
#include <QString>

#include <optional>

struct ChallengeCountdown
{
    // A challenge's status and expiry, as UserChallenge holds them.
    QString status;
    QString expiresAt;

    // The calendar days from the day of `now` to the day of the expiry, in the system's time
    // zone: 0 on the expiry's own day, 1 on the day before, negative after it. None when the
    // expiry does not read (parseServerDate).
    std::optional<qint64> daysLeft(const QDateTime &now) const;
    // In the chosen language: "Finished" for a completed challenge, "Not completed" for a failed
    // one, "Expired" and the date for an expired one or any past the expiry, "Ends" and the date
    // (the text as sent when it does not read) when the days left are unknown, else "Ends today",
    // "Ends tomorrow" or "5 days left". Statuses compare exactly.
    QString label(const QDateTime &now) const;
    // Drawn in red: a running challenge ending today or tomorrow.
    bool isUrgent(const QDateTime &now) const;
};
