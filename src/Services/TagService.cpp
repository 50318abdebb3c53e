#include "Services/TagService.h"

#include "Networking/APIClient.h"
#include "Networking/Routers/TagsRouter.h"

#include <QTimeZone>

// Each call hands back the client's coded request, which owns its route: nothing here outlives
// the call but that request.

namespace {

// The router writes each day in the system time zone, so the day starts there too.
std::optional<QDateTime> startOf(const std::optional<QDate> &day)
{
    if (!day)
        return std::nullopt;
    return day->startOfDay(QTimeZone::systemTimeZone());
}

// A report of use must never reach its caller as a failure, whatever went wrong on the way.
QCoro::Task<> droppingFailures(QCoro::Task<> reporting)
{
    try {
        co_await reporting;
    } catch (...) {
        // Nothing the user did is lost: the report only counts that a tag was opened.
    }
}

} // namespace

TagService::TagService(APIClient &client)
    : m_client(client)
{ }

TagService::TagService()
    : TagService(*APIClient::shared())
{ }

QCoro::Task<Tag> TagService::create(QString name, Async::CancellationToken token)
{
    return m_client.requestCoded<TagsRouter, Tag>(TagsRouter::create(name), std::move(token));
}

QCoro::Task<TransactionTagsResponse> TagService::add(QString tagID, QString transactionID,
                                                     Async::CancellationToken token)
{
    return m_client.requestCoded<TagsRouter, TransactionTagsResponse>(
            TagsRouter::addToTransaction(tagID, transactionID), std::move(token));
}

QCoro::Task<TransactionTagsResponse> TagService::remove(QString tagID, QString transactionID,
                                                        Async::CancellationToken token)
{
    return m_client.requestCoded<TagsRouter, TransactionTagsResponse>(
            TagsRouter::removeFromTransaction(tagID, transactionID), std::move(token));
}

QCoro::Task<BulkTagResult> TagService::bulkApply(QString tagID, TransactionFilters filters,
                                                 bool dryRun, Async::CancellationToken token)
{
    return m_client.requestCoded<TagsRouter, BulkTagResult>(
            TagsRouter::bulkApply(tagID, filters, dryRun), std::move(token));
}

QCoro::Task<TagSummary> TagService::summary(std::optional<QDate> fromDate,
                                            std::optional<QDate> toDate,
                                            Async::CancellationToken token)
{
    return m_client.requestCoded<TagsRouter, TagSummary>(
            TagsRouter::summary(startOf(fromDate), startOf(toDate)), std::move(token));
}

QCoro::Task<> TagService::reportOpened(QString tagID, TagSurface surface,
                                       Async::CancellationToken token)
{
    return droppingFailures(
            m_client.requestCoded(TagsRouter::opened(tagID, surface), std::move(token)));
}

QCoro::Task<QList<Tag>> TagService::list(Async::CancellationToken token)
{
    return m_client.requestCoded<TagsRouter, QList<Tag>>(TagsRouter::list(), std::move(token));
}
