// The account-deletion requests over the API client. Every answer is read through the
// status-and-body family, and its exact status decides the outcome. It keeps nothing between
// calls: callers make one where they need it.
#pragma once

#include "Services/AccountDeleting.h"

class APIClient;
struct StatusAndBody;

class AccountDeletionService final : public AccountDeleting
{
public:
    // The client must outlive the service.
    explicit AccountDeletionService(APIClient &client);
    // Over the shared client.
    AccountDeletionService();

    // Each throws the client's APIError for a missing answer or a 401; an answer whose status the
    // operation does not list as APIError::fromStatus; and a body that does not decode as its
    // status requires as APIError::decodingFailed, carrying the DecodingError.
    //
    // 404: none. 200: the envelope's deletion.
    QCoro::Task<std::optional<PendingDeletion>>
    fetchPendingDeletion(Async::CancellationToken token) override;
    QCoro::Task<DeletionOutcome> requestDeletion(Async::CancellationToken token) override;
    QCoro::Task<DeletionOutcome>
    requestDeletionWithCashOut(Async::CancellationToken token) override;
    QCoro::Task<CancelDeletionOutcome> cancelDeletion(Async::CancellationToken token) override;

    // 409: refused with the body's refusal. 204: deleted, the body unread. 202: pending with the
    // envelope's deletion.
    static DeletionOutcome decodeDeletionOutcome(const StatusAndBody &answer);
    // 202: cancelling with the envelope's deletion. 204: cancelled. 409: too late, and 503:
    // unavailable, each with the body's refusal's "error" as the message.
    static CancelDeletionOutcome decodeCancelOutcome(const StatusAndBody &answer);

private:
    APIClient &m_client;
};
