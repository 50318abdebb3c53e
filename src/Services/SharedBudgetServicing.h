// What the shared-budget screens ask of the service: consent to sharing, the budgets and their
// members, invitations, and which transactions a budget counts. Every call fails with an APIError
// when no answer came or the session is over, with a CodedRefusal carrying the service's code for
// any other status outside 200 to 299, and with the DecodingError of a 2xx answer that does not
// read. A refusal is passed on as it came: the screens choose the message and whether to retry.
#pragma once

#include "Models/FriendGroupConsentState.h"
#include "Models/SharedBudgetBulkLinkResult.h"
#include "Models/SharedBudgetDetail.h"
#include "Models/SharedBudgetInvite.h"
#include "Models/SharedBudgetInvitePreview.h"
#include "Models/SharedBudgetLinkResult.h"
#include "Models/SharedBudgetList.h"
#include "Models/SharedBudgetTransactionPage.h"
#include "Networking/Requests/SharedBudgetChanges.h"
#include "Networking/Requests/TransactionFilters.h"
#include "Platform/CancellationToken.h"

#include <QCoroTask>
#include <QString>

// Arguments are taken by value, so an implementation may suspend before it reads them.
class SharedBudgetServicing
{
public:
    virtual ~SharedBudgetServicing() = default;

    virtual QCoro::Task<> setConsent(bool granted, Async::CancellationToken token) = 0;
    // The category as its raw value, the limit as decimal text, the period kind by its name.
    virtual QCoro::Task<SharedBudgetDetail> create(QString name, QString category, QString limit,
                                                   QString period, Async::CancellationToken token)
            = 0;
    virtual QCoro::Task<SharedBudgetDetail> detail(QString id, Async::CancellationToken token) = 0;
    // Changes only what the changes set.
    virtual QCoro::Task<SharedBudgetDetail> update(QString id, SharedBudgetChanges changes,
                                                   Async::CancellationToken token)
            = 0;
    virtual QCoro::Task<> delete_(QString id, Async::CancellationToken token) = 0;
    virtual QCoro::Task<> leave(QString id, Async::CancellationToken token) = 0;
    virtual QCoro::Task<> removeMember(QString id, QString memberID, Async::CancellationToken token)
            = 0;
    virtual QCoro::Task<SharedBudgetDetail> transferOwnership(QString id, QString memberID,
                                                              Async::CancellationToken token)
            = 0;
    virtual QCoro::Task<SharedBudgetInvite> createInvite(QString id, Async::CancellationToken token)
            = 0;
    virtual QCoro::Task<SharedBudgetInvitePreview> previewInvite(QString code,
                                                                 Async::CancellationToken token)
            = 0;
    virtual QCoro::Task<SharedBudgetDetail> join(QString code, Async::CancellationToken token) = 0;
    virtual QCoro::Task<SharedBudgetLinkResult> link(QString id, QString transactionID,
                                                     Async::CancellationToken token)
            = 0;
    virtual QCoro::Task<SharedBudgetLinkResult> unlink(QString id, QString transactionID,
                                                       Async::CancellationToken token)
            = 0;
    // Links every transaction the filters match; a dry run only counts them. The screens send a
    // dry run first, to show what would change, and the real run once the user confirms.
    virtual QCoro::Task<SharedBudgetBulkLinkResult>
    bulkLink(QString id, TransactionFilters filters, bool dryRun, Async::CancellationToken token)
            = 0;
    // One page of the budget's purchases in the period, named as the service names it.
    virtual QCoro::Task<SharedBudgetTransactionPage>
    transactions(QString id, QString period, int limit, int offset, Async::CancellationToken token)
            = 0;
    virtual QCoro::Task<FriendGroupConsentState> consent(Async::CancellationToken token) = 0;
    virtual QCoro::Task<SharedBudgetList> list(Async::CancellationToken token) = 0;
};
