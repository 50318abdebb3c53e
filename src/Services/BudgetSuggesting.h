// Suggested budgets, creating a budget from one, and the game profile the suggestion screens show
// beside them.
#pragma once

#include "Models/BudgetSuggestion.h"
#include "Models/CategoryBudget.h"
#include "Models/GamificationProfile.h"
#include "Networking/Requests/BudgetAlertChanges.h"
#include "Platform/CancellationToken.h"

#include <QCoroTask>
#include <QList>
#include <QString>

class BudgetSuggesting
{
public:
    virtual ~BudgetSuggesting() = default;

    // Only suggestions that carry an amount for every period: weekly, fortnightly and monthly.
    virtual QCoro::Task<QList<BudgetSuggestion>>
    fetchBudgetSuggestions(Async::CancellationToken token) = 0;
    // The texts go out as given: a category key, a decimal amount, a period key.
    virtual QCoro::Task<CategoryBudget> createBudget(QString category, QString amount,
                                                     QString periodType, BudgetAlertChanges alerts,
                                                     Async::CancellationToken token)
            = 0;
    virtual QCoro::Task<GamificationProfile> fetchProfile(Async::CancellationToken token) = 0;
};
