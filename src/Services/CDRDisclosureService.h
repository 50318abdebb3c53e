// The e-mail disclosure requests over the API client. It keeps nothing between calls: callers make
// one where they need it.
#pragma once

#include "Services/CDRDisclosureServicing.h"

class APIClient;

class CDRDisclosureService final : public CDRDisclosureServicing
{
public:
    // The client must outlive the service.
    explicit CDRDisclosureService(APIClient &client);
    // Over the shared client.
    CDRDisclosureService();

    // Both throw the client's APIError, an answer that does not decode included.
    QCoro::Task<CDRDisclosureState> fetchState(Async::CancellationToken token) override;
    QCoro::Task<bool> setGranted(bool granted, Async::CancellationToken token) override;

private:
    APIClient &m_client;
};
