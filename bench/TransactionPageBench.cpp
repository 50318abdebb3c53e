// Pages of the fake service's demo transactions, as the banking list answers them, up to the
// 1,000 of a long list, from answer bytes to the application's own models: each pass times the
// typed decode, the raw parse of the same bytes that it contains, and simdjson's DOM parse of
// them, the fastest parse there is and so the physical yardstick. Timed side by side in one loop,
// in a turning order, so that the three figures share the machine's state: medians of runs apart
// once put the decode below the parse it holds. The smaller pages show the body size from which
// a decode takes longer than a round trip to a worker thread (WorkerPoolBench.cpp).

#include "DemoUser.h"
#include "Models/PaginatedResponse.h"
#include "Models/Transaction.h"
#include "Platform/Decoder.h"

#include <QByteArray>

#include <benchmark/benchmark.h>
#include <simdjson.h>

#include <array>
#include <chrono>
#include <functional>

namespace {

// Times `work` once, in microseconds.
double microsecondsOf(const std::function<void()> &work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start)
            .count();
}

// The time reported is the typed decode's; the counters give all three per page.
void decodeTransactionPage(benchmark::State &state)
{
    const QByteArray body
            = QByteArray::fromStdString(Fake::DemoUser::transactionPage(int(state.range(0))));
    const simdjson::padded_string padded(body.constData(), std::size_t(body.size()));
    simdjson::dom::parser yardstick;
    const std::array<std::function<void()>, 3> passes = {
            [&] {
                auto page = Decoder::parse(body).value<PaginatedResponse<Transaction>>();
                benchmark::DoNotOptimize(page);
            },
            [&] { benchmark::DoNotOptimize(Decoder::parse(body).isNull()); },
            [&] {
                simdjson::dom::element document;
                if (yardstick.parse(padded).get(document) != simdjson::SUCCESS)
                    state.SkipWithError("simdjson refused the page");
                benchmark::DoNotOptimize(document);
            },
    };
    std::array<double, 3> totals {};
    std::size_t turn = 0;
    for (auto _ : state) {
        std::array<double, 3> times {};
        for (std::size_t step = 0; step < passes.size(); ++step) {
            const std::size_t pass = (turn + step) % passes.size();
            times[pass] = microsecondsOf(passes[pass]);
        }
        ++turn;
        state.SetIterationTime(times[0] / 1e6);
        for (std::size_t pass = 0; pass < passes.size(); ++pass)
            totals[pass] += times[pass];
    }
    const double iterations = double(state.iterations());
    state.counters["decode_us"] = totals[0] / iterations;
    state.counters["parse_us"] = totals[1] / iterations;
    state.counters["simdjson_us"] = totals[2] / iterations;
    state.counters["decode_over_parse"] = totals[0] / totals[1];
    state.counters["parse_over_simdjson"] = totals[1] / totals[2];
    state.counters["body_bytes"] = double(body.size());
    state.SetBytesProcessed(state.iterations() * body.size());
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

} // namespace

BENCHMARK(decodeTransactionPage)
        ->Arg(1)
        ->Arg(4)
        ->Arg(16)
        ->Arg(64)
        ->Arg(100)
        ->Arg(256)
        ->Arg(1000)
        ->UseManualTime()
        ->Unit(benchmark::kMicrosecond);
