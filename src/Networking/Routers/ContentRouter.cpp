/*
 * Builds the feed's paged GET and the POST that marks one item as seen, which names the item in
 * its path.
 */
#include "Networking/Routers/ContentRouter.h"

using namespace Qt::StringLiterals;

namespace {

constexpr int whatsNewPageSize = 20;

} // namespace

ContentRouter ContentRouter::whatsNew(bool includeSeen, int offset)
{
    // The offset counts items, not pages: with 20 to a page, the third page starts at offset 40.
    QList<QueryItem> query {{u"limit"_s, QueryValue::integer(whatsNewPageSize)},
                            {u"offset"_s, QueryValue::integer(offset)}};
    // When seen items are not wanted the key is left out, not sent as false.
    if (includeSeen)
        query.append({u"all"_s, QueryValue::flag(true)});
    return ContentRouter({.method = "GET",
                          .path = u"content/whats-new/"_s,
                          .query = query,
                          .declaresContentType = false});
}

ContentRouter ContentRouter::markWhatsNewSeen(const QString &id)
{
    return ContentRouter({.method = "POST",
                          .path = {u"content/whats-new/{id}/seen/"_s, {id}},
                          .declaresContentType = false});
}
