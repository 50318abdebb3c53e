/*
 * Trims the message, submits it with its source through the API client and hands back the client's
 * own task. A message of white space alone goes out empty.
 */
#include "Services/FeedbackService.h"

#include "Networking/APIClient.h"
#include "Networking/Routers/FeedbackRouter.h"

FeedbackService::FeedbackService(APIClient &client)
    : m_client(client)
{ }

FeedbackService::FeedbackService()
    : FeedbackService(*APIClient::shared())
{ }

QCoro::Task<> FeedbackService::sendFeedback(QString message, FeedbackSource source,
                                            Async::CancellationToken token)
{
    return m_client.send(FeedbackRouter::submit(message.trimmed(), source), std::move(token));
}
