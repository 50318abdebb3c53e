// A page of 1,000 transactions loaded the way the transaction list loads it: through the
// application's client, over loopback from the in-process fake service. Beside the time of a
// whole load, it reports the longest the main thread stayed away from its event loop meanwhile,
// which is what a person sees as a stall (a frame takes 16 ms at 60 Hz).

#include "BenchApplication.h"
#include "FakeService.h"
#include "Models/PaginatedResponse.h"
#include "Models/Transaction.h"
#include "Networking/APIClient.h"
#include "Networking/Routers/BankingRouter.h"
#include "TestSupport/MemorySessionTokens.h"
#include "TestSupport/RunTask.h"

#include <QElapsedTimer>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <algorithm>

namespace {

constexpr int pageSize = 1000;

// A zero-interval timer fires on every pass of the event loop, so the longest time between two
// of its firings is the longest the loop was kept from running.
class EventLoopGapProbe
{
public:
    EventLoopGapProbe()
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            m_longestNanoseconds = std::max(m_longestNanoseconds, m_sinceLastPass.nsecsElapsed());
            m_sinceLastPass.start();
        });
        m_sinceLastPass.start();
        m_timer.start(0);
    }

    double longestMilliseconds() const { return double(m_longestNanoseconds) / 1e6; }

private:
    QTimer m_timer;
    QElapsedTimer m_sinceLastPass;
    qint64 m_longestNanoseconds = 0;
};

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

    double longestGap = 0;
    for (auto _ : state) {
        const EventLoopGapProbe probe;
        const auto page = TestSupport::runTask(
                client.request<BankingRouter, PaginatedResponse<Transaction>>(
                        BankingRouter::listTransactions(pageSize, 0)));
        longestGap = std::max(longestGap, probe.longestMilliseconds());
        if (page.results.size() != pageSize) {
            state.SkipWithError("the fake service did not answer a full page");
            break;
        }
    }
    state.SetItemsProcessed(state.iterations() * pageSize);
    state.counters["longest_main_thread_gap_ms"] = longestGap;
}

} // namespace

BENCHMARK(loadTransactionPage)->Unit(benchmark::kMillisecond)->UseRealTime();
