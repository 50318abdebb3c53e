// The tax requests over the API client. It keeps nothing between calls, so any number of them may
// serve the screens at once; each call resumes where it was awaited.
#pragma once

#include "Services/TaxEstimating.h"

class APIClient;

class TaxService final : public TaxEstimating
{
public:
    // The client must outlive the service.
    explicit TaxService(APIClient &client);
    // Over the shared client.
    TaxService();

    QCoro::Task<TaxStatus> fetchStatus(Async::CancellationToken token) override;
    QCoro::Task<TaxOccupationsResponse> fetchOccupations(Async::CancellationToken token) override;
    QCoro::Task<TaxProfileResponse> fetchTaxProfile(Async::CancellationToken token) override;
    QCoro::Task<TaxProfileResponse> setOccupation(QString occupation,
                                                  Async::CancellationToken token) override;
    QCoro::Task<TaxRefundEstimate> fetchRefundEstimate(Async::CancellationToken token) override;
    QCoro::Task<TaxWorldwideEstimate>
    fetchWorldwideEstimate(std::optional<QString> homeTaxPaid, bool exclusion,
                           Async::CancellationToken token) override;
    QCoro::Task<TaxExpenseKindsResponse> fetchExpenseKinds(Async::CancellationToken token) override;
    QCoro::Task<TaxClaimablePage>
    fetchClaimableTransactions(TransactionFilters filters, std::optional<bool> picked, int limit,
                               int offset, Async::CancellationToken token) override;
    QCoro::Task<TaxPicksResponse> setPicks(QStringList transactionIDs, std::optional<QString> kind,
                                           Async::CancellationToken token) override;
    QCoro::Task<TaxPayLedger> fetchPayLedger(std::optional<QString> fyStart,
                                             Async::CancellationToken token) override;
    QCoro::Task<TaxPayLedger> enterPay(QString payDate, QString grossAmount, QString employer,
                                       Async::CancellationToken token) override;
    QCoro::Task<TaxPayLedger> updatePay(QString id, TaxPayChange change,
                                        Async::CancellationToken token) override;
    QCoro::Task<> deletePay(QString id, Async::CancellationToken token) override;

private:
    APIClient &m_client;
};
