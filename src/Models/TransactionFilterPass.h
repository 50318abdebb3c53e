// Passes of the filters over the transactions a screen holds, for the transaction list: a large
// list is prepared, and filtered, on a worker thread while the main thread goes on drawing. The
// list model gets back on the main thread the prepared list once, then from each pass the
// positions of the transactions that pass in the list it holds, so that nothing of the
// transactions is copied.
#pragma once

#include "Models/FilterableTransactions.h"
#include "Networking/Requests/TransactionFilters.h"
#include "Platform/CancellationToken.h"

#include <QCoroTask>
#include <QList>
#include <QTimeZone>

namespace TransactionFilterPass {

// Lists up to this size are prepared and filtered on the main thread, where they are: handing one
// to a worker and back takes about 60 µs (bench/WorkerPoolBench.cpp), what an optimised build
// spends preparing a few hundred transactions or filtering about a thousand
// (bench/TransactionFilterBench.cpp), and a thousand hold the main thread for well under a
// millisecond.
inline constexpr qsizetype inlineLimit = 1'000;

// What every later pass over a list that just arrived reads (FilterableTransactions), derived
// once. Resumes on the main thread; a cancelled token ends the wait at once with Async::Cancelled
// and the late result is dropped.
QCoro::Task<FilterableTransactions> prepare(QList<Transaction> transactions,
                                            Async::CancellationToken token);

// The positions in `transactions` of those that pass the filters
// (PreparedTransactionFilter::matches), in order, with days begun in `timeZone`. Resumes on the
// main thread. A cancelled token ends the wait at once with Async::Cancelled and the late result
// is dropped: a screen renews its token whenever the filters or the list change, so that only the
// newest pass reaches its model.
QCoro::Task<QList<qsizetype>> run(const TransactionFilters &filters,
                                  FilterableTransactions transactions, QTimeZone timeZone,
                                  Async::CancellationToken token);

} // namespace TransactionFilterPass
