// The shared-budget area: consent to sharing, the budgets themselves, their members, invitations,
// and which transactions count towards a budget. The shared-budget service sends every case for
// its status and body: it reads a 2xx body as the answer named below and turns any other status
// into a refusal with the service's code.
#pragma once

#include "Networking/EndpointRouter.h"
#include "Networking/Requests/SharedBudgetChanges.h"
#include "Networking/Requests/TransactionFilters.h"

#include <QString>

class SharedBudgetsRouter : public EndpointRouter<RouterSession::authenticated>
{
public:
    // Nothing is read from the answer.
    static SharedBudgetsRouter setConsent(bool granted);
    // The category as its raw value and the limit as a decimal amount. Answered with a
    // SharedBudgetDetail.
    static SharedBudgetsRouter create(const QString &name, const QString &category,
                                      const QString &limit, const QString &period);
    // Answered with a SharedBudgetDetail.
    static SharedBudgetsRouter detail(const QString &id);
    // Sends only what the changes set. Answered with a SharedBudgetDetail.
    static SharedBudgetsRouter update(const QString &id, const SharedBudgetChanges &changes);
    // Nothing is read from the answer.
    static SharedBudgetsRouter delete_(const QString &id);
    // Nothing is read from the answer.
    static SharedBudgetsRouter leave(const QString &id);
    // Nothing is read from the answer.
    static SharedBudgetsRouter removeMember(const QString &id, const QString &memberID);
    // Answered with a SharedBudgetDetail.
    static SharedBudgetsRouter transferOwnership(const QString &id, const QString &memberID);
    // Answered with a SharedBudgetInvite.
    static SharedBudgetsRouter createInvite(const QString &id);
    // No screen revokes an invitation; nothing is read from the answer.
    static SharedBudgetsRouter revokeInvite(const QString &id, const QString &inviteID);
    // The code as typed or as a link carried it. Answered with a SharedBudgetInvitePreview.
    static SharedBudgetsRouter previewInvite(const QString &code);
    // Answered with a SharedBudgetDetail.
    static SharedBudgetsRouter join(const QString &code);
    // Answered with a SharedBudgetLinkResult.
    static SharedBudgetsRouter link(const QString &id, const QString &transactionID);
    // Answered with a SharedBudgetLinkResult.
    static SharedBudgetsRouter unlink(const QString &id, const QString &transactionID);
    // Links every transaction the filters match; a dry run only counts them. Answered with a
    // SharedBudgetBulkLinkResult.
    static SharedBudgetsRouter bulkLink(const QString &id, const TransactionFilters &filters,
                                        bool dryRun);
    // One page of the budget's purchases in the period, given as the service named it. Answered
    // with a SharedBudgetTransactionPage.
    static SharedBudgetsRouter transactions(const QString &id, const QString &period, int limit,
                                            int offset);
    // Answered with a FriendGroupConsentState.
    static SharedBudgetsRouter consent();
    // Answered with a SharedBudgetList.
    static SharedBudgetsRouter list();

private:
    using EndpointRouter::EndpointRouter;
};
