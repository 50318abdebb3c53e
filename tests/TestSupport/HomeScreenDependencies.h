// Home's screen as the view tests build it: over the shared stores of the moment (HomeStores
// installs them over a test's client), with a lock and window state of its own, no goal screens,
// and nothing to do for the currency or the bank connection.
#pragma once

#include "Models/TransactionChanges.h"
#include "Services/CoinStore.h"
#include "Services/OffboardedStore.h"
#include "Services/RecurringExpenseStore.h"
#include "Services/UserStore.h"
#include "TestSupport/TestSession.h"
#include "ViewModels/App/MacAppState.h"
#include "ViewModels/Dashboard/DashboardScreen.h"

#include <memory>

namespace TestSupport {

inline DashboardScreen::Dependencies
homeScreenDependencies(std::shared_ptr<DashboardViewModel> home,
                       std::shared_ptr<NotificationServicing> notifications,
                       std::shared_ptr<TabRouter> router,
                       std::shared_ptr<RecurringExpenseStore> recurring)
{
    return {.home = std::move(home),
            .notifications = std::move(notifications),
            .router = std::move(router),
            .lock = makeLock(),
            .appState = std::make_shared<MacAppState>(),
            .recurring = std::move(recurring),
            .users = UserStore::shared(),
            .offboarded = OffboardedStore::shared(),
            .changes = std::make_shared<TransactionChanges>(),
            .goals = nullptr,
            .loadCurrency = []() -> QCoro::Task<> { co_return; },
            .refreshBankConnection = []() -> QCoro::Task<> { co_return; },
            .coins = CoinStore::shared()};
}

} // namespace TestSupport
