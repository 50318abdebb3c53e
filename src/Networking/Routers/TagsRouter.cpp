/*
 * Turns each tag operation into an endpoint description holding the method, the path and, where
 * needed, a query or JSON body. Nothing is sent here. IDs travel beside the path template as a
 * plain list without names, so their order has to follow the order of the placeholders.
 */
#include "Networking/Routers/TagsRouter.h"

#include <QTimeZone>

#include <utility>

using namespace Qt::StringLiterals;

TagsRouter TagsRouter::create(const QString &name)
{
    return TagsRouter({.method = "POST", .path = u"tags/"_s, .body = JsonBody().set("name", name)});
}

TagsRouter TagsRouter::addToTransaction(const QString &tagID, const QString &transactionID)
{
    return TagsRouter(
            {.method = "POST",
             .path = {u"tags/{tagID}/transactions/{transactionID}/"_s, {tagID, transactionID}}});
}

// Shares its path with addToTransaction; only the method tells the two apart.
TagsRouter TagsRouter::removeFromTransaction(const QString &tagID, const QString &transactionID)
{
    return TagsRouter(
            {.method = "DELETE",
             .path = {u"tags/{tagID}/transactions/{transactionID}/"_s, {tagID, transactionID}}});
}

TagsRouter TagsRouter::bulkApply(const QString &tagID, const TransactionFilters &filters,
                                 bool dryRun)
{
    // A dry run uses the same method and path as the real one, so the flag inside the body is all
    // that separates counting from tagging.
    return TagsRouter({.method = "POST",
                       .path = {u"tags/{tagID}/apply/"_s, {tagID}},
                       .body = filters.parameters(dryRun)});
}

TagsRouter TagsRouter::summary(const std::optional<QDateTime> &fromDate,
                               const std::optional<QDateTime> &toDate)
{
    // Read once, so both bounds are cut into days in the same zone. An instant at 23:30 UTC on 1
    // March counts as 2 March where the zone is UTC+1.
    const auto zone = QTimeZone::systemTimeZone();
    QList<QueryItem> query;
    if (fromDate)
        query.append({u"from_date"_s, formatQueryDay(*fromDate, zone)});
    if (toDate)
        query.append({u"to_date"_s, formatQueryDay(*toDate, zone)});
    return TagsRouter({.method = "GET", .path = u"tags/summary/"_s, .query = std::move(query)});
}

TagsRouter TagsRouter::opened(const QString &tagID, TagSurface surface)
{
    return TagsRouter({.method = "POST",
                       .path = {u"tags/{tagID}/opened/"_s, {tagID}},
                       .body = JsonBody().set("source", surface.rawValue())});
}

TagsRouter TagsRouter::list()
{
    return TagsRouter({.method = "GET", .path = u"tags/"_s});
}
