// The bills and subscriptions the service detected: listing them and acting on one.
#pragma once

#include "Models/PaginatedResponse.h"
#include "Models/RecurringExpense.h"
#include "Models/RecurringExpenseSummary.h"
#include "Platform/CancellationToken.h"

#include <QCoroTask>
#include <QString>

#include <optional>

class RecurringExpenseServicing
{
public:
    virtual ~RecurringExpenseServicing() = default;

    virtual QCoro::Task<PaginatedResponse<RecurringExpense>>
    fetchRecurringExpenses(Async::CancellationToken token) = 0;
    virtual QCoro::Task<RecurringExpenseSummary>
    fetchRecurringSummary(Async::CancellationToken token) = 0;
    virtual QCoro::Task<> confirmRecurringExpense(QString id, Async::CancellationToken token) = 0;
    virtual QCoro::Task<> deleteRecurringExpense(QString id, Async::CancellationToken token) = 0;
    // Without days the reminder is turned off.
    virtual QCoro::Task<> updateReminder(QString id, std::optional<int> daysBefore,
                                         Async::CancellationToken token)
            = 0;
};
