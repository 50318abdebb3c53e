/*
 * Fetches the cash advance offer with a single request through a client held by reference, the
 * shared one unless the caller passes another, and adds no error handling.
 */
#include "Services/AdvanceService.h"

#include "Networking/APIClient.h"
#include "Networking/Routers/AdvanceRouter.h"

#include <utility>

AdvanceService::AdvanceService(APIClient &client)
    : m_client(client)
{ }

AdvanceService::AdvanceService()
    : AdvanceService(*APIClient::shared())
{ }

QCoro::Task<AdvanceOffer> AdvanceService::fetchOffer(Async::CancellationToken token) const
{
    return m_client.request<AdvanceRouter, AdvanceOffer>(AdvanceRouter::getOffer(),
                                                         std::move(token));
}
