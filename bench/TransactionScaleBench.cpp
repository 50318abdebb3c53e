// The transactions screen over a long history, the way a person meets it: its view model loads
// the whole history from the fake service (run as its own process, so that what this process
// spends is the application's alone) in pages of 100, one after another, and then a search for
// "a" runs over every loaded transaction until the table holds the matches. For each it prints
// the longest pass of the main thread away from its event loop and the CPU time of its busiest
// pass (a frame takes 16 ms at 60 Hz), the process's CPU time per received page, and the resident
// memory before the load, after it and after the search, each once the heap has given its free
// pages back, as the application does once a screen has settled.
//
//     scale_bench --benchmark_filter='history/100000'

#include "BenchApplication.h"
#include "EventLoopGapProbe.h"
#include "Networking/APIClient.h"
#include "Platform/UserDefaults.h"
#include "Services/BankingService.h"
#include "Services/CategoryStore.h"
#include "Services/OffboardedStore.h"
#include "Services/TagService.h"
#include "TestSupport/MemorySessionTokens.h"
#include "TestSupport/RunTask.h"
#include "ViewModels/App/TabRouter.h"
#include "ViewModels/Inspector/TransactionInspector.h"
#include "ViewModels/Transactions/TransactionTableModel.h"
#include "ViewModels/Transactions/TransactionsScreen.h"
#include "ViewModels/Window/SidebarState.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <malloc.h>
#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

// Resident memory in MB, after the heap has returned its free pages.
double residentMegabytes()
{
    malloc_trim(0);
    QFile statm(u"/proc/self/statm"_s);
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    const double pages = fields.size() > 1 ? fields[1].toDouble() : 0;
    return pages * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

std::chrono::nanoseconds processCpuTime()
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    const auto time = [](const timeval &value) {
        return std::chrono::seconds(value.tv_sec) + std::chrono::microseconds(value.tv_usec);
    };
    return time(usage.ru_utime) + time(usage.ru_stime);
}

// The fake service with a history of about `transactions`, on a free port, until destroyed.
class FakeServiceProcess
{
public:
    explicit FakeServiceProcess(qint64 transactions)
    {
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.start(QStringLiteral(PELFIN_FAKE_SERVICE),
                        {u"--port"_s, u"0"_s, u"--transactions"_s, QString::number(transactions)});
        static const QRegularExpression listening(u"listens on (\\S+)"_s);
        QString output;
        TestSupport::runUntil(
                [&] {
                    output += QString::fromUtf8(m_process.readAllStandardOutput());
                    return listening.match(output).hasMatch()
                            || m_process.state() == QProcess::NotRunning;
                },
                std::chrono::seconds(120));
        m_baseUrl = QUrl(listening.match(output).captured(1));
    }

    ~FakeServiceProcess()
    {
        m_process.terminate();
        m_process.waitForFinished();
    }

    QUrl baseUrl() const { return m_baseUrl; }

private:
    QProcess m_process;
    QUrl m_baseUrl;
};

// The screen's collaborators over a signed-in client, in preferences of their own.
struct ScreenWorld
{
    explicit ScreenWorld(const QUrl &baseUrl)
        : client({std::make_shared<MemorySessionTokens>(u"access"_s, u"refresh"_s),
                  []() -> QCoro::Task<> { co_return; }, baseUrl})
    {
        UserDefaults::setStorageRoot(preferences.path());
        defaults = UserDefaults::open(u"bench.transactionsScreen"_s);
        offboarded = OffboardedStore::create(std::make_shared<BankingService>(client),
                                             [](const AnalyticsSignal &) {});
        categories = CategoryStore::create(
                {std::make_shared<BankingService>(client), defaults.get(), [] { return u"en"_s; },
                 false});
        // Wide: the table shows.
        sidebar->apply(1200);
    }

    ~ScreenWorld()
    {
        UserDefaults::resetShared();
        UserDefaults::setStorageRoot({});
    }

    TransactionsScreen::Dependencies dependencies()
    {
        return {.transactions = std::make_shared<BankingService>(client),
                .tags = std::make_shared<TagService>(client),
                .offboarded = offboarded,
                .sidebar = sidebar,
                .inspector = inspector,
                .router = router,
                .categories = categories,
                .defaults = defaults.get(),
                .now = [] {
                    return QDateTime::currentDateTime();
                }};
    }

    QTemporaryDir preferences;
    APIClient client;
    std::unique_ptr<UserDefaults> defaults;
    std::shared_ptr<OffboardedStore> offboarded;
    std::shared_ptr<SidebarState> sidebar = std::make_shared<SidebarState>();
    std::shared_ptr<TransactionInspector> inspector = std::make_shared<TransactionInspector>();
    std::shared_ptr<TabRouter> router = std::make_shared<TabRouter>();
    std::shared_ptr<CategoryStore> categories;
};

// Runs the event loop until `done` holds, and reports what the main thread did meanwhile.
template<typename Done>
void measure(benchmark::State &state, const char *name, Done done)
{
    const std::chrono::nanoseconds cpuBefore = processCpuTime();
    QElapsedTimer wallClock;
    wallClock.start();
    const Bench::EventLoopGapProbe probe;
    if (!TestSupport::runUntil(done, std::chrono::minutes(10)))
        state.SkipWithError(name);
    const std::string prefix(name);
    state.counters[prefix + "_s"] = double(wallClock.nsecsElapsed()) / 1e9;
    state.counters[prefix + "_cpu_s"] = double((processCpuTime() - cpuBefore).count()) / 1e9;
    state.counters[prefix + "_longest_main_gap_ms"] = Bench::milliseconds(probe.longestGap());
    state.counters[prefix + "_busiest_main_pass_ms"] = Bench::milliseconds(probe.busiestPass());
}

void history(benchmark::State &state)
{
    Bench::ensureApplication();
    const FakeServiceProcess fake(state.range(0));
    if (fake.baseUrl().isEmpty()) {
        state.SkipWithError("the fake service did not start");
        return;
    }
    for (auto _ : state) {
        ScreenWorld world(fake.baseUrl());
        auto screen = std::make_unique<TransactionsScreen>(world.dependencies());
        const double before = residentMegabytes();

        const auto cpuBefore = processCpuTime();
        screen->appear();
        measure(state, "load", [&] {
            return screen->model().historyState()
                    == TransactionsViewModel::HistoryState::received
                    && !screen->tagList().isLoading();
        });
        const qsizetype loaded = screen->model().allTransactions().size();
        const double pages
                = double((loaded + TransactionsViewModel::pageSize - 1)
                         / TransactionsViewModel::pageSize);
        state.counters["load_cpu_per_page_ms"]
                = Bench::milliseconds(processCpuTime() - cpuBefore) / std::max(pages, 1.0);
        const double afterLoad = residentMegabytes();

        // The rows of the search's matches reach the table in one change.
        bool shown = false;
        const QMetaObject::Connection watching = QObject::connect(
                screen->table(), &TransactionTableModel::transactionsChanged,
                [&] { shown = true; });
        screen->setSearch(u"a"_s);
        measure(state, "search", [&] { return shown; });
        QObject::disconnect(watching);
        const double afterSearch = residentMegabytes();

        state.counters["transactions"] = double(loaded);
        state.counters["matches"] = double(screen->table()->rowCount());
        state.counters["rss_before_mb"] = before;
        state.counters["rss_loaded_mb"] = afterLoad;
        state.counters["rss_searched_mb"] = afterSearch;
        state.counters["loaded_above_before_mb"] = afterLoad - before;
        state.counters["searched_over_loaded"] = afterSearch / afterLoad;
        screen.reset();
    }
}

} // namespace

BENCHMARK(history)
        ->Arg(1'155)
        ->Arg(10'000)
        ->Arg(100'000)
        ->Iterations(1)
        ->Unit(benchmark::kSecond)
        ->UseRealTime();
