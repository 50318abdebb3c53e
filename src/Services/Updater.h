// How this build gets a newer version of itself. A Linux installation is updated by the system's
// package manager, or replaced with a fresh download: the application carries no update checker
// of its own, so it can never check for updates itself, and asking for an update opens the page
// where the new version is downloaded. There is one channel: no build of the application is
// updated through another store application.
#pragma once

#include "Shared/AppVersionVerdict.h"

#include <QObject>
#include <QString>
#include <QUrl>

#include <functional>
#include <memory>

class Updater : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool canCheckForUpdates READ canCheckForUpdates CONSTANT)

public:
    // Hands a link to the desktop, which opens it in the user's browser; false when it could not.
    using OpenURL = std::function<bool(const QUrl &)>;

    explicit Updater(OpenURL openURL);

    // The one installed; none stops the program.
    static std::shared_ptr<Updater> shared();
    static void setShared(std::shared_ptr<Updater> updater);

    // The package manager owns updates.
    bool canCheckForUpdates() const { return false; }

    // Opens the page of the verdict's new version: the link AppVersionVerdict::updateURL gives
    // for this build (the service's storeUrl, else the build's download page) when it is an
    // https address. Any other link is never opened: it is logged and the build's download page
    // opens instead. False when the desktop could not open the page.
    bool openDownloadPage(const AppVersionVerdict &verdict) const;

private:
    const OpenURL m_openURL;
};

// What the update buttons of the banner and of the update-required screen run: opens the download
// page. Answers whether the update goes on in another store application, whose note the
// update-required screen then shows; on Linux that is never so.
bool startAppUpdate(const AppVersionVerdict &verdict, const Updater &updater = *Updater::shared());

// "Opens the download page for the new version": the accessibility hint of the update button of
// the update-required screen, in the application's language.
QString updateActionHint();
