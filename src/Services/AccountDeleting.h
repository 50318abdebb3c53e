// Deleting the account, following a deletion the service carries out later, and cancelling it.
// Each answer's status says what happened, so every operation gives an outcome rather than
// failing for a refusal.
#pragma once

#include "Models/CancelDeletionOutcome.h"
#include "Models/DeletionOutcome.h"
#include "Models/PendingDeletion.h"
#include "Platform/CancellationToken.h"

#include <QCoroTask>

#include <optional>

class AccountDeleting
{
public:
    virtual ~AccountDeleting() = default;

    // None when no deletion is in progress.
    virtual QCoro::Task<std::optional<PendingDeletion>>
    fetchPendingDeletion(Async::CancellationToken token) = 0;
    virtual QCoro::Task<DeletionOutcome> requestDeletion(Async::CancellationToken token) = 0;
    // The deletion again, once the user agreed that what the service holds for them is cashed
    // out first.
    virtual QCoro::Task<DeletionOutcome> requestDeletionWithCashOut(Async::CancellationToken token)
            = 0;
    virtual QCoro::Task<CancelDeletionOutcome> cancelDeletion(Async::CancellationToken token) = 0;
};
