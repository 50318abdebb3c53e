#include "Services/CDRDisclosureService.h"

#include "Models/CDRDisclosureElectionResult.h"
#include "Networking/APIClient.h"
#include "Networking/Routers/NotificationRouter.h"

// Nothing of the service is touched once a request is under way, so a caller may let the service
// go before the answer arrives.

CDRDisclosureService::CDRDisclosureService(APIClient &client)
    : m_client(client)
{ }

CDRDisclosureService::CDRDisclosureService()
    : CDRDisclosureService(*APIClient::shared())
{ }

QCoro::Task<CDRDisclosureState> CDRDisclosureService::fetchState(Async::CancellationToken token)
{
    return m_client.request<NotificationRouter, CDRDisclosureState>(
            NotificationRouter::cdrEmailDisclosure(), std::move(token));
}

QCoro::Task<bool> CDRDisclosureService::setGranted(bool granted, Async::CancellationToken token)
{
    auto recording = m_client.request<NotificationRouter, CDRDisclosureElectionResult>(
            NotificationRouter::setCDREmailDisclosure(granted), std::move(token));
    const CDRDisclosureElectionResult result = co_await recording;
    co_return result.granted;
}
