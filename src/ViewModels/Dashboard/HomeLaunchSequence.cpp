#include "ViewModels/Dashboard/HomeLaunchSequence.h"

#include <array>

QCoro::Task<> HomeLaunchSequence::run(HomeLaunchSequence steps, std::function<bool()> gone)
{
    // A request already pending when the screen shows is taken here; the screen's watchers only
    // see later changes.
    steps.takeRouterRequests();
    steps.stepJoin();
    const std::array loads {steps.loadCurrency, steps.loadHome, steps.loadInbox};
    for (const auto &load : loads) {
        auto loading = load();
        co_await loading;
        if (gone())
            co_return;
    }
    steps.decideDailyPrompt();
}
