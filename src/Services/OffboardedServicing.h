// What the disconnection notice needs of the service: the notice itself, and the connections that
// tell whether one is worth asking for.
#pragma once

#include "Models/BankConnection.h"
#include "Models/OffboardedResponse.h"
#include "Models/PaginatedResponse.h"
#include "Platform/CancellationToken.h"

#include <QCoroTask>

class OffboardedServicing
{
public:
    virtual ~OffboardedServicing() = default;

    virtual QCoro::Task<OffboardedResponse> fetchOffboarded(Async::CancellationToken token) = 0;
    virtual QCoro::Task<PaginatedResponse<BankConnection>>
    fetchConnections(Async::CancellationToken token) = 0;
};
