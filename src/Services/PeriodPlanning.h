// What the pay-period planner loads: the overview of one period and the user's budgets.
#pragma once

#include "Models/CategoryBudget.h"
#include "Models/PeriodOverview.h"
#include "Platform/CancellationToken.h"

#include <QCoroTask>
#include <QList>
#include <QString>

#include <optional>

class PeriodPlanning
{
public:
    virtual ~PeriodPlanning() = default;

    // The service picks the current period, and the user's period length, for what is not given;
    // a start is a "yyyy-MM-dd" day, a type a period key.
    virtual QCoro::Task<PeriodOverview> fetchPeriodOverview(std::optional<QString> periodStart,
                                                            std::optional<QString> type,
                                                            Async::CancellationToken token)
            = 0;
    virtual QCoro::Task<QList<CategoryBudget>> fetchBudgets(Async::CancellationToken token) = 0;
};
