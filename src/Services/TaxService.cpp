/*
 * Sends the tax operations through the API client: TaxRouter builds a route, and the client's
 * request yields the answer type named beside it. The methods that call request contain no
 * co_await, so they build the route at once and return the client's task untouched; what that task
 * throws reaches the awaiting caller directly. deletePay differs: it is a coroutine that looks at
 * the raw status and body and decides itself what counts as success. The client reference is the
 * one member this class adds, and the class imposes no order on its calls.
 */
#include "Services/TaxService.h"

#include "Networking/APIClient.h"
#include "Networking/ErrorBody.h"
#include "Networking/Routers/TaxRouter.h"

using namespace Qt::StringLiterals;

// Each call hands back the client's request, which owns its route: nothing here outlives the call
// but that request.

namespace {

// The service answers a pay that is already gone with this code; removing it again has done
// what was asked.
bool isPayAlreadyGone(const StatusAndBody &answer)
{
    // Another status is turned away before its body is parsed, so the error code counts only
    // together with a 404.
    if (answer.status != 404)
        return false;
    const auto body = ErrorBody::parse(answer.body);
    // A body that does not parse, or that carries another error code, gives false, and deletePay
    // then treats the 404 as a failure.
    return body && body->text("error") == u"pay_not_found"_s;
}

} // namespace

TaxService::TaxService(APIClient &client)
    : m_client(client)
{ }

// The shared client is asked for once, at construction: m_client is a reference and cannot be
// pointed at another client later.
TaxService::TaxService()
    : TaxService(*APIClient::shared())
{ }

QCoro::Task<TaxStatus> TaxService::fetchStatus(Async::CancellationToken token)
{
    return m_client.request<TaxRouter, TaxStatus>(TaxRouter::status(), std::move(token));
}

QCoro::Task<TaxOccupationsResponse> TaxService::fetchOccupations(Async::CancellationToken token)
{
    return m_client.request<TaxRouter, TaxOccupationsResponse>(TaxRouter::occupations(),
                                                               std::move(token));
}

QCoro::Task<TaxProfileResponse> TaxService::fetchTaxProfile(Async::CancellationToken token)
{
    return m_client.request<TaxRouter, TaxProfileResponse>(TaxRouter::getProfile(),
                                                           std::move(token));
}

QCoro::Task<TaxProfileResponse> TaxService::setOccupation(QString occupation,
                                                          Async::CancellationToken token)
{
    return m_client.request<TaxRouter, TaxProfileResponse>(TaxRouter::setOccupation(occupation),
                                                           std::move(token));
}

QCoro::Task<TaxRefundEstimate> TaxService::fetchRefundEstimate(Async::CancellationToken token)
{
    return m_client.request<TaxRouter, TaxRefundEstimate>(TaxRouter::refundEstimate(),
                                                          std::move(token));
}

QCoro::Task<TaxWorldwideEstimate>
TaxService::fetchWorldwideEstimate(std::optional<QString> homeTaxPaid, bool exclusion,
                                   Async::CancellationToken token)
{
    return m_client.request<TaxRouter, TaxWorldwideEstimate>(
            TaxRouter::worldwideEstimate(homeTaxPaid, exclusion), std::move(token));
}

QCoro::Task<TaxExpenseKindsResponse> TaxService::fetchExpenseKinds(Async::CancellationToken token)
{
    return m_client.request<TaxRouter, TaxExpenseKindsResponse>(TaxRouter::expenseKinds(),
                                                                std::move(token));
}

QCoro::Task<TaxClaimablePage> TaxService::fetchClaimableTransactions(TransactionFilters filters,
                                                                     std::optional<bool> picked,
                                                                     int limit, int offset,
                                                                     Async::CancellationToken token)
{
    // The limit and offset go to the route as given; no range is checked here.
    return m_client.request<TaxRouter, TaxClaimablePage>(
            TaxRouter::claimableTransactions(filters, picked, limit, offset), std::move(token));
}

QCoro::Task<TaxPicksResponse> TaxService::setPicks(QStringList transactionIDs,
                                                   std::optional<QString> kind,
                                                   Async::CancellationToken token)
{
    return m_client.request<TaxRouter, TaxPicksResponse>(TaxRouter::setPicks(transactionIDs, kind),
                                                         std::move(token));
}

// enterPay and updatePay yield the same ledger type as this fetch, while deletePay yields nothing,
// so a caller that shows the ledger after a removal has to fetch it again.
QCoro::Task<TaxPayLedger> TaxService::fetchPayLedger(std::optional<QString> fyStart,
                                                     Async::CancellationToken token)
{
    return m_client.request<TaxRouter, TaxPayLedger>(TaxRouter::payLedger(fyStart),
                                                     std::move(token));
}

QCoro::Task<TaxPayLedger> TaxService::enterPay(QString payDate, QString grossAmount,
                                               QString employer, Async::CancellationToken token)
{
    return m_client.request<TaxRouter, TaxPayLedger>(
            TaxRouter::enterPay(payDate, grossAmount, employer), std::move(token));
}

QCoro::Task<TaxPayLedger> TaxService::updatePay(QString id, TaxPayChange change,
                                                Async::CancellationToken token)
{
    return m_client.request<TaxRouter, TaxPayLedger>(TaxRouter::updatePay(id, change),
                                                     std::move(token));
}

QCoro::Task<> TaxService::deletePay(QString id, Async::CancellationToken token)
{
    // requestStatus gives the status and body instead of a decoded type, which the check of a 404
    // below needs.
    auto asking = m_client.requestStatus(TaxRouter::deletePay(id), false, std::move(token));
    const StatusAndBody answer = co_await asking;
    // A 204 ends here, and so does a 404 with pay_not_found, so repeating a removal succeeds; a
    // 404 with another code, or a 500, goes on to the throw.
    if ((answer.status >= 200 && answer.status <= 299) || isPayAlreadyGone(answer))
        co_return;
    throw APIError::fromStatus(answer.status, answer.body);
}
