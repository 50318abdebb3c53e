// What a request to cancel a pending deletion led to.
#pragma once

#include "Models/PendingDeletion.h"

#include <QString>

#include <variant>

struct CancelDeletionOutcome
{
    // Cancelling is not possible at the moment; the message says why.
    struct Unavailable
    {
        QString message;

        friend bool operator==(const Unavailable &, const Unavailable &) = default;
    };
    // The deletion has gone too far to be cancelled.
    struct TooLate
    {
        QString message;

        friend bool operator==(const TooLate &, const TooLate &) = default;
    };
    // The deletion is cancelled and the account stays.
    struct Cancelled
    {
        friend bool operator==(const Cancelled &, const Cancelled &) = default;
    };

    // A PendingDeletion when the service accepted the cancellation and is carrying it out: the
    // deletion as it now stands.
    std::variant<PendingDeletion, Unavailable, TooLate, Cancelled> value;

    friend bool operator==(const CancelDeletionOutcome &, const CancelDeletionOutcome &) = default;
};
