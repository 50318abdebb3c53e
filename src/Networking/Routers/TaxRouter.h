// The service's "tax/" area: whether the tax tools apply, occupations and the user's profile, the
// refund and worldwide-income estimates, the kinds of claimable expenses, the claimable
// transactions and the user's picks, and the ledger of pays.
//
// Every case but status is asked for the jurisdiction picked on the tax screens: it is read from
// TaxCountrySelection when the request is built, not when the case is made, so a request built
// after the user switches jurisdiction carries the new one.
#pragma once

#include "Networking/EndpointRouter.h"
#include "Networking/Requests/TaxPayChange.h"
#include "Networking/Requests/TransactionFilters.h"

#include <QString>
#include <QStringList>

#include <optional>

class TaxRouter : public EndpointRouter<RouterSession::authenticated>
{
public:
    // Answered with a TaxProfileResponse.
    static TaxRouter setOccupation(const QString &occupation);
    // `homeTaxPaid` is a decimal amount as text. Answered with a TaxWorldwideEstimate.
    static TaxRouter worldwideEstimate(const std::optional<QString> &homeTaxPaid, bool exclusion);
    // "picked" is sent only when given. Answered with a TaxClaimablePage.
    static TaxRouter claimableTransactions(const TransactionFilters &filters,
                                           std::optional<bool> picked, int limit, int offset);
    // No kind still sends "kind", as null. Answered with a TaxPicksResponse.
    static TaxRouter setPicks(const QStringList &transactionIDs,
                              const std::optional<QString> &kind);
    // `fyStart` exactly as the ledger's years give it. Answered with a TaxPayLedger.
    static TaxRouter payLedger(const std::optional<QString> &fyStart);
    // The pay writes are answered with the whole ledger.
    static TaxRouter enterPay(const QString &payDate, const QString &grossAmount,
                              const QString &employer);
    static TaxRouter updatePay(const QString &id, const TaxPayChange &change);
    // The caller reads the status: a pay already gone counts as deleted.
    static TaxRouter deletePay(const QString &id);
    // Answered with a TaxStatus, which names the jurisdictions; it never carries one itself.
    static TaxRouter status();
    static TaxRouter occupations();
    static TaxRouter getProfile();
    static TaxRouter refundEstimate();
    static TaxRouter expenseKinds();

    // The case's request with the jurisdiction chosen at this moment, when there is one, as the
    // last query item. Hides the base's version, which knows no jurisdiction.
    HTTPRequest buildRequest(const QUrl &baseURL) const;

private:
    enum class Jurisdiction { asked, never };

    explicit TaxRouter(Endpoint endpoint, Jurisdiction jurisdiction = Jurisdiction::asked);

    Jurisdiction m_jurisdiction;
};
