// Pages of the fake service's demo transactions, as the banking list answers them, up to the
// 1,000 of a long list: the typed decode against a plain parse of the same bytes, so the cost of
// the models and their coding paths shows on its own. The smaller pages show the body size from
// which a decode takes longer than a round trip to a worker thread (WorkerPoolBench.cpp).

#include "DemoUser.h"
#include "Models/PaginatedResponse.h"
#include "Models/Transaction.h"
#include "Platform/Decoder.h"

#include <QByteArray>

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

namespace {

QByteArray transactionPage(const benchmark::State &state)
{
    return QByteArray::fromStdString(Fake::DemoUser::transactionPage(int(state.range(0))));
}

void reportPage(benchmark::State &state, const QByteArray &body)
{
    state.SetBytesProcessed(state.iterations() * body.size());
    state.SetItemsProcessed(state.iterations() * state.range(0));
    state.counters["body_bytes"] = double(body.size());
}

void parseRawTransactionPage(benchmark::State &state)
{
    const QByteArray body = transactionPage(state);
    for (auto _ : state) {
        nlohmann::json json = nlohmann::json::parse(body.cbegin(), body.cend());
        benchmark::DoNotOptimize(json);
    }
    reportPage(state, body);
}

void decodeTransactionPage(benchmark::State &state)
{
    const QByteArray body = transactionPage(state);
    for (auto _ : state) {
        auto page = Decoder::parse(body).value<PaginatedResponse<Transaction>>();
        benchmark::DoNotOptimize(page);
    }
    reportPage(state, body);
}

} // namespace

BENCHMARK(parseRawTransactionPage)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(decodeTransactionPage)
        ->Arg(1)
        ->Arg(4)
        ->Arg(16)
        ->Arg(64)
        ->Arg(256)
        ->Arg(1000)
        ->Unit(benchmark::kMicrosecond);
