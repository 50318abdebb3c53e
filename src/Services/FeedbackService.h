// The feedback request over the API client. It keeps nothing between calls. The service refuses
// no message for its length: the form allows sending only what it accepts.
#pragma once

#include "Services/FeedbackSending.h"

class APIClient;

class FeedbackService final : public FeedbackSending
{
public:
    // The client must outlive the service.
    explicit FeedbackService(APIClient &client);
    // Over the shared client.
    FeedbackService();

    // Any 2xx succeeds, its body ignored; every failure is the client's APIError.
    QCoro::Task<> sendFeedback(QString message, FeedbackSource source,
                               Async::CancellationToken token) override;

private:
    APIClient &m_client;
};
