// Handoff redemption over the API client, as the signed-in user.
#pragma once

#include "Services/HandoffRedeeming.h"

class APIClient;

class HandoffService final : public HandoffRedeeming
{
public:
    explicit HandoffService(APIClient &client);
    // Over the shared client.
    HandoffService();

    QCoro::Task<StatusAndBody> redeem(QString code, Async::CancellationToken token) override;

private:
    APIClient &m_client;
};
