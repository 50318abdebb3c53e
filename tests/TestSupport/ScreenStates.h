// What the screens share with one another that is made over nothing else, installed fresh as the
// application's composition installs it at start-up: every test of a program that reaches the
// view models starts with them (a test that needs its own installs it in their place), and a
// benchmark that opens a screen installs them around its run.
#pragma once

#include "Models/TransactionChanges.h"
#include "Services/BankConsentRelay.h"
#include "Services/UserStore.h"
#include "ViewModels/App/MacAppState.h"
#include "ViewModels/App/SettingsRouter.h"
#include "ViewModels/App/TabRouter.h"
#include "ViewModels/Components/DayClock.h"
#include "ViewModels/Inspector/TransactionInspector.h"
#include "ViewModels/Window/SidebarState.h"

namespace TestSupport {

inline void installScreenStates()
{
    MacAppState::setShared(std::make_shared<MacAppState>());
    SettingsRouter::setShared(std::make_shared<SettingsRouter>());
    TabRouter::setShared(std::make_shared<TabRouter>());
    SidebarState::setShared(std::make_shared<SidebarState>());
    TransactionInspector::setShared(std::make_shared<TransactionInspector>());
    DayClock::setShared(std::make_shared<DayClock>());
    UserStore::setShared(std::make_shared<UserStore>());
    TransactionChanges::setShared(std::make_shared<TransactionChanges>());
    BankConsentRelay::setShared(std::make_shared<BankConsentRelay>());
}

inline void uninstallScreenStates()
{
    MacAppState::setShared(nullptr);
    SettingsRouter::setShared(nullptr);
    TabRouter::setShared(nullptr);
    SidebarState::setShared(nullptr);
    TransactionInspector::setShared(nullptr);
    DayClock::setShared(nullptr);
    UserStore::setShared(nullptr);
    TransactionChanges::setShared(nullptr);
    BankConsentRelay::setShared(nullptr);
}

} // namespace TestSupport
