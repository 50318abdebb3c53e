// What the tag screens ask of the service: the user's tags, tagging one transaction or every
// transaction some filters match, the totals per tag, and where a tag was opened. Every call but
// reportOpened fails with an APIError when no answer came or the session is over, with a
// CodedRefusal carrying the service's code for any other status outside 200 to 299, and with the
// DecodingError of a 2xx answer that does not read.
#pragma once

#include "Models/BulkTagResult.h"
#include "Models/Tag.h"
#include "Models/TagSummary.h"
#include "Models/TransactionTagsResponse.h"
#include "Networking/Requests/TagSurface.h"
#include "Networking/Requests/TransactionFilters.h"
#include "Platform/CancellationToken.h"

#include <QCoroTask>
#include <QDate>
#include <QList>
#include <QString>

#include <optional>

// Arguments are taken by value, so an implementation may suspend before it reads them.
class TagServicing
{
public:
    virtual ~TagServicing() = default;

    virtual QCoro::Task<Tag> create(QString name, Async::CancellationToken token) = 0;
    virtual QCoro::Task<TransactionTagsResponse> add(QString tagID, QString transactionID,
                                                     Async::CancellationToken token)
            = 0;
    virtual QCoro::Task<TransactionTagsResponse> remove(QString tagID, QString transactionID,
                                                        Async::CancellationToken token)
            = 0;
    // Tags every transaction the filters match; a dry run only counts them. The screens send a
    // dry run first, to show what would change, and the real run once the user confirms.
    virtual QCoro::Task<BulkTagResult> bulkApply(QString tagID, TransactionFilters filters,
                                                 bool dryRun, Async::CancellationToken token)
            = 0;
    // The totals from the first day to the last, both included; an open end is not sent.
    virtual QCoro::Task<TagSummary> summary(std::optional<QDate> fromDate,
                                            std::optional<QDate> toDate,
                                            Async::CancellationToken token)
            = 0;
    // Tells the service the user opened the tag. Never fails: a report that does not arrive, or
    // is refused, is dropped.
    virtual QCoro::Task<> reportOpened(QString tagID, TagSurface surface,
                                       Async::CancellationToken token)
            = 0;
    virtual QCoro::Task<QList<Tag>> list(Async::CancellationToken token) = 0;
};
