#include "Services/WidgetSync.h"

#include "Models/ServerDate.h"
#include "Networking/APIClient.h"
#include "Networking/Routers/AuthRouter.h"
#include "Platform/Keychain.h"
#include "Platform/Logging.h"
#include "Platform/SerialQueue.h"
#include "Platform/UserDefaults.h"
#include "Platform/WidgetCenter.h"
#include "Shared/KeychainWidgetCredentials.h"
#include "Shared/SharedIdentifiers.h"
#include "Shared/WidgetCredential.h"
#include "Shared/WidgetCredentialStoring.h"

#include <QUuid>

#include <chrono>
#include <exception>
#include <mutex>
#include <optional>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

using SyncDependencies = WidgetSync::Dependencies;

// A credential with less left than this is renewed: a computer left asleep for days still wakes
// to widgets that can load.
constexpr std::chrono::milliseconds renewalMargin = std::chrono::days(7);

constexpr auto deviceIdKey = "widgetDeviceId"_L1;

// Linux has no keychain access groups: the group names the items both deliverables share in
// the user's Secret Service, and the widgets are on when it can be named and the Secret Service
// answers for it. An item nobody writes is enough to ask: an answering keychain says "not found".
bool secretServiceAnswersForSharedGroup()
{
    const std::optional<QString> group = SharedIdentifiers::sharedKeychainGroup();
    if (!group)
        return false;
    const KeychainItem probe {u"app.pelfin.Pelfin.widget"_s, u"availability"_s, group};
    return Keychain::shared()->read(probe).outcome() != KeychainReadResult::Outcome::Failed;
}

// Sign-outs counted, so that a refresh asked for before one does not store a token after it.
// The lock makes "still the same session? then save" one step against "count, then delete",
// whichever thread the sign-out runs on.
struct SessionFence
{
    std::mutex mutex;
    quint64 signOuts = 0;
};

SessionFence &sessionFence()
{
    static SessionFence fence;
    return fence;
}

quint64 currentSession()
{
    const std::lock_guard lock(sessionFence().mutex);
    return sessionFence().signOuts;
}

bool isSession(quint64 session)
{
    return currentSession() == session;
}

// Main thread only, like the refreshes it orders.
Async::SerialQueue &refreshTurns()
{
    static Async::SerialQueue turns;
    return turns;
}

bool needsRefresh(const SyncDependencies &dependencies, const QDateTime &now)
{
    const std::optional<WidgetCredential> stored = dependencies.credentials->load();
    if (!stored || stored->baseURL != dependencies.baseURL())
        return true;
    return now.msecsTo(stored->expiresAt) < renewalMargin.count();
}

// False, with nothing saved, once the session the refresh was asked in has ended.
bool saveInSession(WidgetCredentialStoring &credentials, const WidgetCredential &credential,
                   quint64 session)
{
    const std::lock_guard lock(sessionFence().mutex);
    if (sessionFence().signOuts != session)
        return false;
    credentials.save(credential);
    return true;
}

QCoro::Task<> issueAndSave(SyncDependencies dependencies, quint64 session)
{
    if (!isSession(session))
        co_return;
    std::optional<WidgetTokenResponse> issued;
    try {
        auto issuing = dependencies.issue(dependencies.deviceID());
        issued = co_await issuing;
    } catch (const std::exception &error) {
        qCInfo(lcWidgets) << "The widget token was not renewed:" << error.what();
        co_return;
    }
    const std::optional<QDateTime> expiresAt = parseServerDate(issued->expiresAt);
    if (!expiresAt) {
        qCWarning(lcWidgets) << "The widget token was not renewed: its expiry is not a date";
        co_return;
    }
    const WidgetCredential credential {issued->widgetToken, *expiresAt, dependencies.baseURL()};
    if (saveInSession(*dependencies.credentials, credential, session))
        dependencies.reload();
}

QCoro::Task<> refreshTurn(SyncDependencies dependencies, quint64 session)
{
    if (!dependencies.widgetsAvailable())
        co_return;
    auto refreshing = issueAndSave(std::move(dependencies), session);
    co_await refreshing;
}

QCoro::Task<> refreshIfNeededTurn(SyncDependencies dependencies, quint64 session, QDateTime now)
{
    if (!dependencies.widgetsAvailable() || !needsRefresh(dependencies, now))
        co_return;
    auto refreshing = issueAndSave(std::move(dependencies), session);
    co_await refreshing;
}

// Whatever the keyring says now: a credential saved while it answered may still be in it, and the
// token stays valid on the service until it is revoked there.
QCoro::Task<> revoking(SyncDependencies dependencies)
{
    try {
        auto revoking = dependencies.revoke(dependencies.deviceID());
        co_await revoking;
    } catch (const std::exception &error) {
        // The sign-out goes on: the token runs out on its own.
        qCInfo(lcWidgets) << "The widget token was not revoked:" << error.what();
    }
}

QCoro::Task<> nothing()
{
    co_return;
}

SyncDependencies defaultDependencies()
{
    return {.credentials = std::make_shared<KeychainWidgetCredentials>(),
            .widgetsAvailable = secretServiceAnswersForSharedGroup,
            .issue =
                    [](const QString &deviceId) {
                        return APIClient::shared()->request<AuthRouter, WidgetTokenResponse>(
                                AuthRouter::widgetToken(deviceId),
                                Async::CancellationToken::never());
                    },
            .revoke =
                    [](const QString &deviceId) {
                        return APIClient::shared()->send(AuthRouter::revokeWidgetToken(deviceId),
                                                         Async::CancellationToken::never());
                    },
            .reload = [] { WidgetCenter::shared()->reloadAllTimelines(); },
            // Where the token is issued, which is the production service in every release
            // build: a development build talking to another service must not hand the widget
            // host that service's token with the production address.
            .baseURL = [] { return APIClient::shared()->baseURL(); },
            .deviceID = widgetDeviceID};
}

} // namespace

WidgetSync::WidgetSync()
    : WidgetSync(defaultDependencies())
{ }

WidgetSync::WidgetSync(SyncDependencies dependencies)
    : m_dependencies(std::move(dependencies))
{ }

QCoro::Task<> WidgetSync::refresh() const
{
    return refreshTurns().run([dependencies = m_dependencies, session = currentSession()] {
        return refreshTurn(dependencies, session);
    });
}

bool WidgetSync::needsRefresh(const QDateTime &now) const
{
    return ::needsRefresh(m_dependencies, now);
}

QCoro::Task<> WidgetSync::refreshIfNeeded(bool signedIn, const QDateTime &now) const
{
    if (!signedIn)
        return nothing();
    return refreshTurns().run([dependencies = m_dependencies, session = currentSession(), now] {
        return refreshIfNeededTurn(dependencies, session, now);
    });
}

QCoro::Task<> WidgetSync::revoke() const
{
    return revoking(m_dependencies);
}

bool WidgetSync::deleteCredentialAtSignOut(WidgetCredentialStoring &credentials)
{
    const std::lock_guard lock(sessionFence().mutex);
    ++sessionFence().signOuts;
    return credentials.remove();
}

QString widgetDeviceID()
{
    UserDefaults &defaults = *UserDefaults::standard();
    if (const std::optional<QString> stored = defaults.string(deviceIdKey);
        stored && !stored->isEmpty())
        return *stored;
    const QString created = QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
    defaults.set(deviceIdKey, created);
    return created;
}
