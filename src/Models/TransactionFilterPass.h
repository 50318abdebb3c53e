// One pass of the filters over the transactions a screen holds, for the transaction list: a large
// list is filtered on a worker thread while the main thread goes on drawing, and the list model
// gets back, on the main thread, the positions of the transactions that pass in the list it holds,
// so that nothing of the transactions is copied.
#pragma once

#include "Models/Transaction.h"
#include "Networking/Requests/TransactionFilters.h"
#include "Platform/CancellationToken.h"

#include <QCoroTask>
#include <QList>
#include <QTimeZone>

namespace TransactionFilterPass {

// Lists up to this size are filtered on the main thread, where they are: handing one to a worker
// and back takes about 60 µs (bench/WorkerPoolBench.cpp), what an optimised build spends on a few
// hundred transactions (bench/TransactionFilterBench.cpp), and a thousand hold the main thread
// for well under a millisecond.
inline constexpr qsizetype inlineLimit = 1'000;

// The positions in `transactions` of those that pass the filters
// (PreparedTransactionFilter::matches), in order, with days begun in `timeZone`. Resumes on the
// main thread. A cancelled token ends the wait at once with Async::Cancelled and the late result
// is dropped: a screen renews its token whenever the filters or the list change, so that only the
// newest pass reaches its model.
QCoro::Task<QList<qsizetype>> run(TransactionFilters filters, QList<Transaction> transactions,
                                  QTimeZone timeZone, Async::CancellationToken token = {});

} // namespace TransactionFilterPass
