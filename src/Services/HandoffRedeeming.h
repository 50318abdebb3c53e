// Redeeming a handoff code at the service, which adds the handed-over charges to the user's
// recurring expenses.
#pragma once

#include "Networking/APIClient.h"
#include "Platform/CancellationToken.h"

#include <QCoroTask>
#include <QString>

class HandoffRedeeming
{
public:
    virtual ~HandoffRedeeming() = default;

    // The status and body as the service answered, unjudged: the caller decides what each status
    // means for the code. A 401 throws APIError::unauthorized(); a request without an answer
    // throws too.
    virtual QCoro::Task<StatusAndBody> redeem(QString code, Async::CancellationToken token) = 0;
};
