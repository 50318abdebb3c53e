// The shared-budget requests over the API client. It keeps nothing between calls, so it may be
// called from any task; each call resumes where it was awaited.
#pragma once

#include "Services/SharedBudgetServicing.h"

// Declares the service that carries out the shared-budget interface by passing its calls to an API
// client held by reference. Callers can work through the interface alone, and the client's type is
// only named here, so its full definition is needed just where the calls are made. Tasks come
// straight from the client, which therefore has to live until they finish.
class APIClient;

// Final, so the overrides below are the whole behaviour; a substitute for tests derives from the
// interface instead.
class SharedBudgetService final : public SharedBudgetServicing
{
public:
    // The client must outlive the service.
    explicit SharedBudgetService(APIClient &client);
    // Over the shared client.
    SharedBudgetService();

    // A plain task reports only completion or failure, with no value to read.
    QCoro::Task<> setConsent(bool granted, Async::CancellationToken token) override;
    QCoro::Task<SharedBudgetDetail> create(QString name, QString category, QString limit,
                                           QString period, Async::CancellationToken token) override;
    QCoro::Task<SharedBudgetDetail> detail(QString id, Async::CancellationToken token) override;
    QCoro::Task<SharedBudgetDetail> update(QString id, SharedBudgetChanges changes,
                                           Async::CancellationToken token) override;
    // The trailing underscore is needed because delete is a C++ keyword.
    QCoro::Task<> delete_(QString id, Async::CancellationToken token) override;
    QCoro::Task<> leave(QString id, Async::CancellationToken token) override;
    QCoro::Task<> removeMember(QString id, QString memberID,
                               Async::CancellationToken token) override;
    QCoro::Task<SharedBudgetDetail> transferOwnership(QString id, QString memberID,
                                                      Async::CancellationToken token) override;
    QCoro::Task<SharedBudgetInvite> createInvite(QString id,
                                                 Async::CancellationToken token) override;
    QCoro::Task<SharedBudgetInvitePreview> previewInvite(QString code,
                                                         Async::CancellationToken token) override;
    QCoro::Task<SharedBudgetDetail> join(QString code, Async::CancellationToken token) override;
    QCoro::Task<SharedBudgetLinkResult> link(QString id, QString transactionID,
                                             Async::CancellationToken token) override;
    QCoro::Task<SharedBudgetLinkResult> unlink(QString id, QString transactionID,
                                               Async::CancellationToken token) override;
    // The filters are taken by value, so the caller may change its own copy between the dry run
    // and the real one; pass the same filters to both if the counts are to match.
    QCoro::Task<SharedBudgetBulkLinkResult> bulkLink(QString id, TransactionFilters filters,
                                                     bool dryRun,
                                                     Async::CancellationToken token) override;
    QCoro::Task<SharedBudgetTransactionPage> transactions(QString id, QString period, int limit,
                                                          int offset,
                                                          Async::CancellationToken token) override;
    QCoro::Task<FriendGroupConsentState> consent(Async::CancellationToken token) override;
    QCoro::Task<SharedBudgetList> list(Async::CancellationToken token) override;

private:
    // Not owned. A reference cannot be reseated, so a service keeps one client for life and cannot
    // be assigned to.
    APIClient &m_client;
};
