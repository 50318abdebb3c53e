// The tag requests over the API client. It keeps nothing between calls, so it may be called from
// any task; each call resumes where it was awaited.
#pragma once

#include "Services/TagServicing.h"

class APIClient;

class TagService final : public TagServicing
{
public:
    // The client must outlive the service.
    explicit TagService(APIClient &client);
    // Over the shared client.
    TagService();

    QCoro::Task<Tag> create(QString name, Async::CancellationToken token) override;
    QCoro::Task<TransactionTagsResponse> add(QString tagID, QString transactionID,
                                             Async::CancellationToken token) override;
    QCoro::Task<TransactionTagsResponse> remove(QString tagID, QString transactionID,
                                                Async::CancellationToken token) override;
    QCoro::Task<BulkTagResult> bulkApply(QString tagID, TransactionFilters filters, bool dryRun,
                                         Async::CancellationToken token) override;
    QCoro::Task<TagSummary> summary(std::optional<QDate> fromDate, std::optional<QDate> toDate,
                                    Async::CancellationToken token) override;
    QCoro::Task<> reportOpened(QString tagID, TagSurface surface,
                               Async::CancellationToken token) override;
    QCoro::Task<QList<Tag>> list(Async::CancellationToken token) override;

private:
    APIClient &m_client;
};
