/*
 * Keeps one ordered list of the router and the menu objects, and runs it either to build and
 * install each entry or just to collect what each keeps of a user. A factory runs when its turn
 * comes, so it picks up the entries installed before it. AppLock comes from SharedServices, so
 * that has to be installed first.
 */
#include "App/SharedCommands.h"

#include "Networking/APIClient.h"
#include "Platform/SystemBrowser.h"
#include "Services/IdeaBoardService.h"
#include "ViewModels/App/AppLock.h"
#include "ViewModels/App/AppRouter.h"
#include "ViewModels/App/HelpCommands.h"
#include "ViewModels/App/MacAppState.h"
#include "ViewModels/App/MainCommands.h"
#include "ViewModels/App/TabRouter.h"
#include "ViewModels/Help/HelpCenter.h"
#include "ViewModels/Window/PresentedSheets.h"
#include "ViewModels/Window/SidebarState.h"

using namespace Qt::StringLiterals;

namespace {

// Each with what it keeps of a user and the one to install: a new one, or none. Listed in the order
// they are made, each after what it holds.
template<typename Install> void forEachCommand(Install install)
{
    install({"AppRouter"_L1, SignOutRole::runsTheWalk()}, &AppRouter::setShared,
            [] { return std::make_shared<AppRouter>(AppRouter::Dependencies::standard()); });
    install({"HelpCenter"_L1, SignOutRole::clearedBy({"HelpCenter"_L1})}, &HelpCenter::setShared,
            []() -> std::shared_ptr<HelpCenter> {
                if (!APIClient::hasShared())
                    return nullptr;
                return HelpCenter::create({std::make_shared<IdeaBoardService>(),
                                           AppRouter::shared(), AppLock::shared(),
                                           std::make_shared<SystemBrowser>()});
            });
    // What the menus command, through the stores above.
    install({"HelpCommands"_L1, SignOutRole::holdsNothingOfAUser()}, &HelpCommands::setShared,
            []() -> std::shared_ptr<HelpCommands> {
                // The same test as for the help centre, since asking for HelpCenter::shared() when
                // none was installed would stop the program.
                if (!APIClient::hasShared())
                    return nullptr;
                return std::make_shared<HelpCommands>(HelpCommands::Dependencies {
                        HelpCenter::shared(), MacAppState::shared(), PresentedSheets::main()});
            });
    install({"MainCommands"_L1, SignOutRole::holdsNothingOfAUser()}, &MainCommands::setShared, [] {
        return std::make_shared<MainCommands>(MainCommands::Dependencies {
                AppRouter::shared(), TabRouter::shared(), AppLock::shared(), SidebarState::shared(),
                MacAppState::shared(), PresentedSheets::main(), PresentedSheets::secondary()});
    });
}

} // namespace

void SharedCommands::install()
{
    // make() finishes before setShared takes its result, so a new object is built while its
    // predecessor is still installed, and a null result still replaces that predecessor.
    forEachCommand([](const SharedDeclaration &, auto setShared, auto make) { setShared(make()); });
}

// Written out by hand, since the list runs the other way: a new entry in forEachCommand needs its
// own line here.
void SharedCommands::uninstall()
{
    // Each before what it holds.
    MainCommands::setShared(nullptr);
    HelpCommands::setShared(nullptr);
    HelpCenter::setShared(nullptr);
    AppRouter::setShared(nullptr);
}

std::vector<SharedDeclaration> SharedCommands::declarations()
{
    std::vector<SharedDeclaration> declared;
    // Neither setter nor factory is called, so this needs no client, and the help entries are
    // declared even without one.
    forEachCommand([&declared](const SharedDeclaration &declaration, auto, auto) {
        declared.push_back(declaration);
    });
    return declared;
}
