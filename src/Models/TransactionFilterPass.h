// One pass of the filters over the transactions a screen holds, for the transaction list: a large
// list is filtered on a worker thread while the main thread goes on drawing, and the list model
// gets the transactions that pass back on the main thread.
#pragma once

#include "Models/Transaction.h"
#include "Networking/Requests/TransactionFilters.h"
#include "Platform/CancellationToken.h"

#include <QCoroTask>
#include <QList>
#include <QTimeZone>

namespace TransactionFilterPass {

// Lists up to this size are filtered on the main thread, where they are: handing one to a worker
// and back takes about 60 µs (bench/WorkerPoolBench.cpp), in which an optimised build tests some
// 500 transactions (bench/TransactionFilterBench.cpp). Twice that keeps every hop worth making,
// and what stays behind holds the main thread for well under a millisecond.
inline constexpr qsizetype inlineLimit = 1'000;

// The transactions that pass the filters (PreparedTransactionFilter::matches), in their order,
// with days begun in `timeZone`. Resumes on the main thread. A cancelled token ends the wait at
// once with Async::Cancelled and the late result is dropped: a screen renews its token whenever
// the filters or the list change, so that only the newest pass reaches its model.
QCoro::Task<QList<Transaction>> run(TransactionFilters filters, QList<Transaction> transactions,
                                    QTimeZone timeZone, Async::CancellationToken token = {});

} // namespace TransactionFilterPass
