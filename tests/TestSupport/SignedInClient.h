// The shared client signed in to a service at an address, for tests of screens that reach the
// service through it.
#pragma once

#include "Networking/APIClient.h"
#include "TestSupport/MemorySessionTokens.h"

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
}

} // namespace TestSupport
