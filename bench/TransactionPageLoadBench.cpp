// A page of 1,000 transactions loaded the way the transaction list loads it: through the
// application's client, over loopback from the in-process fake service. Beside the time of a
// whole load, it reports the longest the main thread stayed away from its event loop meanwhile,
// which is what a person sees as a stall (a frame takes 16 ms at 60 Hz), and the longest of that
// the main thread spent working itself.

#include "BenchApplication.h"
#include "EventLoopGapProbe.h"
#include "FakeService.h"
#include "Models/PaginatedResponse.h"
#include "Models/Transaction.h"
#include "Networking/APIClient.h"
#include "Networking/Routers/BankingRouter.h"
#include "TestSupport/MemorySessionTokens.h"
#include "TestSupport/RunTask.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

namespace {

constexpr int pageSize = 1000;

void loadTransactionPage(benchmark::State &state)
{
    // The event loop that the client's transfers and decodes resume on.
    Bench::ensureApplication();
    FakeService fake;
    fake.start();
    APIClient client({std::make_shared<MemorySessionTokens>(QStringLiteral("access"),
                                                            QStringLiteral("refresh")),
                      []() -> QCoro::Task<> { co_return; },
                      QUrl(QString::fromStdString(fake.baseUrl()))});

    std::chrono::nanoseconds longestGap {};
    std::chrono::nanoseconds busiestPass {};
    for (auto _ : state) {
        const Bench::EventLoopGapProbe probe;
        const auto page = TestSupport::runTask(
                client.request<BankingRouter, PaginatedResponse<Transaction>>(
                        BankingRouter::listTransactions(pageSize, 0)));
        longestGap = std::max(longestGap, probe.longestGap());
        busiestPass = std::max(busiestPass, probe.busiestPass());
        if (page.results.size() != pageSize) {
            state.SkipWithError("the fake service did not answer a full page");
            break;
        }
    }
    state.SetItemsProcessed(state.iterations() * pageSize);
    state.counters["longest_main_thread_gap_ms"] = Bench::milliseconds(longestGap);
    state.counters["busiest_main_thread_pass_ms"] = Bench::milliseconds(busiestPass);
}

} // namespace

BENCHMARK(loadTransactionPage)->Unit(benchmark::kMillisecond)->UseRealTime();
