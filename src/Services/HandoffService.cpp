/*
 * Builds the redeem request from the code and hands back the client's own task, so nothing here
 * runs after the answer.
 */
#include "Services/HandoffService.h"

#include "Networking/Routers/HandoffRouter.h"

HandoffService::HandoffService(APIClient &client)
    : m_client(client)
{ }

HandoffService::HandoffService()
    : HandoffService(*APIClient::shared())
{ }

QCoro::Task<StatusAndBody> HandoffService::redeem(QString code, Async::CancellationToken token)
{
    return m_client.requestStatus(HandoffRouter::redeem(code), true, std::move(token));
}
