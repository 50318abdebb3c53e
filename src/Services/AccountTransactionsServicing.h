// One bank account's most recent transactions, as the account's own screen lists them.
#pragma once

#include "Models/PaginatedResponse.h"
#include "Models/Transaction.h"
#include "Platform/CancellationToken.h"

#include <QCoroTask>
#include <QString>

class AccountTransactionsServicing
{
public:
    virtual ~AccountTransactionsServicing() = default;

    // One page of at most 50, newest first; no further page is asked for.
    virtual QCoro::Task<PaginatedResponse<Transaction>>
    fetchAccountTransactions(QString accountId, Async::CancellationToken token) = 0;
};
