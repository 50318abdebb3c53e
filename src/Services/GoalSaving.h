// Creating and editing one savings goal on the service.
#pragma once

#include "Models/SavingsGoal.h"
#include "Networking/Requests/GoalFieldChange.h"
#include "Platform/CancellationToken.h"

#include <QCoroTask>
#include <QString>

#include <optional>

class GoalSaving
{
public:
    virtual ~GoalSaving() = default;

    // The amount goes out as given (a decimal text); an absent account or deadline is left out.
    // Answers the goal as stored.
    virtual QCoro::Task<SavingsGoal>
    createGoal(QString name, QString targetAmount, std::optional<QString> accountId,
               std::optional<QString> deadline, bool suggestDate, Async::CancellationToken token)
            = 0;
    // An unchanged field is left out of the body and a cleared one sent as null.
    virtual QCoro::Task<SavingsGoal>
    updateGoal(QString id, QString name, QString targetAmount, GoalFieldChange<QString> accountId,
               GoalFieldChange<QString> deadline, bool suggestDate, Async::CancellationToken token)
            = 0;
};
