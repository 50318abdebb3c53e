/*
 * Chooses the analytics client for the whole run and holds it for everyone else. start() turns the
 * build settings into text and a URL, checks them, and installs either a sending client or one
 * whose methods do nothing. Callers then reach that instance through shared(), so start() or
 * setShared() has to come first.
 */
#include "Services/AnalyticsClient.h"

#include "Platform/BuildInfo.h"
#include "Platform/SecureTransport.h"
#include "Platform/SharedInstance.h"
#include "Services/ProductAnalyticsClient.h"

using namespace Qt::StringLiterals;

namespace {

SharedInstance<AnalyticsClient> &sharedClient()
{
    static SharedInstance<AnalyticsClient> shared("AnalyticsClient");
    return shared;
}

class DroppingAnalyticsClient final : public AnalyticsClient
{
public:
    void capture(const QString &, const QMap<QString, QString> &) override { }
    void identify(const QString &) override { }
    void reset() override { }
};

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
    // Resolving a relative path against a URL replaces whatever follows the last slash, so "/in"
    // becomes "/in/" here and an empty path becomes "/".
    if (!url.path().endsWith(u'/'))
        url.setPath(url.path() + u'/');
    // A host setting without a scheme can parse as a bare path, which is valid but names no host;
    // hence the separate host check.
    if (isAbsent(projectKey) || isAbsent(host) || !url.isValid() || url.host().isEmpty()
        || !SecureTransport::allows(url, isReleaseBuild)) {
        // Installing a client even when analytics is off lets callers use shared() without testing
        // for one.
        setShared(makeDropping());
        return;
    }
    setShared(std::make_shared<ProductAnalyticsClient>(projectKey, url));
}

std::shared_ptr<AnalyticsClient> AnalyticsClient::makeDropping()
{
    return std::make_shared<DroppingAnalyticsClient>();
}

std::shared_ptr<AnalyticsClient> AnalyticsClient::shared()
{
    return sharedClient().get();
}

void AnalyticsClient::setShared(std::shared_ptr<AnalyticsClient> client)
{
    sharedClient().set(std::move(client));
}
