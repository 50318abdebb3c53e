// The service's saving plan for a goal that is still being filled in.
#pragma once

#include "Models/GoalPlanPreview.h"
#include "Platform/CancellationToken.h"

#include <QCoroTask>
#include <QString>

#include <optional>

class GoalPlanning
{
public:
    virtual ~GoalPlanning() = default;

    // The texts go out as given (a decimal amount, a "yyyy-MM-dd" deadline); an absent account or
    // deadline is sent as null. A service without previews fails with APIError notFound.
    virtual QCoro::Task<GoalPlanPreview>
    previewGoalPlan(QString targetAmount, std::optional<QString> accountId,
                    std::optional<QString> deadline, QString goalType, bool suggestDate,
                    Async::CancellationToken token)
            = 0;
};
