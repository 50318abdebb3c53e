// When the user is next paid, as the daily insights know it.
#pragma once

#include "Platform/CancellationToken.h"

#include <QCoroTask>
#include <QDateTime>

#include <optional>

class PaydayProviding
{
public:
    virtual ~PaydayProviding() = default;

    // The start of the pay day in the current time zone; none when the insights carry no figures
    // or no readable day.
    virtual QCoro::Task<std::optional<QDateTime>> fetchNextPayDate(Async::CancellationToken token
                                                                   = {})
            = 0;
};
