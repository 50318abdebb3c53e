// Changing a budget's alert settings.
#pragma once

#include "Models/CategoryBudget.h"
#include "Networking/Requests/BudgetAlertChanges.h"
#include "Platform/CancellationToken.h"

#include <QCoroTask>
#include <QString>

class BudgetAlertUpdating
{
public:
    virtual ~BudgetAlertUpdating() = default;

    // Sends only what `alerts` changes. A budget deleted meanwhile fails with APIError notFound.
    virtual QCoro::Task<CategoryBudget> updateBudgetAlerts(QString id, BudgetAlertChanges alerts,
                                                           Async::CancellationToken token)
            = 0;
};
