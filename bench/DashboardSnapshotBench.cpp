// The home screen's refresh: every home read through the application's client to the in-process
// fake service, with each answer held back by the benchmark's argument (0 and 500 ms), then the
// daily check-in and the landing of the snapshot. The reads leave together, so a refresh should
// take a few answers' delay at most (the client opens six connections to a host), never the sum
// of its fourteen.

#include "BenchApplication.h"
#include "FakeService.h"
#include "Models/LocalCache.h"
#include "Networking/APIClient.h"
#include "Platform/UserDefaults.h"
#include "Platform/WidgetCenter.h"
#include "TestSupport/HomeStores.h"
#include "TestSupport/MemorySessionTokens.h"
#include "TestSupport/RunTask.h"
#include "ViewModels/Dashboard/DashboardViewModel.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>
#include <utility>

namespace {

// The reads of a snapshot and the check-in that follows them.
const std::pair<const char *, const char *> homeRoutes[] {
        {"GET", "bank/accounts/"},
        {"GET", "bank/transactions/"},
        {"GET", "auth/user/"},
        {"GET", "user/gamification/"},
        {"GET", "user/challenges/active/"},
        {"GET", "user/gamification/mission/"},
        {"GET", "user/gamification/missions/"},
        {"GET", "user/gamification/current-quest/"},
        {"GET", "bank/recurring-expenses/"},
        {"GET", "bank/recurring-expenses/summary/"},
        {"GET", "bank/networth/history/"},
        {"GET", "user/challenges/available/"},
        {"GET", "user/onboarding/"},
        {"GET", "bank/connections/"},
        {"POST", "user/challenges/daily_checkin/complete/"},
};

class NoWidgetHost final : public WidgetCenter
{
public:
    void reloadAllTimelines() override { }
};

// Over the fake service, with every home answer late by the state's argument in milliseconds.
void refreshAgainAndAgain(benchmark::State &state)
{
    FakeService fake;
    fake.start();
    const std::chrono::milliseconds delay(state.range(0));
    for (const auto &[method, path] : homeRoutes) {
        auto answer = fake.routeAnswer(method, path);
        if (!answer) {
            state.SkipWithError("the fake service does not answer every home read");
            return;
        }
        answer->delay = delay;
        fake.script(method, path, *answer, FakeService::Repeat::Always);
    }
    APIClient client({std::make_shared<MemorySessionTokens>(QStringLiteral("access"),
                                                            QStringLiteral("refresh")),
                      []() -> QCoro::Task<> { co_return; },
                      QUrl(QString::fromStdString(fake.baseUrl()))});
    const TestSupport::HomeStores stores(client);
    const auto model = DashboardViewModel::create(client, [] { return true; });

    for (auto _ : state) {
        // Each refresh checks in again, as the first one of a day does.
        UserDefaults::standard()->remove(DailyCheckIn::lastCheckInKey);
        TestSupport::runTask(model->refresh());
        if (model->error() || !model->showCheckInConfetti()) {
            state.SkipWithError("the snapshot did not land whole");
            break;
        }
        model->setShowCheckInConfetti(false);
    }
}

// With preferences, a local cache and a widget host of the run's own.
void refreshHomeSnapshot(benchmark::State &state)
{
    Bench::ensureApplication();
    QTemporaryDir storage;
    UserDefaults::setStorageRoot(storage.path());
    UserDefaults::resetShared();
    NoWidgetHost widgets;
    WidgetCenter::setShared(&widgets);
    LocalCache::setContainer(LocalCache::open(storage.filePath(QStringLiteral("cache"))));

    refreshAgainAndAgain(state);

    LocalCache::setContainer(nullptr);
    WidgetCenter::setShared(nullptr);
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
