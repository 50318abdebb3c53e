// A page of 1,000 of the fake service's demo transactions, as the banking list answers it: the
// typed decode against a plain parse of the same bytes, so the cost of the models and their coding
// paths shows on its own.

#include "DemoUser.h"
#include "Models/PaginatedResponse.h"
#include "Models/Transaction.h"
#include "Platform/Decoder.h"

#include <QByteArray>

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

namespace {

constexpr int pageSize = 1000;

QByteArray transactionPage()
{
    return QByteArray::fromStdString(Fake::DemoUser::transactionPage(pageSize));
}

void reportPage(benchmark::State &state, const QByteArray &body)
{
    state.SetBytesProcessed(state.iterations() * body.size());
    state.SetItemsProcessed(state.iterations() * pageSize);
    state.counters["body_bytes"] = double(body.size());
}

void parseRawTransactionPage(benchmark::State &state)
{
    const QByteArray body = transactionPage();
    for (auto _ : state) {
        nlohmann::json json = nlohmann::json::parse(body.cbegin(), body.cend());
        benchmark::DoNotOptimize(json);
    }
    reportPage(state, body);
}

void decodeTransactionPage(benchmark::State &state)
{
    const QByteArray body = transactionPage();
    for (auto _ : state) {
        auto page = Decoder::parse(body).value<PaginatedResponse<Transaction>>();
        benchmark::DoNotOptimize(page);
    }
    reportPage(state, body);
}

} // namespace

BENCHMARK(parseRawTransactionPage)->Unit(benchmark::kMicrosecond);
BENCHMARK(decodeTransactionPage)->Unit(benchmark::kMicrosecond);
