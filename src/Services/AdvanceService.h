// Asks the service for the cash advance it offers the user. Keeps nothing but the client, so any
// number of them can exist at once.
#pragma once

#include "Models/AdvanceOffer.h"
#include "Platform/CancellationToken.h"

#include <QCoroTask>

class APIClient;

class AdvanceService
{
public:
    // The client must outlive the service.
    explicit AdvanceService(APIClient &client);
    // Over the shared client.
    AdvanceService();

    // Throws the client's APIError: notFound when there is no offer, decodingFailed for an offer
    // that does not decode.
    QCoro::Task<AdvanceOffer> fetchOffer(Async::CancellationToken token) const;

private:
    APIClient &m_client;
};
