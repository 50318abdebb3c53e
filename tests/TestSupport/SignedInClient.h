// The shared client signed in to a service at an address, for tests of screens that reach the
// service through it, with the stores and the home screen's model over it, as the composition
// root installs them: a model over an earlier client would send over freed memory. The client's
// tokens are not the session token store's, so the home model is told the session is stored.
#pragma once

#include "Networking/APIClient.h"
#include "TestSupport/MemorySessionTokens.h"
#include "TestSupport/ServiceComposition.h"
#include "ViewModels/Dashboard/DashboardViewModel.h"

#include <QCoroTask>
#include <QString>
#include <QUrl>

#include <memory>
#include <string>

namespace TestSupport {

// Signed in as the user of the access token: the demo user's unless another is named.
inline void shareSignedInClient(const std::string &baseUrl,
                                const QString &accessToken = QStringLiteral("access"))
{
    APIClient::setShared(std::make_unique<APIClient>(APIClient::Dependencies {
            std::make_shared<MemorySessionTokens>(accessToken, QStringLiteral("refresh")),
            []() -> QCoro::Task<> { co_return; }, QUrl(QString::fromStdString(baseUrl))}));
    composeOverClient();
    DashboardViewModel::setShared(
            DashboardViewModel::create(*APIClient::shared(), [] { return true; }));
}

} // namespace TestSupport
