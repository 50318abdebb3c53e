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

inline void shareSignedInClient(const std::string &baseUrl)
{
    APIClient::setShared(std::make_unique<APIClient>(APIClient::Dependencies {
            std::make_shared<MemorySessionTokens>(QStringLiteral("access"),
                                                  QStringLiteral("refresh")),
            []() -> QCoro::Task<> { co_return; }, QUrl(QString::fromStdString(baseUrl))}));
}

} // namespace TestSupport
