// Moves a transaction to another category, or back to the bank's own.
#pragma once

#include "Models/RecategoriseResponse.h"
#include "Platform/CancellationToken.h"
#include "Shared/BudgetCategory.h"

#include <QCoroTask>
#include <QString>

#include <optional>

class Recategorising
{
public:
    virtual ~Recategorising() = default;

    // The service's refusals arrive as CodedRefusal (a 404 for a transaction that no longer
    // exists, a retryable 409 while it is busy); a missing answer or a 401 as APIError.
    virtual QCoro::Task<RecategoriseResponse>
    recategorise(QString id, std::optional<BudgetCategory> category, bool alwaysForMerchant,
                 Async::CancellationToken token)
            = 0;
};
