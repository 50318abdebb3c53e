// What the transaction screens derive from a history as it was decoded (each date and amount read
// once, at the decode): the months it falls in, one month's transactions, and that month's summary
// with its category groups, its day groups and its daily series. The history is the fake service's
// of the count asked for, at the density it serves a long history with (900 to 1,100 a month).
//
// "monthOfHistory" is the figure that counts: all five in a row for the newest month, as a screen
// that shows one month of a history does. "monthIndex" and "monthSwitch" are the list model's
// way of the same: the history indexed by month once per load, then each chosen month on its own.
// The builders alone over the whole list ("summary", "dayGroups", "dailySeries") show the most a
// rebuild could be handed, a single month of that many transactions; their cost is mostly reading
// every transaction's date and amount, once, since a group keeps positions in the list rather
// than copies of its transactions.

#include "DemoUser.h"
#include "Models/PaginatedResponse.h"
#include "Models/Transaction.h"
#include "Platform/Decoder.h"
#include "ViewModels/Transactions/TransactionDayGroup.h"
#include "ViewModels/Transactions/TransactionSummaryBuilders.h"

#include <QTimeZone>

#include <benchmark/benchmark.h>

namespace {

QList<Transaction> demoHistory(qsizetype count)
{
    return Decoder::parse(QByteArray::fromStdString(
                                  Fake::DemoUser::transactionPage(int(count), std::size_t(count))))
            .value<PaginatedResponse<Transaction>>()
            .results;
}

const QList<Transaction> &history(benchmark::State &state)
{
    // The fake draws about as many as asked for.
    static QList<Transaction> cached;
    static qsizetype cachedFor = -1;
    if (cachedFor != state.range(0)) {
        cached = demoHistory(state.range(0));
        cachedFor = state.range(0);
    }
    return cached;
}

void report(benchmark::State &state)
{
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void months(benchmark::State &state)
{
    const QList<Transaction> &list = history(state);
    for (auto _ : state)
        benchmark::DoNotOptimize(transactionMonths(list));
    report(state);
}

void monthFilter(benchmark::State &state)
{
    const QList<Transaction> &list = history(state);
    const QDateTime newest = newestTransactionMonth(list).value();
    const QTimeZone zone = QTimeZone::systemTimeZone();
    for (auto _ : state)
        benchmark::DoNotOptimize(transactionsInMonth(list, newest, zone));
    report(state);
}

void summary(benchmark::State &state)
{
    const QList<Transaction> &list = history(state);
    for (auto _ : state)
        benchmark::DoNotOptimize(summarizeMonth(list));
    report(state);
}

void dayGroups(benchmark::State &state)
{
    const QList<Transaction> &list = history(state);
    const QTimeZone zone = QTimeZone::systemTimeZone();
    for (auto _ : state)
        benchmark::DoNotOptimize(groupTransactionsByDay(list, zone));
    report(state);
}

void dailySeries(benchmark::State &state)
{
    const QList<Transaction> &list = history(state);
    const QTimeZone zone = QTimeZone::systemTimeZone();
    for (auto _ : state)
        benchmark::DoNotOptimize(buildDailySpends(list, zone));
    report(state);
}

void monthOfHistory(benchmark::State &state)
{
    const QList<Transaction> &list = history(state);
    const QDateTime newest = newestTransactionMonth(list).value();
    qsizetype monthSize = 0;
    for (auto _ : state) {
        const QTimeZone zone = QTimeZone::systemTimeZone();
        benchmark::DoNotOptimize(transactionMonths(list));
        const QList<Transaction> month = transactionsInMonth(list, newest, zone);
        benchmark::DoNotOptimize(summarizeMonth(month));
        benchmark::DoNotOptimize(groupTransactionsByDay(month, zone));
        benchmark::DoNotOptimize(buildDailySpends(month, zone));
        monthSize = month.size();
    }
    report(state);
    state.counters["month_transactions"] = double(monthSize);
}

// The list model's way: the history indexed by month once per load, then one month's
// transactions gathered and built.
void monthSwitch(benchmark::State &state)
{
    const QList<Transaction> &list = history(state);
    const QTimeZone zone = QTimeZone::systemTimeZone();
    const auto byMonth = transactionPositionsByMonth(list, zone);
    const QDate month = newestTransactionMonth(list)->toTimeZone(zone).date();
    for (auto _ : state) {
        QList<Transaction> inMonth;
        for (const qsizetype position : byMonth.value(month))
            inMonth.append(list.at(position));
        benchmark::DoNotOptimize(summarizeMonth(inMonth));
        benchmark::DoNotOptimize(groupTransactionsByDay(inMonth, zone));
        benchmark::DoNotOptimize(buildDailySpends(inMonth, zone));
    }
    state.counters["month_transactions"] = double(byMonth.value(month).size());
}

void monthIndex(benchmark::State &state)
{
    const QList<Transaction> &list = history(state);
    const QTimeZone zone = QTimeZone::systemTimeZone();
    for (auto _ : state)
        benchmark::DoNotOptimize(transactionPositionsByMonth(list, zone));
    report(state);
}

} // namespace

BENCHMARK(months)->Arg(100'000)->Unit(benchmark::kMillisecond);
BENCHMARK(monthFilter)->Arg(100'000)->Unit(benchmark::kMillisecond);
BENCHMARK(summary)->Arg(100'000)->Unit(benchmark::kMillisecond);
BENCHMARK(dayGroups)->Arg(100'000)->Unit(benchmark::kMillisecond);
BENCHMARK(dailySeries)->Arg(100'000)->Unit(benchmark::kMillisecond);
BENCHMARK(monthOfHistory)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);
BENCHMARK(monthIndex)->Arg(100'000)->Unit(benchmark::kMillisecond);
BENCHMARK(monthSwitch)->Arg(100'000)->Unit(benchmark::kMillisecond);
