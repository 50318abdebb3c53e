// One pass of the transaction screen's filters over the transactions it holds, at 10,000 and
// 100,000 transactions, as TransactionFilterPass runs it on a worker: a search alone, and every
// filter at once with bounds that most transactions pass, so that each test of the rule runs for
// nearly every transaction. Beside them, what preparing a list for the passes costs once, when it
// arrives.

#include "Models/FilterableTransactions.h"
#include "Models/PreparedTransactionFilter.h"
#include "Models/Transaction.h"

#include <QTimeZone>

#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;

namespace {

const QString merchants[] {
        u"Blue Coffee Co"_s,      u"Woolworths Metro"_s, u"Café Névé"_s,
        u"Shell Coles Express"_s, u"NETFLIX.COM"_s,      u"Uber *Trip"_s,
        u"Bäckerei Müller"_s,     u"Harbour Pharmacy"_s, u"Sushi Hiro Pty Ltd"_s,
        u"Officeworks"_s,
};

QList<Transaction> transactions(qsizetype count)
{
    QList<Transaction> list;
    list.reserve(count);
    // Newest first, about a dozen a day, across a change to summer time in Sydney.
    const QDateTime newest(QDate(2025, 10, 20), QTime(18, 0), QTimeZone::utc());
    for (qsizetype index = 0; index < count; ++index) {
        const QDateTime moment = newest.addSecs(-index * 7'200);
        list.append({.id = u"tx-%1"_s.arg(index),
                     .transactionDate = moment.toString(Qt::ISODate),
                     .amount
                     = u"%1.%2"_s.arg(index % 180).arg(int(index % 100), 2, 10, QLatin1Char('0')),
                     .transactionType = index % 9 == 0 ? u"credit"_s : u"debit"_s,
                     .description = u"CARD PURCHASE %1 SYDNEY AU"_s.arg(index % 9'973),
                     .merchantName = merchants[index % std::size(merchants)],
                     .category = u"Dining"_s,
                     .isIncome = false,
                     .tags = QList<TransactionTagRef> {{u"tag-1"_s, u"Trips"_s}}});
    }
    return list;
}

void prepareList(benchmark::State &state)
{
    const QList<Transaction> list = transactions(state.range(0));
    for (auto _ : state) {
        const FilterableTransactions prepared(list);
        benchmark::DoNotOptimize(prepared);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void filterPass(benchmark::State &state, const TransactionFilters &filters)
{
    const FilterableTransactions list(transactions(state.range(0)));
    const QTimeZone sydney(QByteArrayLiteral("Australia/Sydney"));
    for (auto _ : state) {
        // What a pass on a worker does: prepare the filters, then test every transaction.
        const QList<qsizetype> passing
                = PreparedTransactionFilter(filters, sydney).passingPositions(list);
        benchmark::DoNotOptimize(passing);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void filterBySearch(benchmark::State &state)
{
    TransactionFilters filters;
    filters.search = u" COFFEE "_s;
    filterPass(state, filters);
}

void filterByEverything(benchmark::State &state)
{
    TransactionFilters filters;
    filters.search = u" c"_s;
    filters.direction = TransactionDirection::moneyOut;
    filters.category = BudgetCategory::dining;
    filters.tag = TransactionTagRef {u"tag-1"_s, u"Trips"_s};
    filters.fromDate = QDateTime(QDate(2000, 1, 1), QTime(12, 0), QTimeZone::utc());
    filters.toDate = QDateTime(QDate(2030, 1, 1), QTime(12, 0), QTimeZone::utc());
    filters.minAmount = u"0.50"_s;
    filters.maxAmount = u"150"_s;
    filterPass(state, filters);
}

} // namespace

BENCHMARK(prepareList)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);
BENCHMARK(filterBySearch)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);
BENCHMARK(filterByEverything)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);
