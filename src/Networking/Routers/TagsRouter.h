// The tag area: the user's tags, tagging one transaction or every transaction some filters match,
// the totals per tag, and where a tag was opened. The tag service sends every case for its status
// and body: it reads a 2xx body as the answer named below and turns any other status into a
// refusal with the service's code.
#pragma once

#include "Networking/EndpointRouter.h"
#include "Networking/Requests/TagSurface.h"
#include "Networking/Requests/TransactionFilters.h"

#include <QDateTime>
#include <QString>

#include <optional>

class TagsRouter : public EndpointRouter<RouterSession::authenticated>
{
public:
    // Answered with a Tag.
    static TagsRouter create(const QString &name);
    // Answered with a TransactionTagsResponse.
    static TagsRouter addToTransaction(const QString &tagID, const QString &transactionID);
    // Answered with a TransactionTagsResponse.
    static TagsRouter removeFromTransaction(const QString &tagID, const QString &transactionID);
    // Tags every transaction the filters match; a dry run only counts them. Answered with a
    // BulkTagResult.
    static TagsRouter bulkApply(const QString &tagID, const TransactionFilters &filters,
                                bool dryRun);
    // The totals of the days from and to, each bound only when given. The days are those of the
    // system time zone when the router is made. Answered with a TagSummary.
    static TagsRouter summary(const std::optional<QDateTime> &fromDate,
                              const std::optional<QDateTime> &toDate);
    // Nothing is read from the answer.
    static TagsRouter opened(const QString &tagID, TagSurface surface);
    // Answered with a list of Tag.
    static TagsRouter list();

private:
    using EndpointRouter::EndpointRouter;
};
