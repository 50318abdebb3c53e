#include "App/SharedStates.h"

#include "Models/TransactionChanges.h"
#include "Services/BankConsentRelay.h"
#include "Services/UserStore.h"
#include "ViewModels/App/MacAppState.h"
#include "ViewModels/App/SettingsRouter.h"
#include "ViewModels/App/TabRouter.h"
#include "ViewModels/Components/DayClock.h"
#include "ViewModels/Inspector/TransactionInspector.h"
#include "ViewModels/Window/SidebarState.h"

namespace {

// Each shared state with the one to install: a new one, or none.
template<typename Install> void forEachState(Install install)
{
    install(&MacAppState::setShared, [] { return std::make_shared<MacAppState>(); });
    install(&SettingsRouter::setShared, [] { return std::make_shared<SettingsRouter>(); });
    install(&TabRouter::setShared, [] { return std::make_shared<TabRouter>(); });
    install(&SidebarState::setShared, [] { return std::make_shared<SidebarState>(); });
    install(&TransactionInspector::setShared,
            [] { return std::make_shared<TransactionInspector>(); });
    install(&DayClock::setShared, [] { return std::make_shared<DayClock>(); });
    install(&UserStore::setShared, [] { return std::make_shared<UserStore>(); });
    install(&TransactionChanges::setShared, [] { return std::make_shared<TransactionChanges>(); });
    install(&BankConsentRelay::setShared, [] { return std::make_shared<BankConsentRelay>(); });
}

} // namespace

void SharedStates::install()
{
    forEachState([](auto setShared, auto make) { setShared(make()); });
}

void SharedStates::uninstall()
{
    forEachState([](auto setShared, auto) { setShared(nullptr); });
}
