#include "Models/TransactionFilterPass.h"

#include "Models/PreparedTransactionFilter.h"
#include "Platform/WorkerPool.h"

namespace TransactionFilterPass {

namespace {

// The worker gets copies of its own; the list is shared, not copied, until either side changes
// it.
template<typename Work>
QCoro::Task<std::invoke_result_t<Work &>> runWhereItFits(qsizetype listSize, Work work,
                                                         Async::CancellationToken token)
{
    return Async::runHereOrOnWorker(listSize <= inlineLimit, std::move(work), std::move(token));
}

} // namespace

QCoro::Task<FilterableTransactions> prepare(QList<Transaction> transactions,
                                            Async::CancellationToken token)
{
    const qsizetype size = transactions.size();
    return runWhereItFits(
            size,
            [transactions = std::move(transactions)]() mutable {
                return FilterableTransactions(std::move(transactions));
            },
            std::move(token));
}

QCoro::Task<QList<qsizetype>> run(const TransactionFilters &filters,
                                  FilterableTransactions transactions, QTimeZone timeZone,
                                  Async::CancellationToken token)
{
    const qsizetype size = transactions.size();
    // Prepared here rather than on the worker: the bounds are read in the application's language,
    // which only this thread reads.
    return runWhereItFits(
            size,
            [prepared = PreparedTransactionFilter(filters, timeZone),
             transactions = std::move(transactions)]() mutable {
                return prepared.passingPositions(transactions);
            },
            std::move(token));
}

} // namespace TransactionFilterPass
