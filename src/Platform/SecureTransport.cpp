#include "Platform/SecureTransport.h"

#include <QHostAddress>

using namespace Qt::StringLiterals;

namespace {

bool isLoopback(const QString &host)
{
    if (host == "localhost"_L1)
        return true;
    const QHostAddress address(host);
    return !address.isNull() && address.isLoopback();
}

} // namespace

namespace SecureTransport {

bool allows(const QUrl &url, bool isReleaseBuild)
{
    // QUrl keeps the scheme and host in lower case.
    if (url.scheme() == "https"_L1)
        return true;
    return url.scheme() == "http"_L1 && !isReleaseBuild && isLoopback(url.host());
}

} // namespace SecureTransport
