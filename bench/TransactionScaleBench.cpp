// The transactions screen over a long history, the way a person meets it: its view model loads
// the whole history from the fake service (run as its own process, so that what this process
// spends is the application's alone) in pages of 100, one after another, and then a search for
// "a" runs over every loaded transaction until the table holds the matches, and last the history
// is refreshed under the search, as a change made elsewhere has it read again. For each it prints
// the longest the main thread worked between two waits for events, in wall time and in its own
// CPU time (a frame takes 16 ms at 60 Hz), and the last such pass, the one that took the history
// or the matches in; the process's CPU time per received page (in all and for the main thread,
// Qt's network thread and the worker threads apart); and the resident memory before the load,
// after it and after the search, each once the heap has given its free pages back, as the
// application does once a screen has settled. Nothing polls while it waits, so the CPU time is
// the application's own.
//
//     scale_bench --benchmark_filter='history/100000'

#include "BenchApplication.h"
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

#include <QAbstractEventDispatcher>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QHash>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <malloc.h>
#include <sys/resource.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <array>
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

// The CPU time each thread of the process has run, by what it is: the main thread, Qt's network
// thread (its HTTP connections), the worker threads (the decode, the month index, the search) and
// any other. Read from each thread's scheduler statistics, to the nanosecond; a thread that ends
// meanwhile takes its time with it.
class ThreadCpuTimes
{
public:
    enum Group { main, network, workers, other, groupCount };
    static constexpr const char *groupNames[groupCount] = {"main", "network", "workers", "other"};

    static ThreadCpuTimes now()
    {
        ThreadCpuTimes times;
        const QString pid = QString::number(getpid());
        const QDir tasks(u"/proc/self/task"_s);
        for (const QString &tid : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
            QFile schedstat(tasks.filePath(tid + u"/schedstat"_s));
            QFile comm(tasks.filePath(tid + u"/comm"_s));
            if (!schedstat.open(QIODevice::ReadOnly) || !comm.open(QIODevice::ReadOnly))
                continue;
            const QByteArray name = comm.readAll().trimmed();
            const Group group = tid == pid ? main
                    : name.startsWith("QNetworkAccess") ? network
                    : name == "Thread (pooled)"         ? workers
                                                        : other;
            times.m_byThread[tid] = {group, schedstat.readAll().split(' ').value(0).toLongLong()};
        }
        return times;
    }

    // Seconds each group ran from `before` to this.
    std::array<double, groupCount> secondsSince(const ThreadCpuTimes &before) const
    {
        std::array<double, groupCount> seconds {};
        for (auto thread = m_byThread.cbegin(); thread != m_byThread.cend(); ++thread) {
            const qint64 earlier = before.m_byThread.value(thread.key()).nanoseconds;
            seconds[thread->group] += double(thread->nanoseconds - earlier) / 1e9;
        }
        return seconds;
    }

private:
    struct Thread
    {
        Group group = other;
        qint64 nanoseconds = 0;
    };
    QHash<QString, Thread> m_byThread;
};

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

std::chrono::nanoseconds mainThreadCpuTime()
{
    timespec now {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec);
}

double milliseconds(std::chrono::nanoseconds duration)
{
    return std::chrono::duration<double, std::milli>(duration).count();
}

// The main thread's passes of work: from waking up in its event loop to waiting again. The
// longest in wall time is what a person sees as a stall; the most CPU time in one counts its own
// work alone, whatever the scheduler did meanwhile.
class MainThreadPasses
{
public:
    MainThreadPasses()
    {
        QAbstractEventDispatcher *dispatcher = QAbstractEventDispatcher::instance();
        m_connections[0] = QObject::connect(dispatcher, &QAbstractEventDispatcher::awake, [this] {
            if (m_awake)
                return;
            m_awake = true;
            m_wallClock.start();
            m_cpuAtWake = mainThreadCpuTime();
        });
        m_connections[1] = QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock,
                                            [this] { endPass(); });
    }

    // The pass under way ends here: the one that quits a loop never waits again inside it.
    void endPass()
    {
        if (!m_awake)
            return;
        m_awake = false;
        m_last = std::chrono::nanoseconds(m_wallClock.nsecsElapsed());
        m_longest = std::max(m_longest, m_last);
        m_busiest = std::max(m_busiest, mainThreadCpuTime() - m_cpuAtWake);
    }

    ~MainThreadPasses()
    {
        for (const QMetaObject::Connection &connection : m_connections)
            QObject::disconnect(connection);
    }

    std::chrono::nanoseconds longest() const { return m_longest; }
    // The pass that ended the work: for a load, the one that took the history in.
    std::chrono::nanoseconds last() const { return m_last; }
    std::chrono::nanoseconds busiest() const { return m_busiest; }

private:
    QMetaObject::Connection m_connections[2];
    QElapsedTimer m_wallClock;
    std::chrono::nanoseconds m_cpuAtWake {};
    bool m_awake = false;
    std::chrono::nanoseconds m_last {};
    std::chrono::nanoseconds m_longest {};
    std::chrono::nanoseconds m_busiest {};
};

// Starts the work, then runs the event loop until `sender` emits `signal` when `done` holds, with
// no timer waking it meanwhile but the deadline; reports what the main thread did.
template<typename Sender, typename Signal, typename Start, typename Done>
void measure(benchmark::State &state, const char *name, Sender *sender, Signal signal,
             Start start, Done done)
{
    QEventLoop loop;
    bool finished = false;
    const QMetaObject::Connection finishing = QObject::connect(sender, signal, &loop, [&] {
        finished = finished || done();
        if (finished)
            loop.quit();
    });
    QTimer deadline;
    deadline.setSingleShot(true);
    QObject::connect(&deadline, &QTimer::timeout, &loop, &QEventLoop::quit);
    deadline.start(std::chrono::minutes(10));

    const std::chrono::nanoseconds cpuBefore = processCpuTime();
    const ThreadCpuTimes threadsBefore = ThreadCpuTimes::now();
    QElapsedTimer wallClock;
    wallClock.start();
    MainThreadPasses passes;
    start();
    if (!finished)
        loop.exec();
    passes.endPass();
    QObject::disconnect(finishing);
    if (!finished)
        state.SkipWithError(name);
    const std::string prefix(name);
    state.counters[prefix + "_s"] = double(wallClock.nsecsElapsed()) / 1e9;
    state.counters[prefix + "_cpu_s"] = double((processCpuTime() - cpuBefore).count()) / 1e9;
    const auto byGroup = ThreadCpuTimes::now().secondsSince(threadsBefore);
    for (int group = 0; group < ThreadCpuTimes::groupCount; ++group)
        state.counters[prefix + "_cpu_" + ThreadCpuTimes::groupNames[group] + "_s"] = byGroup[group];
    state.counters[prefix + "_longest_main_pass_ms"] = milliseconds(passes.longest());
    state.counters[prefix + "_busiest_main_pass_cpu_ms"] = milliseconds(passes.busiest());
    state.counters[prefix + "_last_main_pass_ms"] = milliseconds(passes.last());
}

void history(benchmark::State &state)
{
    // The plain event dispatcher says when it is about to wait and when it wakes around its one
    // wait; the GLib one says so around each of its sources.
    qputenv("QT_NO_GLIB", "1");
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

        TransactionsViewModel &model = screen->model();
        measure(
                state, "load", &model, &TransactionsViewModel::historyStateChanged,
                [&] { screen->appear(); },
                [&] { return model.historyState() == TransactionsViewModel::HistoryState::received; });
        const qsizetype loaded = model.allTransactions().size();
        const double pages = double((loaded + TransactionsViewModel::pageSize - 1)
                                    / TransactionsViewModel::pageSize);
        state.counters["load_cpu_per_page_ms"]
                = state.counters["load_cpu_s"] * 1000 / std::max(pages, 1.0);
        for (const char *group : ThreadCpuTimes::groupNames) {
            state.counters[std::string("load_cpu_per_page_") + group + "_ms"]
                    = state.counters[std::string("load_cpu_") + group + "_s"] * 1000
                    / std::max(pages, 1.0);
        }
        // The tags and the categories the screen asked for beside the history.
        TestSupport::runUntil([&] { return !screen->tagList().isLoading(); });
        const double afterLoad = residentMegabytes();

        // The rows of the search's matches reach the table in one change.
        measure(
                state, "search", screen->table(), &TransactionTableModel::transactionsChanged,
                [&] { screen->setSearch(u"a"_s); }, [] { return true; });
        const double afterSearch = residentMegabytes();
        // The history read again takes the place of the held one in one rebuild of the month.
        measure(
                state, "refresh", &model, &TransactionsViewModel::dailySpendsChanged,
                [&] { screen->refresh(); }, [] { return true; });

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
