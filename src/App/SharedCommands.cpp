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

namespace {

void installHelp()
{
    if (!APIClient::hasShared()) {
        HelpCommands::setShared(nullptr);
        HelpCenter::setShared(nullptr);
        return;
    }
    HelpCenter::setShared(
            HelpCenter::create({std::make_shared<IdeaBoardService>(), AppRouter::shared(),
                                AppLock::shared(), std::make_shared<SystemBrowser>()}));
    HelpCommands::setShared(std::make_shared<HelpCommands>(HelpCommands::Dependencies {
            HelpCenter::shared(), MacAppState::shared(), PresentedSheets::main()}));
}

} // namespace

void SharedCommands::install()
{
    AppRouter::setShared(std::make_shared<AppRouter>(AppRouter::Dependencies::standard()));
    installHelp();
    MainCommands::setShared(std::make_shared<MainCommands>(MainCommands::Dependencies {
            AppRouter::shared(), TabRouter::shared(), AppLock::shared(), SidebarState::shared(),
            MacAppState::shared(), PresentedSheets::main(), PresentedSheets::secondary()}));
}

void SharedCommands::uninstall()
{
    // Each before what it holds.
    MainCommands::setShared(nullptr);
    HelpCommands::setShared(nullptr);
    HelpCenter::setShared(nullptr);
    AppRouter::setShared(nullptr);
}
