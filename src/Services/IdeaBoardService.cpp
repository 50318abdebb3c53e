#include "Services/IdeaBoardService.h"

#include "Networking/APIClient.h"
#include "Networking/Routers/FeedbackRouter.h"

#include <optional>

namespace {

struct IdeaBoardAvailability
{
    bool available = false;

    static IdeaBoardAvailability decode(const Decoder &decoder)
    {
        return {decoder.decode<bool>("available")};
    }
};

QCoro::Task<bool> askAvailability(APIClient &client)
{
    auto asking = client.request<FeedbackRouter, std::optional<IdeaBoardAvailability>>(
            FeedbackRouter::ideaBoardAvailability());
    const std::optional<IdeaBoardAvailability> availability = co_await asking;
    co_return availability && availability->available;
}

} // namespace

IdeaBoardService::IdeaBoardService(APIClient &client)
    : m_client(client)
{ }

IdeaBoardService::IdeaBoardService()
    : IdeaBoardService(APIClient::shared())
{ }

QCoro::Task<bool> IdeaBoardService::fetchAvailability()
{
    return askAvailability(m_client);
}

QCoro::Task<IdeaBoardLink> IdeaBoardService::fetchLink()
{
    return m_client.request<FeedbackRouter, IdeaBoardLink>(FeedbackRouter::ideaBoardLink());
}
