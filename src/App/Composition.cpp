#include "App/Composition.h"

#include "App/ApplicationShared.h"
#include "App/PasskeyOfferWatcher.h"
#include "Networking/APIClient.h"
#include "Services/AccountDeletionStore.h"
#include "Services/AppUpdateStore.h"
#include "Services/KeychainSessionTokens.h"
#include "Services/PasskeyPromptStore.h"
#include "Services/ReviewPromptStore.h"
#include "Services/TokenStore.h"
#include "Services/WhatsNewStore.h"
#include "ViewModels/App/AppRouter.h"
#include "App/SharedServices.h"
#include "App/SharedStates.h"
#include "ViewModels/Dashboard/DashboardViewModel.h"
#include "ViewModels/Window/PresentedSheets.h"

#include <QUrl>

namespace {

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

void composeApplication(const QUrl &baseURL)
{
    ApplicationShared::install();
    SharedStates::install();
    SharedServices::install();
    installApplicationClient(baseURL);
    AccountDeletionStore::setSharedOnDeleted([] {
        const auto router = AppRouter::shared();
        router->resetOnboardingFlags();
        router->signOut();
    });
    SharedServices::installOver(SharedServices::Ground::client);
    // The home screen's model sends over the application's client, so it is made once that is in
    // place, and lives as long as the application: the home screen finds its data again each time
    // it is shown.
    DashboardViewModel::setShared(DashboardViewModel::create());
    // The prompts of the main window, before its views load: the main tabs keep the stores they
    // find when they are built. The review prompt takes its turn after what's new, and only over
    // an uncovered window; the passkey offer only once the window is free of everything else.
    ReviewPromptStore::setShared(ReviewPromptStore::createForWindow([] {
        return !WhatsNewStore::shared()->sheet() && PresentedSheets::main()->depth() == 0;
    }));
    PasskeyPromptStore::setShared(PasskeyOfferWatcher::makeMainWindowStore());
}
