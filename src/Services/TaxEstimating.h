// What the tax screens ask of the service: whether the tax tools apply and where, occupations and
// the user's profile, the refund and worldwide-income estimates, the kinds of work expense, the
// claimable transactions with the user's picks, and the ledger of pays. Every call but
// fetchStatus carries the jurisdiction chosen in TaxCountrySelection when its request is built.
//
// Every failure is an APIError: noResponse for no answer, a refresh that failed, a cancelled call
// or a 2xx body that does not decode; notFound for a 404; otherwise as the client reads a failed
// answer (a serverError with the body's "detail", else its "error" code).
#pragma once

#include "Models/TaxClaimablePage.h"
#include "Models/TaxExpenseKindsResponse.h"
#include "Models/TaxOccupationsResponse.h"
#include "Models/TaxPayLedger.h"
#include "Models/TaxPicksResponse.h"
#include "Models/TaxProfileResponse.h"
#include "Models/TaxRefundEstimate.h"
#include "Models/TaxStatus.h"
#include "Models/TaxWorldwideEstimate.h"
#include "Networking/Requests/TaxPayChange.h"
#include "Networking/Requests/TransactionFilters.h"
#include "Platform/CancellationToken.h"

#include <QCoroTask>
#include <QString>
#include <QStringList>

#include <optional>

// Arguments are taken by value, so an implementation may suspend before it reads them.
class TaxEstimating
{
public:
    virtual ~TaxEstimating() = default;

    virtual QCoro::Task<TaxStatus> fetchStatus(Async::CancellationToken token) = 0;
    virtual QCoro::Task<TaxOccupationsResponse> fetchOccupations(Async::CancellationToken token)
            = 0;
    virtual QCoro::Task<TaxProfileResponse> fetchTaxProfile(Async::CancellationToken token) = 0;
    virtual QCoro::Task<TaxProfileResponse> setOccupation(QString occupation,
                                                          Async::CancellationToken token)
            = 0;
    virtual QCoro::Task<TaxRefundEstimate> fetchRefundEstimate(Async::CancellationToken token) = 0;
    // The home tax is a decimal text sent as it is; none leaves the service to estimate it.
    virtual QCoro::Task<TaxWorldwideEstimate>
    fetchWorldwideEstimate(std::optional<QString> homeTaxPaid, bool exclusion,
                           Async::CancellationToken token)
            = 0;
    virtual QCoro::Task<TaxExpenseKindsResponse> fetchExpenseKinds(Async::CancellationToken token)
            = 0;
    // No picked flag lists picked and unpicked transactions alike.
    virtual QCoro::Task<TaxClaimablePage>
    fetchClaimableTransactions(TransactionFilters filters, std::optional<bool> picked, int limit,
                               int offset, Async::CancellationToken token)
            = 0;
    // No kind clears the mark of the transactions.
    virtual QCoro::Task<TaxPicksResponse> setPicks(QStringList transactionIDs,
                                                   std::optional<QString> kind,
                                                   Async::CancellationToken token)
            = 0;
    // No year gives the year the service chooses.
    virtual QCoro::Task<TaxPayLedger> fetchPayLedger(std::optional<QString> fyStart,
                                                     Async::CancellationToken token)
            = 0;
    virtual QCoro::Task<TaxPayLedger> enterPay(QString payDate, QString grossAmount,
                                               QString employer, Async::CancellationToken token)
            = 0;
    virtual QCoro::Task<TaxPayLedger> updatePay(QString id, TaxPayChange change,
                                                Async::CancellationToken token)
            = 0;
    // A pay the service no longer holds counts as removed; any other refusal, a 404 included,
    // is a serverError with its status, never notFound.
    virtual QCoro::Task<> deletePay(QString id, Async::CancellationToken token) = 0;
};
