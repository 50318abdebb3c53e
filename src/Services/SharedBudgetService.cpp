#include "Services/SharedBudgetService.h"

#include "Networking/APIClient.h"
#include "Networking/Routers/SharedBudgetsRouter.h"

// Each call hands back the client's coded request, which owns its route: nothing here outlives
// the call but that request.

SharedBudgetService::SharedBudgetService(APIClient &client)
    : m_client(client)
{ }

SharedBudgetService::SharedBudgetService()
    : SharedBudgetService(APIClient::shared())
{ }

QCoro::Task<> SharedBudgetService::setConsent(bool granted)
{
    return m_client.requestCoded(SharedBudgetsRouter::setConsent(granted));
}

QCoro::Task<SharedBudgetDetail> SharedBudgetService::create(QString name, QString category,
                                                            QString limit, QString period)
{
    return m_client.requestCoded<SharedBudgetsRouter, SharedBudgetDetail>(
            SharedBudgetsRouter::create(name, category, limit, period));
}

QCoro::Task<SharedBudgetDetail> SharedBudgetService::detail(QString id)
{
    return m_client.requestCoded<SharedBudgetsRouter, SharedBudgetDetail>(
            SharedBudgetsRouter::detail(id));
}

QCoro::Task<SharedBudgetDetail> SharedBudgetService::update(QString id, SharedBudgetChanges changes)
{
    return m_client.requestCoded<SharedBudgetsRouter, SharedBudgetDetail>(
            SharedBudgetsRouter::update(id, changes));
}

QCoro::Task<> SharedBudgetService::delete_(QString id)
{
    return m_client.requestCoded(SharedBudgetsRouter::delete_(id));
}

QCoro::Task<> SharedBudgetService::leave(QString id)
{
    return m_client.requestCoded(SharedBudgetsRouter::leave(id));
}

QCoro::Task<> SharedBudgetService::removeMember(QString id, QString memberID)
{
    return m_client.requestCoded(SharedBudgetsRouter::removeMember(id, memberID));
}

QCoro::Task<SharedBudgetDetail> SharedBudgetService::transferOwnership(QString id, QString memberID)
{
    return m_client.requestCoded<SharedBudgetsRouter, SharedBudgetDetail>(
            SharedBudgetsRouter::transferOwnership(id, memberID));
}

QCoro::Task<SharedBudgetInvite> SharedBudgetService::createInvite(QString id)
{
    return m_client.requestCoded<SharedBudgetsRouter, SharedBudgetInvite>(
            SharedBudgetsRouter::createInvite(id));
}

QCoro::Task<SharedBudgetInvitePreview> SharedBudgetService::previewInvite(QString code)
{
    return m_client.requestCoded<SharedBudgetsRouter, SharedBudgetInvitePreview>(
            SharedBudgetsRouter::previewInvite(code));
}

QCoro::Task<SharedBudgetDetail> SharedBudgetService::join(QString code)
{
    return m_client.requestCoded<SharedBudgetsRouter, SharedBudgetDetail>(
            SharedBudgetsRouter::join(code));
}

QCoro::Task<SharedBudgetLinkResult> SharedBudgetService::link(QString id, QString transactionID)
{
    return m_client.requestCoded<SharedBudgetsRouter, SharedBudgetLinkResult>(
            SharedBudgetsRouter::link(id, transactionID));
}

QCoro::Task<SharedBudgetLinkResult> SharedBudgetService::unlink(QString id, QString transactionID)
{
    return m_client.requestCoded<SharedBudgetsRouter, SharedBudgetLinkResult>(
            SharedBudgetsRouter::unlink(id, transactionID));
}

QCoro::Task<SharedBudgetBulkLinkResult>
SharedBudgetService::bulkLink(QString id, TransactionFilters filters, bool dryRun)
{
    return m_client.requestCoded<SharedBudgetsRouter, SharedBudgetBulkLinkResult>(
            SharedBudgetsRouter::bulkLink(id, filters, dryRun));
}

QCoro::Task<SharedBudgetTransactionPage>
SharedBudgetService::transactions(QString id, QString period, int limit, int offset)
{
    return m_client.requestCoded<SharedBudgetsRouter, SharedBudgetTransactionPage>(
            SharedBudgetsRouter::transactions(id, period, limit, offset));
}

QCoro::Task<FriendGroupConsentState> SharedBudgetService::consent()
{
    return m_client.requestCoded<SharedBudgetsRouter, FriendGroupConsentState>(
            SharedBudgetsRouter::consent());
}

QCoro::Task<SharedBudgetList> SharedBudgetService::list()
{
    return m_client.requestCoded<SharedBudgetsRouter, SharedBudgetList>(
            SharedBudgetsRouter::list());
}
