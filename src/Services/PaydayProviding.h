// When the user is next paid, as the daily insights know it.
#pragma once

#include "Platform/CancellationToken.h"

#include <QCoroTask>
#include <QDateTime>

#include <optional>

// What one answer of the daily insights tells of the next pay day.
struct PayDayAnswer
{
    // False when the insights carry no figures: they tell nothing of the pay day, and the day
    // known before stands.
    bool tellsPayDay = false;
    // The start of the pay day in the current time zone; none when the insights' day does not
    // read, so that no day is marked.
    std::optional<QDateTime> day;

    friend bool operator==(const PayDayAnswer &, const PayDayAnswer &) = default;
};

class PaydayProviding
{
public:
    virtual ~PaydayProviding() = default;

    virtual QCoro::Task<PayDayAnswer> fetchNextPayDate(Async::CancellationToken token) = 0;
};
