/*
 * Checks when preparing and filtering a list of transactions finishes at once and when it has to
 * wait for the event loop, and that a cancelled pass gives no result. Up to inlineLimit entries
 * the returned task is ready straight away; beyond that runTask has to drive it to its end. Both
 * steps take a cancellation token, and a cancelled one turns the outcome into Async::Cancelled.
 */
#include "Models/TransactionFilterPass.h"

#include "TestSupport/QtPrinters.h"
#include "TestSupport/RunTask.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using TestSupport::runTask;

namespace {

// Every third transaction is money in.
QList<Transaction> transactions(qsizetype count)
{
    QList<Transaction> list;
    for (qsizetype index = 0; index < count; ++index) {
        // The remainder is 0 at positions 0, 3, 6 and so on, so a list of 7 holds three credits.
        // The first test builds its expected positions with the same step of three.
        list.append({.id = u"tx-%1"_s.arg(index),
                     .transactionDate = u"2026-03-10T23:30:00Z"_s,
                     .amount = u"12.50"_s,
                     .transactionType = index % 3 == 0 ? u"credit"_s : u"debit"_s});
    }
    return list;
}

TransactionFilters moneyIn()
{
    TransactionFilters filters;
    filters.direction = TransactionDirection::moneyIn;
    return filters;
}

TEST(TransactionFilterPass, ASmallListIsPreparedAndFilteredAtOnceALargeOneThroughTheEventLoop)
{
    // The limit itself still counts as small, so the sizes sit on both sides of that edge. The
    // cast gives the list a single element type.
    for (const qsizetype count : {qsizetype(7), TransactionFilterPass::inlineLimit,
                                  TransactionFilterPass::inlineLimit + 1}) {
        SCOPED_TRACE(count);
        const bool atOnce = count <= TransactionFilterPass::inlineLimit;
        auto preparing = TransactionFilterPass::prepare(transactions(count), {});
        // Asked before runTask, which would finish the task and hide the difference.
        EXPECT_EQ(preparing.isReady(), atOnce);
        const FilterableTransactions prepared = runTask(std::move(preparing));
        EXPECT_EQ(prepared.size(), count);

        auto filtering = TransactionFilterPass::run(moneyIn(), prepared, QTimeZone::utc(), {});
        EXPECT_EQ(filtering.isReady(), atOnce);
        QList<qsizetype> everyThird;
        for (qsizetype position = 0; position < count; position += 3)
            everyThird.append(position);
        // The result holds positions in the list, not transactions.
        EXPECT_EQ(runTask(std::move(filtering)), everyThird);
    }
}

TEST(TransactionFilterPass, ACancelledPassEndsWithoutItsResult)
{
    Async::CancellationScope scope;
    const FilterableTransactions large(transactions(TransactionFilterPass::inlineLimit + 1));
    // Both tasks are started with the token that is current now, before the scope is renewed.
    auto preparing = TransactionFilterPass::prepare(large.transactions(), scope.token());
    auto filtering = TransactionFilterPass::run(moneyIn(), large, QTimeZone::utc(), scope.token());
    // The list or the filters changed while the work ran.
    scope.renew();
    EXPECT_THROW(runTask(std::move(preparing)), Async::Cancelled);
    EXPECT_THROW(runTask(std::move(filtering)), Async::Cancelled);

    // A token taken from a scope that is already cancelled is itself cancelled, so even a list of
    // 7, which needs no event loop, ends in the exception. It comes out when the task is run, not
    // from the call to run.
    scope.cancel();
    auto small = TransactionFilterPass::run(moneyIn(), FilterableTransactions(transactions(7)),
                                            QTimeZone::utc(), scope.token());
    EXPECT_THROW(runTask(std::move(small)), Async::Cancelled);
}

} // namespace
