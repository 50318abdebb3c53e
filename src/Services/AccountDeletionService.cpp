/*
 * Turns each account-deletion operation into one AuthRouter request sent through requestStatus(),
 * then reads the outcome from the answer's exact status. The operations differ in their endpoint
 * and in the function that decodes the answer. A status the operation knows becomes a value;
 * another one throws inside the coroutine, so the caller meets the APIError at its co_await.
 */
#include "Services/AccountDeletionService.h"

#include "Models/PendingDeletionEnvelope.h"
#include "Networking/APIClient.h"
#include "Networking/DecodedBody.h"
#include "Networking/Routers/AuthRouter.h"

// Nothing of the service is touched once a request is under way, so a caller may let the service
// go before the answer arrives.

namespace {

// Only a 404 may mean "no deletion". AccountDeletionStore takes an empty result after a cancelling
// status as a finished cancellation, so a failing service has to throw here: a 500 returned as
// none would announce a cancellation that never happened.
std::optional<PendingDeletion> pendingDeletionOf(const StatusAndBody &answer)
{
    switch (answer.status) {
    case 404:
        return std::nullopt;
    case 200:
        return decodedBody<PendingDeletionEnvelope>(answer.body).deletion;
    default:
        throw APIError::fromStatus(answer.status, answer.body);
    }
}

} // namespace

AccountDeletionService::AccountDeletionService(APIClient &client)
    : m_client(client)
{ }

AccountDeletionService::AccountDeletionService()
    : AccountDeletionService(*APIClient::shared())
{ }

QCoro::Task<std::optional<PendingDeletion>>
AccountDeletionService::fetchPendingDeletion(Async::CancellationToken token)
{
    auto asking = m_client.requestStatus(AuthRouter::deletionStatus(), false, std::move(token));
    const StatusAndBody answer = co_await asking;
    co_return pendingDeletionOf(answer);
}

QCoro::Task<DeletionOutcome> AccountDeletionService::requestDeletion(Async::CancellationToken token)
{
    auto asking = m_client.requestStatus(AuthRouter::deleteAccount(), false, std::move(token));
    const StatusAndBody answer = co_await asking;
    co_return decodeDeletionOutcome(answer);
}

QCoro::Task<DeletionOutcome>
AccountDeletionService::requestDeletionWithCashOut(Async::CancellationToken token)
{
    auto asking = m_client.requestStatus(AuthRouter::requestDeletionWithCashOut(), false,
                                         std::move(token));
    const StatusAndBody answer = co_await asking;
    co_return decodeDeletionOutcome(answer);
}

QCoro::Task<CancelDeletionOutcome>
AccountDeletionService::cancelDeletion(Async::CancellationToken token)
{
    auto asking = m_client.requestStatus(AuthRouter::cancelDeletion(), false, std::move(token));
    const StatusAndBody answer = co_await asking;
    co_return decodeCancelOutcome(answer);
}

// The refusal is passed on whole, because the caller needs its cashOutRequired as well as its text
// to choose between asking for the cash-out and showing the error.
DeletionOutcome AccountDeletionService::decodeDeletionOutcome(const StatusAndBody &answer)
{
    switch (answer.status) {
    case 409:
        return {decodedBody<DeletionRefusal>(answer.body)};
    case 204:
        return {DeletionOutcome::Deleted {}};
    case 202:
        return {decodedBody<PendingDeletionEnvelope>(answer.body).deletion};
    default:
        throw APIError::fromStatus(answer.status, answer.body);
    }
}

// A 503 is an outcome here, with the service's own message to show, while decodeDeletionOutcome()
// throws for the same status. A 202 means the cancellation is still under way, and only a 204 that
// it is done.
CancelDeletionOutcome AccountDeletionService::decodeCancelOutcome(const StatusAndBody &answer)
{
    switch (answer.status) {
    case 202:
        return {decodedBody<PendingDeletionEnvelope>(answer.body).deletion};
    case 204:
        return {CancelDeletionOutcome::Cancelled {}};
    case 409:
        return {CancelDeletionOutcome::TooLate {decodedBody<DeletionRefusal>(answer.body).error}};
    case 503:
        return {CancelDeletionOutcome::Unavailable {
                decodedBody<DeletionRefusal>(answer.body).error}};
    default:
        throw APIError::fromStatus(answer.status, answer.body);
    }
}
