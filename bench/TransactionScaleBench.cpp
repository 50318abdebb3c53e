// The transactions screen's view model over a long history, without its views (the screen
// benchmark beside it draws them): it loads the whole history from the fake service (run as its own
// process, so that what this process spends is the application's alone) in pages of 100, one
// after another, and then a search for "a" runs over every loaded transaction until the table
// holds the matches, and last the history is refreshed under the search, as a change made
// elsewhere has it read again. For each it prints the longest the main thread worked between two
// waits for events, in wall time and in its own CPU time (a frame takes 16 ms at 60 Hz), and the
// last such pass, the one that took the history or the matches in; the process's CPU time per
// received page (in all and for the main thread, Qt's network thread and the worker threads
// apart), and beside it the main thread's CPU time from the first page's arrival to the last
// one's per page after the first, which leaves out what a load does once (the months offered,
// the history's publishing, the first use of a formatter in the process); and the resident memory
// before the load, after it and after the search, as the process holds it. Nothing polls while it
// waits, so the CPU time is the application's own.
//
//     scale_bench --benchmark_filter='history/100000'

#include "FakeServiceProcess.h"
#include "GuiBenchApplication.h"
#include "ProcessFigures.h"
#include "Services/TransactionsServicing.h"
#include "TestSupport/RunTask.h"
#include "TransactionScreenWorld.h"
#include "ViewModels/Transactions/TransactionTableModel.h"
#include "ViewModels/Transactions/TransactionsScreen.h"

#include <QEventLoop>
#include <QList>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <utility>

using namespace Qt::StringLiterals;
using namespace Bench;

namespace {

// Passes every request on and notes the main thread's CPU time as each page arrives there.
class PageArrivals final : public TransactionsServicing
{
public:
    explicit PageArrivals(std::shared_ptr<TransactionsServicing> service)
        : m_service(std::move(service))
    { }

    QCoro::Task<PaginatedResponse<Transaction>>
    fetchTransactions(int limit, int offset, PageIntake<Transaction> intake,
                      Async::CancellationToken token) override
    {
        auto fetching
                = m_service->fetchTransactions(limit, offset, std::move(intake), std::move(token));
        PaginatedResponse<Transaction> page = co_await fetching;
        m_arrivals.append(mainThreadCpuTime());
        co_return page;
    }

    QCoro::Task<QUrl> exportTransactions(TransactionFilters filters,
                                         Async::CancellationToken token) override
    {
        return m_service->exportTransactions(std::move(filters), std::move(token));
    }

    // The main thread's CPU time per page between the first page's arrival and the last one's;
    // zero for fewer than two pages.
    double mainCpuPerPageBetweenMilliseconds() const
    {
        if (m_arrivals.size() < 2)
            return 0;
        return milliseconds(m_arrivals.last() - m_arrivals.first()) / double(m_arrivals.size() - 1);
    }

private:
    std::shared_ptr<TransactionsServicing> m_service;
    QList<std::chrono::nanoseconds> m_arrivals;
};

// Starts the work, then runs the event loop until `sender` emits `signal` when `done` holds, with
// no timer waking it meanwhile but the deadline; reports what the main thread did.
template<typename Sender, typename Signal, typename Start, typename Done>
void measure(benchmark::State &state, const char *name, Sender *sender, Signal signal, Start start,
             Done done)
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
        state.counters[prefix + "_cpu_" + ThreadCpuTimes::groupNames[group] + "_s"]
                = byGroup[group];
    state.counters[prefix + "_longest_main_pass_ms"] = milliseconds(passes.longest());
    state.counters[prefix + "_busiest_main_pass_cpu_ms"] = milliseconds(passes.busiest());
    state.counters[prefix + "_last_main_pass_ms"] = milliseconds(passes.last());
}

void history(benchmark::State &state)
{
    ensureGuiApplication();
    FakeServiceProcess fake;
    if (!fake.start(QStringLiteral(PELFIN_FAKE_SERVICE), QStringLiteral(PELFIN_FAKE_SERVICE_DATA),
                    {u"--transactions"_s, QString::number(state.range(0))})) {
        state.SkipWithError("the fake service did not start");
        return;
    }
    for (auto _ : state) {
        TransactionScreenWorld world(QUrl(fake.baseURL()), 1200);
        TransactionsScreen::Dependencies dependencies = world.dependencies();
        const auto arrivals = std::make_shared<PageArrivals>(dependencies.transactions);
        dependencies.transactions = arrivals;
        auto screen = std::make_unique<TransactionsScreen>(std::move(dependencies));
        const double before = residentMegabytes();

        TransactionsViewModel &model = screen->model();
        measure(
                state, "load", &model, &TransactionsViewModel::historyStateChanged,
                [&] { screen->appear(); },
                [&] { return model.historyState() == AnswerState::received; });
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
        state.counters["load_cpu_per_page_main_between_ms"]
                = arrivals->mainCpuPerPageBetweenMilliseconds();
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
