/*
 * Sends both requests through the client on FeedbackRouter's routes. The link's task is handed
 * back as it is, while availability passes through a coroutine that turns a nullable answer into a
 * plain bool.
 */
#include "Services/IdeaBoardService.h"

#include "Models/IdeaBoardAvailability.h"
#include "Networking/APIClient.h"
#include "Networking/Routers/FeedbackRouter.h"

#include <optional>

namespace {

// A free function, not a member, so the suspended coroutine refers to the client and not to the
// service, which may go before the answer arrives.
QCoro::Task<bool> askAvailability(APIClient &client, Async::CancellationToken token)
{
    auto asking = client.request<FeedbackRouter, std::optional<IdeaBoardAvailability>>(
            FeedbackRouter::ideaBoardAvailability(), std::move(token));
    const std::optional<IdeaBoardAvailability> availability = co_await asking;
    co_return availability && availability->available;
}

} // namespace

IdeaBoardService::IdeaBoardService(APIClient &client)
    : m_client(client)
{ }

IdeaBoardService::IdeaBoardService()
    : IdeaBoardService(*APIClient::shared())
{ }

QCoro::Task<bool> IdeaBoardService::fetchAvailability(Async::CancellationToken token)
{
    return askAvailability(m_client, std::move(token));
}

QCoro::Task<IdeaBoardLink> IdeaBoardService::fetchLink(Async::CancellationToken token)
{
    return m_client.request<FeedbackRouter, IdeaBoardLink>(FeedbackRouter::ideaBoardLink(),
                                                           std::move(token));
}
