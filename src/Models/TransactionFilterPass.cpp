#include "Models/TransactionFilterPass.h"

#include "Models/PreparedTransactionFilter.h"
#include "Platform/WorkerPool.h"

namespace TransactionFilterPass {

QCoro::Task<QList<qsizetype>> run(TransactionFilters filters, QList<Transaction> transactions,
                                  QTimeZone timeZone, Async::CancellationToken token)
{
    const bool isLarge = transactions.size() > inlineLimit;
    // The worker gets copies of its own; the list is shared, not copied, until either side
    // changes it.
    auto pass = [filters = std::move(filters), transactions = std::move(transactions),
                 timeZone = std::move(timeZone)] {
        return PreparedTransactionFilter(filters, timeZone).passingPositions(transactions);
    };
    if (!isLarge) {
        token.throwIfCancelled();
        co_return pass();
    }
    auto filtering = Async::runOnWorker(std::move(pass), std::move(token));
    co_return co_await filtering;
}

} // namespace TransactionFilterPass
