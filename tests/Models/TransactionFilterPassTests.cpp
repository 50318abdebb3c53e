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

TEST(TransactionFilterPass, ASmallListIsFilteredAtOnceALargeOneComesBackThroughTheEventLoop)
{
    for (const qsizetype count : {qsizetype(7), TransactionFilterPass::inlineLimit,
                                  TransactionFilterPass::inlineLimit + 1}) {
        SCOPED_TRACE(count);
        auto filtering
                = TransactionFilterPass::run(moneyIn(), transactions(count), QTimeZone::utc());
        EXPECT_EQ(filtering.isReady(), count <= TransactionFilterPass::inlineLimit);

        QList<qsizetype> everyThird;
        for (qsizetype position = 0; position < count; position += 3)
            everyThird.append(position);
        EXPECT_EQ(runTask(std::move(filtering)), everyThird);
    }
}

TEST(TransactionFilterPass, ACancelledPassEndsWithoutItsResult)
{
    Async::CancellationScope scope;
    auto large = TransactionFilterPass::run(moneyIn(),
                                            transactions(TransactionFilterPass::inlineLimit + 1),
                                            QTimeZone::utc(), scope.token());
    // The filters changed while the pass ran.
    scope.renew();
    EXPECT_THROW(runTask(std::move(large)), Async::Cancelled);

    scope.cancel();
    auto small = TransactionFilterPass::run(moneyIn(), transactions(7), QTimeZone::utc(),
                                            scope.token());
    EXPECT_THROW(runTask(std::move(small)), Async::Cancelled);
}

} // namespace
