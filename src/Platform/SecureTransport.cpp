#include "Platform/SecureTransport.h"

#include <QHostAddress>

using namespace Qt::StringLiterals;

namespace {

bool isLoopback(const QString &host)
{
    if (host.compare("localhost"_L1, Qt::CaseInsensitive) == 0)
        return true;
    const QHostAddress address(host);
    return !address.isNull() && address.isLoopback();
}

} // namespace

namespace SecureTransport {

bool allows(const QUrl &url, bool isReleaseBuild)
{
    const QString scheme = url.scheme().toLower();
    if (scheme == "https"_L1)
        return true;
    return scheme == "http"_L1 && !isReleaseBuild && isLoopback(url.host());
}

} // namespace SecureTransport
