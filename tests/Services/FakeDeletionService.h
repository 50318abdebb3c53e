// A deletion service whose every answer the test gives, in the order the requests were made.
#pragma once

#include "Services/AccountDeleting.h"
#include "Services/AccountDeletionStore.h"
#include "Services/PendingAnswers.h"

#include <memory>

namespace TestSupport {

class FakeDeletionService final : public AccountDeleting
{
public:
    QCoro::Task<std::optional<PendingDeletion>>
    fetchPendingDeletion(Async::CancellationToken token) override
    {
        return statuses.next(std::move(token));
    }
    QCoro::Task<DeletionOutcome> requestDeletion(Async::CancellationToken token) override
    {
        return deletions.next(std::move(token));
    }
    QCoro::Task<DeletionOutcome> requestDeletionWithCashOut(Async::CancellationToken token) override
    {
        return cashOutDeletions.next(std::move(token));
    }
    QCoro::Task<CancelDeletionOutcome> cancelDeletion(Async::CancellationToken token) override
    {
        return cancellations.next(std::move(token));
    }

    PendingAnswers<std::optional<PendingDeletion>> statuses;
    PendingAnswers<DeletionOutcome> deletions;
    PendingAnswers<DeletionOutcome> cashOutDeletions;
    PendingAnswers<CancelDeletionOutcome> cancellations;
};

// A deletion store over `service` whose next status check never comes round: a screen's test
// sees only the checks it asks for.
inline std::shared_ptr<AccountDeletionStore>
deletionStoreWithoutPolling(std::shared_ptr<FakeDeletionService> service)
{
    return std::make_shared<AccountDeletionStore>(AccountDeletionStore::Dependencies {
            std::move(service), [] {},
            [](std::chrono::milliseconds, Async::CancellationToken token) {
                return Async::sleep(std::chrono::hours(1), std::move(token));
            }});
}

} // namespace TestSupport
