#include "Services/AnalyticsClient.h"

#include "BuildInfo.h"
#include "Services/ProductAnalyticsClient.h"

#include <QHostAddress>

#include <mutex>

using namespace Qt::StringLiterals;

namespace {

struct SharedClient
{
    std::mutex mutex;
    std::shared_ptr<AnalyticsClient> client;
};

SharedClient &sharedClient()
{
    static SharedClient shared;
    return shared;
}

// Empty, or a build variable nobody expanded.
bool isAbsent(const QString &setting)
{
    return setting.isEmpty() || setting.startsWith("$("_L1);
}

bool isLoopback(const QString &host)
{
    const QHostAddress address(host);
    return host == "localhost"_L1 || (!address.isNull() && address.isLoopback());
}

} // namespace

void AnalyticsClient::start()
{
    start(QString::fromUtf8(BuildInfo::analyticsProjectKey.data(),
                            qsizetype(BuildInfo::analyticsProjectKey.size())),
          QString::fromUtf8(BuildInfo::analyticsHost.data(),
                            qsizetype(BuildInfo::analyticsHost.size())));
}

void AnalyticsClient::start(const QString &projectKey, const QString &host)
{
    QUrl url(host, QUrl::StrictMode);
    if (!url.path().endsWith(u'/'))
        url.setPath(url.path() + u'/');
    const bool secure
            = url.scheme() == "https"_L1 || (url.scheme() == "http"_L1 && isLoopback(url.host()));
    if (isAbsent(projectKey) || isAbsent(host) || !url.isValid() || url.host().isEmpty()
        || !secure) {
        setShared({});
        return;
    }
    setShared(std::make_shared<ProductAnalyticsClient>(projectKey, url));
}

std::shared_ptr<AnalyticsClient> AnalyticsClient::shared()
{
    const std::scoped_lock lock(sharedClient().mutex);
    return sharedClient().client;
}

void AnalyticsClient::setShared(std::shared_ptr<AnalyticsClient> client)
{
    const std::scoped_lock lock(sharedClient().mutex);
    sharedClient().client = std::move(client);
}
