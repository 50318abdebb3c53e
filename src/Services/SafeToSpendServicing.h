// The safe-to-spend breakdown and what the user may change about how it is worked out.
#pragma once

#include "Models/SafeToSpendResponse.h"
#include "Platform/CancellationToken.h"

#include <QCoroTask>
#include <QString>

#include <optional>

class SafeToSpendServicing
{
public:
    virtual ~SafeToSpendServicing() = default;

    virtual QCoro::Task<SafeToSpendResponse> fetchSafeToSpend(Async::CancellationToken token) = 0;
    // Sends only what is given; the answer is the breakdown worked out with the new settings.
    virtual QCoro::Task<SafeToSpendResponse> updateSettings(std::optional<QString> bufferAmount,
                                                            std::optional<bool> includeBudgets,
                                                            Async::CancellationToken token)
            = 0;
    virtual QCoro::Task<> setAccountIncluded(QString id, bool includeInSafeToSpend,
                                             Async::CancellationToken token)
            = 0;
    virtual QCoro::Task<> setBillCommitted(QString id, bool countAsCommitted,
                                           Async::CancellationToken token)
            = 0;
};
