// One savings goal's transactions, page by page.
#pragma once

#include "Models/GoalTransaction.h"
#include "Models/PaginatedResponse.h"
#include "Networking/Requests/GoalTransactionDirection.h"
#include "Platform/CancellationToken.h"

#include <QCoroTask>
#include <QString>

class GoalTransactionsServicing
{
public:
    virtual ~GoalTransactionsServicing() = default;

    // The texts and the token are taken by value because the call is a coroutine: a reference to a
    // caller's temporary could dangle once the task is suspended.
    virtual QCoro::Task<PaginatedResponse<GoalTransaction>>
    fetchGoalTransactions(QString id, GoalTransactionDirection direction, int limit, int offset,
                          Async::CancellationToken token)
            = 0;
};
