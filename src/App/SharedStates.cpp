#include "App/SharedStates.h"

#include "Models/TransactionChanges.h"
#include "Services/BankConsentRelay.h"
#include "Services/UserStore.h"
#include "ViewModels/App/MacAppState.h"
#include "ViewModels/App/SettingsRouter.h"
#include "ViewModels/App/TabRouter.h"
#include "ViewModels/Components/DayClock.h"
#include "ViewModels/Inspector/TransactionInspector.h"
#include "ViewModels/Window/PresentedSheets.h"
#include "ViewModels/Window/SidebarState.h"

using namespace Qt::StringLiterals;

namespace {

// Each shared state with what it keeps of a user and the one to install: a new one, or none.
template<typename Install> void forEachState(Install install)
{
    // Whether the application is active and its window shown.
    install({"MacAppState"_L1, SignOutRole::holdsNothingOfAUser()}, &MacAppState::setShared,
            [] { return std::make_shared<MacAppState>(); });
    // The settings tab the user was on: the next user's settings open where a first launch's do.
    install({"SettingsRouter"_L1, SignOutRole::clearedBy({"SettingsRouter"_L1})},
            &SettingsRouter::setShared, [] { return std::make_shared<SettingsRouter>(); });
    // The section and the screens the user was asked to open.
    install({"TabRouter"_L1, SignOutRole::clearedBy({"TabRouter"_L1})}, &TabRouter::setShared,
            [] { return std::make_shared<TabRouter>(); });
    // The sheets of the main window and of the others, which show what their screens gave them.
    install({"PresentedSheets::main"_L1, SignOutRole::clearedBy({"PresentedSheets"_L1})},
            &PresentedSheets::setMain, [] { return std::make_shared<PresentedSheets>(); });
    install({"PresentedSheets::secondary"_L1, SignOutRole::clearedBy({"PresentedSheets"_L1})},
            &PresentedSheets::setSecondary, [] { return std::make_shared<PresentedSheets>(); });
    // The window's width and the sidebar's place.
    install({"SidebarState"_L1, SignOutRole::holdsNothingOfAUser()}, &SidebarState::setShared,
            [] { return std::make_shared<SidebarState>(); });
    install({"TransactionInspector"_L1, SignOutRole::clearedBy({"TransactionInspector"_L1})},
            &TransactionInspector::setShared,
            [] { return std::make_shared<TransactionInspector>(); });
    install({"DayClock"_L1, SignOutRole::holdsNothingOfAUser()}, &DayClock::setShared,
            [] { return std::make_shared<DayClock>(); });
    install({"UserStore"_L1, SignOutRole::clearedBy({"UserStore"_L1})}, &UserStore::setShared,
            [] { return std::make_shared<UserStore>(); });
    // The last changed transaction, beside counters that mean nothing by their values.
    install({"TransactionChanges"_L1, SignOutRole::clearedBy({"TransactionChanges"_L1})},
            &TransactionChanges::setShared, [] { return std::make_shared<TransactionChanges>(); });
    // Passes a consent on as it comes, keeping none.
    install({"BankConsentRelay"_L1, SignOutRole::holdsNothingOfAUser()},
            &BankConsentRelay::setShared, [] { return std::make_shared<BankConsentRelay>(); });
}

} // namespace

void SharedStates::install()
{
    forEachState([](const SharedDeclaration &, auto setShared, auto make) { setShared(make()); });
}

void SharedStates::uninstall()
{
    forEachState([](const SharedDeclaration &, auto setShared, auto) { setShared(nullptr); });
}

std::vector<SharedDeclaration> SharedStates::declarations()
{
    std::vector<SharedDeclaration> declared;
    forEachState([&declared](const SharedDeclaration &declaration, auto, auto) {
        declared.push_back(declaration);
    });
    return declared;
}
