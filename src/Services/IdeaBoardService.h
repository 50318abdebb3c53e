// The idea-board requests over the API client. It keeps nothing between calls; every failure is
// the client's APIError, an answer that does not decode included.
#pragma once

#include "Services/IdeaBoardProviding.h"

class APIClient;

class IdeaBoardService final : public IdeaBoardProviding
{
public:
    // The client must outlive the service.
    explicit IdeaBoardService(APIClient &client);
    // Over the shared client.
    IdeaBoardService();

    // The service's "available"; false when it answers null.
    QCoro::Task<bool> fetchAvailability(Async::CancellationToken token) override;
    // Only an https link comes back: any other fails to decode (IdeaBoardLink).
    QCoro::Task<IdeaBoardLink> fetchLink(Async::CancellationToken token) override;

private:
    APIClient &m_client;
};
