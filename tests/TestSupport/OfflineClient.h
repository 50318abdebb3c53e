// Installs a shared client of the service that reaches no host, without a session, with the stores
// over it: the application's services and stores then fail as they would without a network. Like
// every shared instance of a test, the client and the stores go with the test.
// For tests that want no answers; a test that does installs a client over the fake service.
#pragma once

#include "Networking/APIClient.h"
#include "TestSupport/MemorySessionTokens.h"
#include "TestSupport/ServiceComposition.h"

#include <QUrl>

#include <memory>
#include <optional>

namespace TestSupport {

class OfflineClient
{
public:
    OfflineClient()
    {
        APIClient::setShared(std::make_unique<APIClient>(APIClient::Dependencies {
                std::make_shared<MemorySessionTokens>(std::nullopt, std::nullopt),
                []() -> QCoro::Task<> { co_return; },
                // A port of this machine that nothing listens on: refused at once, with no name
                // to look up.
                QUrl(QStringLiteral("https://127.0.0.1:1/"))}));
        composeOverClient();
    }
    OfflineClient(const OfflineClient &) = delete;
    OfflineClient &operator=(const OfflineClient &) = delete;
};

} // namespace TestSupport
