// A page of 1,000 transactions loaded the way the transaction list loads it: through the
// application's client, over loopback from the in-process fake service. Beside the time of a
// whole load, it reports the longest the main thread stayed away from its event loop meanwhile,
// which is what a person sees as a stall (a frame takes 16 ms at 60 Hz), and the longest of that
// the main thread spent working itself.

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
#include <chrono>

#include <time.h>

namespace {

constexpr int pageSize = 1000;

// The main thread's own CPU time: unlike the wall clock, it does not run on while the scheduler
// gives the core to other threads, as it does on a busy machine.
std::chrono::nanoseconds mainThreadCpuTime()
{
    timespec now {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec);
}

// A zero-interval timer fires on every pass of the event loop, so the longest time between two
// of its firings is the longest the loop was kept from running: by its own work, or by a
// scheduler that gave the core away. The CPU time the main thread spent in its busiest pass
// counts its own work alone.
class EventLoopGapProbe
{
public:
    EventLoopGapProbe()
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            const auto cpuTime = mainThreadCpuTime();
            m_longestGap
                    = std::max(m_longestGap, std::chrono::nanoseconds(m_wallClock.nsecsElapsed()));
            m_busiestPass = std::max(m_busiestPass, cpuTime - m_lastCpuTime);
            m_wallClock.start();
            m_lastCpuTime = cpuTime;
        });
        m_wallClock.start();
        m_lastCpuTime = mainThreadCpuTime();
        m_timer.start(0);
    }

    std::chrono::nanoseconds longestGap() const { return m_longestGap; }
    std::chrono::nanoseconds busiestPass() const { return m_busiestPass; }

private:
    QTimer m_timer;
    QElapsedTimer m_wallClock;
    std::chrono::nanoseconds m_lastCpuTime {};
    std::chrono::nanoseconds m_longestGap {};
    std::chrono::nanoseconds m_busiestPass {};
};

double milliseconds(std::chrono::nanoseconds duration)
{
    return std::chrono::duration<double, std::milli>(duration).count();
}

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
        const EventLoopGapProbe probe;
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
    state.counters["longest_main_thread_gap_ms"] = milliseconds(longestGap);
    state.counters["busiest_main_thread_pass_ms"] = milliseconds(busiestPass);
}

} // namespace

BENCHMARK(loadTransactionPage)->Unit(benchmark::kMillisecond)->UseRealTime();
