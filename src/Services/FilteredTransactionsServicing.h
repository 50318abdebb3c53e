// One page of the transactions that match a set of filters.
#pragma once

#include "Models/PaginatedResponse.h"
#include "Models/Transaction.h"
#include "Networking/Requests/TransactionFilters.h"
#include "Platform/CancellationToken.h"

#include <QCoroTask>

class FilteredTransactionsServicing
{
public:
    virtual ~FilteredTransactionsServicing() = default;

    virtual QCoro::Task<PaginatedResponse<Transaction>>
    fetchFilteredTransactions(TransactionFilters filters, bool excludeInternalTransfers, int limit,
                              int offset, Async::CancellationToken token)
            = 0;
};
