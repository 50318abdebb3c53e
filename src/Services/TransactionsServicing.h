// The transaction list: its pages, and the export of what its filters select.
#pragma once

#include "Models/PaginatedResponse.h"
#include "Models/Transaction.h"
#include "Networking/Requests/TransactionFilters.h"
#include "Platform/CancellationToken.h"

#include <QCoroTask>
#include <QUrl>

class TransactionsServicing
{
public:
    virtual ~TransactionsServicing() = default;

    // `intake`, when given, takes the page's transactions in where the page was decoded (see
    // PageIntake); the page then comes back as the intake left it.
    virtual QCoro::Task<PaginatedResponse<Transaction>>
    fetchTransactions(int limit, int offset, PageIntake<Transaction> intake,
                      Async::CancellationToken token)
            = 0;
    // Writes the service's CSV of the filtered transactions into the private export folder and
    // gives the file's URL; nothing is written when any step fails.
    virtual QCoro::Task<QUrl> exportTransactions(TransactionFilters filters,
                                                 Async::CancellationToken token)
            = 0;
};
