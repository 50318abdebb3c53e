// Provides the widget host with a credential of its own: a widget token obtained for this
// computer, kept in the Secret Service where the host reads it, renewed before it runs out and
// revoked when the user signs out from the settings.
#pragma once

#include "Models/WidgetTokenResponse.h"

#include <QCoroTask>
#include <QDateTime>
#include <QString>
#include <QUrl>

#include <functional>
#include <memory>

class WidgetCredentialStoring;

// The widgets are on while the shared keychain group can be named and the Secret Service answers
// for it; without it the credential could not be kept, so no token is asked for and nothing
// changes.
//
// Every failure is silent to the user and leaves the stored credential as it was; the next
// activation tries again.
//
// Refreshes run one at a time across the process, each in its turn and in the order asked for,
// so the last one asked for saves last and the newest token stays. A refresh asked for before a
// sign-out saves nothing after it. The operations copy what they need: a sync may be a
// temporary. Main thread, but for deleteCredentialAtSignOut().
class WidgetSync
{
public:
    struct Dependencies
    {
        std::shared_ptr<WidgetCredentialStoring> credentials;
        // Whether the widgets are on (see above).
        std::function<bool()> widgetsAvailable;
        // Asks the service for a token for the device.
        std::function<QCoro::Task<WidgetTokenResponse>(const QString &deviceId)> issue;
        // Ends the device's token on the service.
        std::function<QCoro::Task<>(const QString &deviceId)> revoke;
        // Asks the widgets to redraw.
        std::function<void()> reload;
        // The service the application talks to, which issues the token and which the widget host
        // then calls.
        std::function<QUrl()> baseURL;
        std::function<QString()> deviceID;
    };

    // Over the keychain's widget credential, the shared API client, the widget center and
    // widgetDeviceID().
    WidgetSync();
    explicit WidgetSync(Dependencies dependencies);

    // Obtains a token and stores it as the credential, then asks the widgets to redraw. Never
    // throws.
    QCoro::Task<> refresh() const;
    // Whether the stored credential must be renewed: none stored, issued for another service,
    // or fewer than 7 days left (an expired one included).
    bool needsRefresh(const QDateTime &now) const;
    // The check at activation: refreshes when signed in and the credential needs it, judged when
    // the refresh's turn comes, so a refresh already running is not followed by a needless one.
    QCoro::Task<> refreshIfNeeded(bool signedIn, const QDateTime &now) const;
    // Ends this device's token on the service, ignoring any failure, whether or not the widgets
    // are on now. The stored credential is left to the sign-out clear.
    QCoro::Task<> revoke() const;

    // Deletes the stored credential and makes every refresh asked for before this call save
    // nothing, on any thread. Whether the credential is gone: a keychain that keeps it leaves the
    // sign-out to be finished.
    [[nodiscard]] static bool deleteCredentialAtSignOut(WidgetCredentialStoring &credentials);

private:
    Dependencies m_dependencies;
};

// This installation's identifier, which every widget-token request names: kept under
// "widgetDeviceId" in the standard preferences, created (an upper-case UUID) on first use, and
// never cleared, sign-outs included.
QString widgetDeviceID();
