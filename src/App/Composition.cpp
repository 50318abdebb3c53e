#include "App/Composition.h"

#include "App/ApplicationShared.h"
#include "App/ScreenWirings.h"
#include "App/SharedCommands.h"
#include "App/SharedServices.h"
#include "App/SharedStates.h"
#include "Models/LocalCache.h"
#include "Networking/APIClient.h"
#include "Platform/PortalDesktopAppearance.h"
#include "Services/AccountDeletionStore.h"
#include "Services/AppUpdateStore.h"
#include "Services/KeychainSessionTokens.h"
#include "Services/TokenStore.h"
#include "ViewModels/App/AppRouter.h"
#include "ViewModels/Components/Theme.h"

#include <QDBusConnection>
#include <QUrl>

#include <utility>

using namespace Qt::StringLiterals;

namespace {

// Installed here rather than through one of the lists: the cache over its folder, the client over
// the base URL.
std::vector<SharedDeclaration> composedHere()
{
    return {{"LocalCache"_L1, SignOutRole::clearedBy({"LocalCache"_L1})},
            {"APIClient"_L1, SignOutRole::clearedBy({"APIClient"_L1})}};
}

void installApplicationClient(const QUrl &baseURL)
{
    auto client = std::make_unique<APIClient>(APIClient::Dependencies {
            .tokens = std::make_shared<KeychainSessionTokens>(TokenStore::shared()),
            .onSessionEnded = []() -> QCoro::Task<> {
                AppRouter::shared()->signOut();
                co_return;
            },
            .baseURL = baseURL});
    client->onUpdateRequired = &AppUpdateStore::applyRequiredToShared;
    APIClient::setShared(std::move(client));
}

} // namespace

void composeApplication(const QUrl &baseURL, SharedServices::Platform platform)
{
    ApplicationShared::install();
    // Light or dark as the desktop prefers, through its portal, unless the user chose one. Not
    // with the rest of what the process shares: a test program installs that before the first
    // test, and opening the session bus then would keep it from moving a suite to a bus of its own.
    const auto theme = Theme::shared();
    theme->followDesktop(new PortalDesktopAppearance(QDBusConnection::sessionBus(), theme.get()));
    SharedStates::install();
    SharedServices::install(std::move(platform));
    LocalCache::setContainer(LocalCache::open(LocalCache::storageDirectory()));
    installApplicationClient(baseURL);
    AccountDeletionStore::setSharedOnDeleted([] {
        const auto router = AppRouter::shared();
        router->resetOnboardingFlags();
        router->signOut();
    });
    SharedServices::installOver(SharedServices::Ground::client);
    // Before the keyring is read: the router first finishes a sign-out cut short.
    SharedCommands::install();
    ScreenWirings::install();
}

std::vector<SharedDeclaration> composedDeclarations()
{
    std::vector<SharedDeclaration> declared;
    for (auto list :
         {ApplicationShared::declarations(), SharedStates::declarations(),
          SharedServices::declarations(), composedHere(), SharedCommands::declarations()}) {
        declared.insert(declared.end(), list.begin(), list.end());
    }
    return declared;
}
