// What a request to delete the account led to.
#pragma once

#include "Models/DeletionRefusal.h"
#include "Models/PendingDeletion.h"

#include <variant>

struct DeletionOutcome
{
    // The account no longer exists: the application signs out.
    struct Deleted
    {
        friend bool operator==(const Deleted &, const Deleted &) = default;
    };

    // Refused (with a cash-out required, the request may be repeated with the user's consent),
    // accepted and still going on at the service, or done.
    std::variant<DeletionRefusal, PendingDeletion, Deleted> value;

    friend bool operator==(const DeletionOutcome &, const DeletionOutcome &) = default;
};
