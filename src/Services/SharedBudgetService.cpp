/*
 * Turns shared-budget calls into requests on one API client. Each method builds a route from its
 * arguments, passes it with the cancellation token to requestCoded and returns the client's task
 * itself. No method is a coroutine or awaits anything, so failures inside that task reach the
 * caller unchanged when it awaits. Calls share only the client reference, and no order between
 * them is kept here.
 */
#include "Services/SharedBudgetService.h"

#include "Networking/APIClient.h"
#include "Networking/Routers/SharedBudgetsRouter.h"

// Each call hands back the client's coded request, which owns its route: nothing here outlives
// the call but that request.

SharedBudgetService::SharedBudgetService(APIClient &client)
    : m_client(client)
{ }

// Delegates to the other constructor and keeps only a reference, so the shared client must exist
// by now and must stay alive as long as this service.
SharedBudgetService::SharedBudgetService()
    : SharedBudgetService(*APIClient::shared())
{ }

// No answer type is named, so the awaited task yields no value: a caller that wants the resulting
// state asks consent().
QCoro::Task<> SharedBudgetService::setConsent(bool granted, Async::CancellationToken token)
{
    return m_client.requestCoded(SharedBudgetsRouter::setConsent(granted), std::move(token));
}

// Four texts in a row have the same type, so the compiler does not notice a swap; keep the order
// name, category, limit, period here and in the route.
QCoro::Task<SharedBudgetDetail> SharedBudgetService::create(QString name, QString category,
                                                            QString limit, QString period,
                                                            Async::CancellationToken token)
{
    // The answer type cannot be deduced from the arguments. It comes second in the template list,
    // so the router type has to be spelled out before it.
    return m_client.requestCoded<SharedBudgetsRouter, SharedBudgetDetail>(
            SharedBudgetsRouter::create(name, category, limit, period), std::move(token));
}

QCoro::Task<SharedBudgetDetail> SharedBudgetService::detail(QString id,
                                                            Async::CancellationToken token)
{
    return m_client.requestCoded<SharedBudgetsRouter, SharedBudgetDetail>(
            SharedBudgetsRouter::detail(id), std::move(token));
}

// The changes go to the route whole; nothing is compared with the budget's present state, and the
// caller gets the detail from the answer.
QCoro::Task<SharedBudgetDetail> SharedBudgetService::update(QString id, SharedBudgetChanges changes,
                                                            Async::CancellationToken token)
{
    return m_client.requestCoded<SharedBudgetsRouter, SharedBudgetDetail>(
            SharedBudgetsRouter::update(id, changes), std::move(token));
}

// Completion is the only sign of success, as with leave and removeMember: no budget detail comes
// back to refresh a screen with.
QCoro::Task<> SharedBudgetService::delete_(QString id, Async::CancellationToken token)
{
    return m_client.requestCoded(SharedBudgetsRouter::delete_(id), std::move(token));
}

QCoro::Task<> SharedBudgetService::leave(QString id, Async::CancellationToken token)
{
    return m_client.requestCoded(SharedBudgetsRouter::leave(id), std::move(token));
}

// The budget's id comes first and the member's second; both are plain texts, so reversed arguments
// would still compile.
QCoro::Task<> SharedBudgetService::removeMember(QString id, QString memberID,
                                                Async::CancellationToken token)
{
    return m_client.requestCoded(SharedBudgetsRouter::removeMember(id, memberID), std::move(token));
}

// Unlike removeMember, this gives back the budget's detail, so the caller needs no second request
// for it.
QCoro::Task<SharedBudgetDetail>
SharedBudgetService::transferOwnership(QString id, QString memberID, Async::CancellationToken token)
{
    return m_client.requestCoded<SharedBudgetsRouter, SharedBudgetDetail>(
            SharedBudgetsRouter::transferOwnership(id, memberID), std::move(token));
}

QCoro::Task<SharedBudgetInvite> SharedBudgetService::createInvite(QString id,
                                                                  Async::CancellationToken token)
{
    return m_client.requestCoded<SharedBudgetsRouter, SharedBudgetInvite>(
            SharedBudgetsRouter::createInvite(id), std::move(token));
}

// Takes the invitation's code, not a budget's id, and yields a preview where join yields the full
// detail.
QCoro::Task<SharedBudgetInvitePreview>
SharedBudgetService::previewInvite(QString code, Async::CancellationToken token)
{
    return m_client.requestCoded<SharedBudgetsRouter, SharedBudgetInvitePreview>(
            SharedBudgetsRouter::previewInvite(code), std::move(token));
}

QCoro::Task<SharedBudgetDetail> SharedBudgetService::join(QString code,
                                                          Async::CancellationToken token)
{
    return m_client.requestCoded<SharedBudgetsRouter, SharedBudgetDetail>(
            SharedBudgetsRouter::join(code), std::move(token));
}

// Shares its argument order and answer type with unlink, so a caller can handle both results in
// the same way.
QCoro::Task<SharedBudgetLinkResult> SharedBudgetService::link(QString id, QString transactionID,
                                                              Async::CancellationToken token)
{
    return m_client.requestCoded<SharedBudgetsRouter, SharedBudgetLinkResult>(
            SharedBudgetsRouter::link(id, transactionID), std::move(token));
}

QCoro::Task<SharedBudgetLinkResult> SharedBudgetService::unlink(QString id, QString transactionID,
                                                                Async::CancellationToken token)
{
    return m_client.requestCoded<SharedBudgetsRouter, SharedBudgetLinkResult>(
            SharedBudgetsRouter::unlink(id, transactionID), std::move(token));
}

// The dry-run flag only travels in the route: both runs take the same path and give the same type,
// so the caller must remember which one it asked for.
QCoro::Task<SharedBudgetBulkLinkResult>
SharedBudgetService::bulkLink(QString id, TransactionFilters filters, bool dryRun,
                              Async::CancellationToken token)
{
    return m_client.requestCoded<SharedBudgetsRouter, SharedBudgetBulkLinkResult>(
            SharedBudgetsRouter::bulkLink(id, filters, dryRun), std::move(token));
}

// The limit and offset are neighbouring integers passed on unchecked, so their order matters. One
// call fetches one page; asking for further pages is up to the caller.
QCoro::Task<SharedBudgetTransactionPage>
SharedBudgetService::transactions(QString id, QString period, int limit, int offset,
                                  Async::CancellationToken token)
{
    return m_client.requestCoded<SharedBudgetsRouter, SharedBudgetTransactionPage>(
            SharedBudgetsRouter::transactions(id, period, limit, offset), std::move(token));
}

// Reads the consent that setConsent writes; nothing is cached, so each call makes a new request.
QCoro::Task<FriendGroupConsentState> SharedBudgetService::consent(Async::CancellationToken token)
{
    return m_client.requestCoded<SharedBudgetsRouter, FriendGroupConsentState>(
            SharedBudgetsRouter::consent(), std::move(token));
}

QCoro::Task<SharedBudgetList> SharedBudgetService::list(Async::CancellationToken token)
{
    return m_client.requestCoded<SharedBudgetsRouter, SharedBudgetList>(SharedBudgetsRouter::list(),
                                                                        std::move(token));
}
