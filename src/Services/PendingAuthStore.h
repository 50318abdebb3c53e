// Remembers a half-finished sign-in step across launches, for the step's lifetime.
#pragma once

#include "Services/PendingAuthStep.h"

#include <QDateTime>

#include <optional>

// One record under "pendingAuthStep" in the standard preferences: the JSON object
// {"step": <the step's JSON form>, "expiresAt": <seconds since 2001-01-01 00:00:00 UTC>}, as data.
class PendingAuthStore
{
public:
    PendingAuthStore() = delete;

    // Replaces any earlier record with the step, expiring one lifetime of the step after `now`.
    static void save(const PendingAuthStep &step,
                     const QDateTime &now = QDateTime::currentDateTimeUtc());
    // The step when it expires strictly after `now`. An expired record is removed; a record that
    // cannot be read gives none and stays where it is, until the next save replaces it or a clear
    // removes it.
    static std::optional<PendingAuthStep> load(const QDateTime &now
                                               = QDateTime::currentDateTimeUtc());
    // Removes the record: a signed-in or signed-out user has no step to resume.
    static void clearForSignOut();
};
