/*
 * Turns the two what's-new calls into requests on the API client: the feed is gathered page by
 * page by offset, the mark is a single send.
 */
#include "Services/WhatsNewService.h"

#include "Networking/APIClient.h"
#include "Networking/Routers/ContentRouter.h"
#include "Services/PageGathering.h"

using namespace Qt::StringLiterals;

WhatsNewService::WhatsNewService(APIClient &client)
    : m_client(client)
{ }

WhatsNewService::WhatsNewService()
    : WhatsNewService(*APIClient::shared())
{ }

QCoro::Task<QList<WhatsNewItem>> WhatsNewService::fetchWhatsNew(bool includeSeen,
                                                                Async::CancellationToken token)
{
    // The page request captures the client and not the service, so later pages read no member of
    // it. The token is copied for each page, as one fetch may send several.
    APIClient &client = m_client;
    return gatherPages<WhatsNewItem>(
            [&client, includeSeen, token = std::move(token)](int offset) {
                return client.request<ContentRouter, PaginatedResponse<WhatsNewItem>>(
                        ContentRouter::whatsNew(includeSeen, offset), token);
            },
            u"What's new"_s);
}

QCoro::Task<> WhatsNewService::markSeen(QString id, Async::CancellationToken token)
{
    return m_client.send(ContentRouter::markWhatsNewSeen(id), std::move(token));
}
