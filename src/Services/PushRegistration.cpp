/*
 * Decides when to ask for notification permission, when to register with the platform and when to
 * send a device token. refresh() reads the permission and either starts the question or registers;
 * a token then enters through didReceiveDeviceToken(), which sends it unless it was accepted
 * recently. What must survive a restart is in two defaults entries, the asked mark and the last
 * accepted registration. The object itself holds only its dependencies, and the background tasks
 * take copies of those they use.
 */
#include "Services/PushRegistration.h"

#include "Networking/APIClient.h"
#include "Networking/Routers/NotificationRouter.h"
#include "Platform/BuildInfo.h"
#include "Platform/Logging.h"
#include "Platform/MainThread.h"
#include "Platform/SharedInstance.h"

#include <exception>

using namespace Qt::StringLiterals;

namespace {

// These names are stored with the user's settings: renaming one would lose the asked mark or the
// last registration of existing installations.
const auto lastSentKey = u"push.lastSentRegistration"_s;
const auto hasAskedPermissionKey = u"push.hasAskedPermission"_s;

bool registersWhen(PushRegistrationPlatform::Authorization authorization)
{
    return authorization == PushRegistrationPlatform::Authorization::authorized
            || authorization == PushRegistrationPlatform::Authorization::provisional;
}

// The entitlement is checked here because refresh() comes straight to this point when permission
// already holds. The closure shares ownership of the platform, so it stays alive until the main
// thread runs it.
void registerOnMainThread(const std::shared_ptr<PushRegistrationPlatform> &platform)
{
    runOnMainThread([platform] {
        if (platform->hasPushEntitlement())
            platform->registerForRemoteNotifications();
    });
}

QCoro::Task<> askThenRegister(std::shared_ptr<PushRegistrationPlatform> platform)
{
    // The caller doesn't await this task, so an exception that left it would reach nobody; it is
    // logged here instead.
    try {
        auto asking = platform->requestAuthorization();
        if (!co_await asking)
            co_return;
    } catch (const std::exception &error) {
        qCInfo(lcPlatform) << "Notification permission could not be asked:" << error.what();
        co_return;
    }
    registerOnMainThread(platform);
}

QCoro::Task<> sendAndRemember(PushRegistration::Send send, SentRegistration registration,
                              UserDefaults *defaults)
{
    try {
        auto sending = send(registration.token, registration.bundleID);
        co_await sending;
    } catch (const std::exception &error) {
        // Nothing is stored, so the next token handed over is sent again.
        qCInfo(lcNetwork) << "Push registration was not accepted:" << error.what();
        co_return;
    }
    // Reached only after the service accepted the registration. The stored date is the moment the
    // token was handed over, not the moment of acceptance.
    defaults->set(lastSentKey, registration.toJson());
}

// Created on first use, so it doesn't depend on the order in which static objects in other files
// are initialized.
SharedInstance<PushRegistration> &sharedRegistration()
{
    static SharedInstance<PushRegistration> registration("PushRegistration");
    return registration;
}

QCoro::Task<> sendWithSharedClient(const QString &token, const QString &bundleID)
{
    auto sending = APIClient::shared()->send(NotificationRouter::registerDevice(token, bundleID),
                                             Async::CancellationToken::never());
    co_await sending;
}

} // namespace

QString deviceTokenHex(QByteArrayView bytes)
{
    return QString::fromLatin1(bytes.toByteArray().toHex());
}

PushRegistration::PushRegistration(Dependencies dependencies)
    : m_dependencies(std::move(dependencies))
{ }

// The null platform makes hasPushEntitlement() false and refresh() return before it reads a
// permission.
PushRegistration::Dependencies PushRegistration::Dependencies::standard()
{
    return {.platform = nullptr,
            .send = sendWithSharedClient,
            .bundleIdentifier = QString::fromUtf8(BuildInfo::bundleIdentifier)};
}

std::shared_ptr<PushRegistration> PushRegistration::shared()
{
    return sharedRegistration().get();
}

void PushRegistration::setShared(std::shared_ptr<PushRegistration> registration)
{
    sharedRegistration().set(std::move(registration));
}

bool PushRegistration::hasPushEntitlement() const
{
    return m_dependencies.platform && m_dependencies.platform->hasPushEntitlement();
}

void PushRegistration::requestPermission(UserDefaults *defaults) const
{
    if (!hasPushEntitlement())
        return;
    // Marked before the question is shown, so a refresh() while the user is still deciding finds
    // the mark and doesn't ask a second time.
    defaults->set(hasAskedPermissionKey, true);
    defaults->remove(lastSentKey);
    // Not awaited: the question waits for the user and holds its own platform.
    askThenRegister(m_dependencies.platform);
}

QCoro::Task<> PushRegistration::refresh(bool isSignedIn, UserDefaults *defaults) const
{
    // Without a push service there is no permission to read and nothing to register.
    if (!isSignedIn || !m_dependencies.platform)
        co_return;
    const auto platform = m_dependencies.platform;
    PushRegistrationPlatform::Authorization authorization;
    // A failed reading leaves the asked mark as it was, so the next refresh() starts again from
    // the same state.
    try {
        auto reading = platform->authorization();
        authorization = co_await reading;
    } catch (const std::exception &error) {
        qCInfo(lcPlatform) << "Notification permission could not be read:" << error.what();
        co_return;
    }
    const bool hasAsked = defaults->boolValue(hasAskedPermissionKey).value_or(false);
    // All three conditions are needed. Without the entitlement no mark is stored, so the question
    // can still be asked once there is one. If the permission is still undetermined after asking,
    // nothing is registered either.
    if (authorization == PushRegistrationPlatform::Authorization::notDetermined
        && platform->hasPushEntitlement() && !hasAsked) {
        requestPermission(defaults);
        co_return;
    }
    if (registersWhen(authorization))
        registerOnMainThread(platform);
}

void PushRegistration::didReceiveDeviceToken(QByteArrayView token, UserDefaults *defaults,
                                             const QDateTime &now) const
{
    SentRegistration registration {deviceTokenHex(token), m_dependencies.bundleIdentifier, now};
    if (const auto last = lastSent(defaults)) {
        const bool sameRegistration
                = last->token == registration.token && last->bundleID == registration.bundleID;
        // With a limit of 86,400 seconds, the same registration accepted 23 hours ago (82,800
        // seconds) is skipped, and one exactly a day old is sent again. A changed token or bundle
        // identifier is sent at once.
        if (sameRegistration && last->sentAt.secsTo(now) < resendInterval.count())
            return;
    }
    // Not awaited: the send holds copies of what it needs.
    sendAndRemember(m_dependencies.send, std::move(registration), defaults);
}

// After requestPermission() has removed the entry, this gives none until another registration is
// accepted.
std::optional<SentRegistration> PushRegistration::lastSent(const UserDefaults *defaults)
{
    const std::optional<QByteArray> json = defaults->data(lastSentKey);
    if (!json)
        return std::nullopt;
    return SentRegistration::fromJson(*json);
}
