// The home screen's refresh: every home read through the application's client to the fake
// service, run as a process of its own, with each answer held back by the benchmark's argument
// (0 and 500 ms), then the daily check-in and the landing of the snapshot. The reads leave
// together, so a refresh should take a few answers' delay at most (the client opens six
// connections to a host), never the sum of its fourteen.

#include "App/SharedServices.h"
#include "App/SharedStates.h"
#include "ComposedBenchApplication.h"
#include "FakeServiceProcess.h"
#include "Models/LocalCache.h"
#include "Networking/APIClient.h"
#include "Platform/UserDefaults.h"
#include "Platform/WidgetCenter.h"
#include "TestSupport/ApplicationServiceComposition.h"
#include "TestSupport/HomeStores.h"
#include "TestSupport/MemorySessionTokens.h"
#include "TestSupport/RunTask.h"
#include "ViewModels/Dashboard/DashboardViewModel.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

class NoWidgetHost final : public WidgetCenter
{
public:
    void reloadAllTimelines() override { }
};

// Over the fake service, with every answer late by the state's argument in milliseconds. The
// fake checks a user in once a day, so each refresh has a fake of its own, started untimed.
void refreshAgainAndAgain(benchmark::State &state)
{
    for (auto _ : state) {
        state.PauseTiming();
        // Gone before the timing goes on.
        {
            FakeServiceProcess fake;
            if (!fake.start(QStringLiteral(PELFIN_FAKE_SERVICE),
                            QStringLiteral(PELFIN_FAKE_SERVICE_DATA),
                            {QStringLiteral("--delay"), QString::number(state.range(0))})) {
                state.SkipWithError("the fake service did not start");
                break;
            }
            APIClient client({std::make_shared<MemorySessionTokens>(QStringLiteral("access"),
                                                                    QStringLiteral("refresh")),
                              []() -> QCoro::Task<> { co_return; }, QUrl(fake.baseURL())});
            const TestSupport::HomeStores stores(client);
            const auto model = DashboardViewModel::create(client, [] { return true; });
            UserDefaults::standard()->remove(DailyCheckIn::lastCheckInKey);
            state.ResumeTiming();

            TestSupport::runTask(model->refresh());

            state.PauseTiming();
            if (model->error() || !model->showCheckInConfetti()) {
                state.SkipWithError("the snapshot did not land whole");
                break;
            }
        }
        state.ResumeTiming();
    }
}

// With preferences, a local cache, a widget host, shared screen states and services of the run's
// own.
void refreshHomeSnapshot(benchmark::State &state)
{
    Bench::ensureComposedApplication();
    QTemporaryDir storage;
    UserDefaults::setStorageRoot(storage.path());
    UserDefaults::resetShared();
    SharedServices::install(TestSupport::platformWithoutTheSystem());
    WidgetCenter::setShared(std::make_shared<NoWidgetHost>());
    LocalCache::setContainer(LocalCache::open(storage.filePath(QStringLiteral("cache"))));
    SharedStates::install();

    refreshAgainAndAgain(state);

    SharedStates::uninstall();
    LocalCache::setContainer(nullptr);
    SharedServices::uninstall();
    UserDefaults::resetShared();
    UserDefaults::setStorageRoot({});
}

} // namespace

BENCHMARK(refreshHomeSnapshot)
        ->Arg(0)
        ->Arg(500)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime()
        ->Iterations(3);
