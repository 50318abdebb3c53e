/*
 * Builds the shared client over the token store and base URL, with a handler that signs out
 * through the router.
 */
#include "App/ApplicationClient.h"

#include "App/AppRouter.h"
#include "Networking/APIClient.h"
#include "Networking/KeychainSessionTokens.h"
#include "Services/TokenStore.h"

#include <QUrl>

void installApplicationClient(const QUrl &baseURL)
{
    APIClient::setShared(std::make_unique<APIClient>(APIClient::Dependencies {
            .tokens = std::make_shared<KeychainSessionTokens>(TokenStore::shared()),
            .onSessionEnded = []() -> QCoro::Task<> {
                // Looked up only when a session ends, unlike the token store, which is fetched
                // during installation.
                AppRouter::shared()->signOut();
                co_return;
            },
            .baseURL = baseURL}));
}
