// The what's-new requests over the API client. It keeps nothing between calls.
#pragma once

#include "Services/WhatsNewServicing.h"

class APIClient;

class WhatsNewService final : public WhatsNewServicing
{
public:
    // The client must outlive the service.
    explicit WhatsNewService(APIClient &client);
    // Over the shared client.
    WhatsNewService();

    // Gathered page by page (PageGathering.h); the first page that fails throws the client's
    // APIError and nothing gathered is given.
    QCoro::Task<QList<WhatsNewItem>> fetchWhatsNew(bool includeSeen,
                                                   Async::CancellationToken token) override;
    // Any 2xx succeeds, with a body or without.
    QCoro::Task<> markSeen(QString id, Async::CancellationToken token) override;

private:
    APIClient &m_client;
};
