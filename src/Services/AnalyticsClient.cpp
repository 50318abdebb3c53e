#include "Services/AnalyticsClient.h"

#include "Platform/BuildInfo.h"
#include "Platform/SecureTransport.h"
#include "Services/ProductAnalyticsClient.h"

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

} // namespace

void AnalyticsClient::start()
{
    start(QString::fromUtf8(BuildInfo::analyticsProjectKey.data(),
                            qsizetype(BuildInfo::analyticsProjectKey.size())),
          QString::fromUtf8(BuildInfo::analyticsHost.data(),
                            qsizetype(BuildInfo::analyticsHost.size())),
          BuildInfo::isReleaseBuild);
}

void AnalyticsClient::start(const QString &projectKey, const QString &host, bool isReleaseBuild)
{
    QUrl url(host, QUrl::StrictMode);
    if (!url.path().endsWith(u'/'))
        url.setPath(url.path() + u'/');
    if (isAbsent(projectKey) || isAbsent(host) || !url.isValid() || url.host().isEmpty()
        || !SecureTransport::allows(url, isReleaseBuild)) {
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
