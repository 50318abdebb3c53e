/*
 * Picks the address to open for an update and hands it to the OpenURL function given at
 * construction. The verdict's link comes first, and the build's download page replaces it when the
 * link is not an https address with a host. startAppUpdate() is the entry for the buttons and
 * drops the result.
 */
#include "Services/Updater.h"

#include "Platform/BuildInfo.h"
#include "Platform/Logging.h"
#include "Platform/SharedInstance.h"
#include "Shared/AppLanguage.h"
#include "Shared/SharedIdentifiers.h"

using namespace Qt::StringLiterals;

namespace {

SharedInstance<Updater> &sharedUpdater()
{
    static SharedInstance<Updater> shared("Updater");
    return shared;
}

bool isWebAddress(const QUrl &url)
{
    return url.isValid() && url.scheme() == "https"_L1 && !url.host().isEmpty();
}

QUrl buildDownloadPage()
{
    return QUrl(QString::fromUtf8(BuildInfo::downloadPageURL.data(),
                                  qsizetype(BuildInfo::downloadPageURL.size())));
}

} // namespace

Updater::Updater(OpenURL openURL)
    : m_openURL(std::move(openURL))
{ }

std::shared_ptr<Updater> Updater::shared()
{
    return sharedUpdater().get();
}

void Updater::setShared(std::shared_ptr<Updater> updater)
{
    sharedUpdater().set(std::move(updater));
}

bool Updater::openDownloadPage(const AppVersionVerdict &verdict) const
{
    const QUrl link = verdict.updateURL(SharedIdentifiers::baseBundleIdentifier());
    // When the desktop fails to open an accepted link, false is returned at once; the download
    // page is not tried.
    if (isWebAddress(link))
        return m_openURL(link);
    qCWarning(lcPlatform).noquote() << "Not opening the update link" << Logging::redactedUrl(link)
                                    << "- only https addresses are opened; opening the download"
                                       " page instead";
    return m_openURL(buildDownloadPage());
}

bool startAppUpdate(const AppVersionVerdict &verdict, const Updater &updater)
{
    updater.openDownloadPage(verdict);
    return false;
}

QString updateActionHint()
{
    return AppLanguage::localized("Opens the download page for the new version");
}
