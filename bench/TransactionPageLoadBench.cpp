// A page of 1,000 transactions loaded the way the transaction list loads it: through the
// application's client, over loopback from the fake service. The fake runs in a process of its
// own, so that a figure of this process is the client's alone; it compresses each answer as the
// client asks, at the fastest level. Beside the time of a whole load (the fake's work included),
// it reports per page the processor time of the client (this process: its network thread, the
// decode on the worker threads, the main thread), of the main thread alone, and of the fake; the
// longest the main thread stayed away from its event loop meanwhile, which is what a person sees
// as a stall (a frame takes 16 ms at 60 Hz), and the longest of that the main thread spent
// working itself.

#include "ComposedBenchApplication.h"
#include "FakeServiceProcess.h"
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
#include <optional>

#include <time.h>

namespace {

constexpr int pageSize = 1000;

// CPU time, of the calling thread or of the whole process: unlike the wall clock, it does not run
// on while the scheduler gives the core to other threads, as it does on a busy machine.
std::chrono::nanoseconds cpuTime(clockid_t clock)
{
    timespec now {};
    clock_gettime(clock, &now);
    return std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec);
}

std::chrono::nanoseconds mainThreadCpuTime()
{
    return cpuTime(CLOCK_THREAD_CPUTIME_ID);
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
    Bench::ensureComposedApplication();
    FakeServiceProcess fake;
    if (!fake.start(QString::fromUtf8(PELFIN_FAKE_SERVICE),
                    QString::fromUtf8(PELFIN_FAKE_SERVICE_DATA))) {
        state.SkipWithError("the fake service did not start");
        return;
    }
    APIClient client({std::make_shared<MemorySessionTokens>(QStringLiteral("access"),
                                                            QStringLiteral("refresh")),
                      []() -> QCoro::Task<> { co_return; }, QUrl(fake.baseURL())});

    std::chrono::nanoseconds longestGap {};
    std::chrono::nanoseconds busiestPass {};
    // The gap probe keeps the main thread spinning, so the client's processor time is counted
    // over the other pages only: every other page loads without the probe.
    std::chrono::nanoseconds clientTime {};
    std::chrono::nanoseconds mainThreadTime {};
    int loadedPages = 0;
    int unprobedPages = 0;
    const auto fakeStart = fake.cpuTime();
    for (auto _ : state) {
        const bool probed = loadedPages++ % 2 == 0;
        std::optional<EventLoopGapProbe> probe;
        if (probed)
            probe.emplace();
        const auto clientStart = cpuTime(CLOCK_PROCESS_CPUTIME_ID);
        const auto mainThreadStart = mainThreadCpuTime();
        const auto page = TestSupport::runTask(
                client.request<BankingRouter, PaginatedResponse<Transaction>>(
                        BankingRouter::listTransactions(pageSize, 0), {}));
        if (probed) {
            longestGap = std::max(longestGap, probe->longestGap());
            busiestPass = std::max(busiestPass, probe->busiestPass());
        } else {
            clientTime += cpuTime(CLOCK_PROCESS_CPUTIME_ID) - clientStart;
            mainThreadTime += mainThreadCpuTime() - mainThreadStart;
            ++unprobedPages;
        }
        if (page.results.size() != pageSize) {
            state.SkipWithError("the fake service did not answer a full page");
            break;
        }
    }
    if (unprobedPages > 0) {
        state.counters["client_cpu_ms"] = milliseconds(clientTime) / unprobedPages;
        state.counters["main_thread_cpu_ms"] = milliseconds(mainThreadTime) / unprobedPages;
    }
    if (const auto fakeEnd = fake.cpuTime(); fakeStart && fakeEnd && state.iterations() > 0)
        state.counters["fake_cpu_ms"]
                = milliseconds(*fakeEnd - *fakeStart) / double(state.iterations());
    state.SetItemsProcessed(state.iterations() * pageSize);
    state.counters["longest_main_thread_gap_ms"] = milliseconds(longestGap);
    state.counters["busiest_main_thread_pass_ms"] = milliseconds(busiestPass);
}

} // namespace

// Pages in pairs, with the probe and without.
BENCHMARK(loadTransactionPage)->Iterations(8)->Unit(benchmark::kMillisecond)->UseRealTime();
