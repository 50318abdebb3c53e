#include "Platform/PolkitOwnerAuthentication.h"

#include "Platform/Async.h"
#include "Platform/Logging.h"
#include "Platform/PolkitAuthorizationResult.h"

#include <QCoroSignal>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QDBusPendingCallWatcher>
#include <QMap>
#include <QVariant>

#include <atomic>
#include <limits>

using namespace Qt::StringLiterals;

namespace {

constexpr auto authorityService = "org.freedesktop.PolicyKit1"_L1;
constexpr auto authorityPath = "/org/freedesktop/PolicyKit1/Authority"_L1;
constexpr auto authorityInterface = "org.freedesktop.PolicyKit1.Authority"_L1;
constexpr auto cancelledError = "org.freedesktop.PolicyKit1.Error.Cancelled"_L1;
constexpr auto resultSignature = "(bba{ss})"_L1;

enum class Interaction : quint32 { none = 0, allowed = 1 };

// The owner takes as long as they take to type; libdbus reads INT_MAX as no timeout at all.
constexpr int promptTimeout = std::numeric_limits<int>::max();
// The authority answers a check without a prompt from memory.
constexpr int probeTimeout = -1;

QDBusMessage checkAuthorization(const PolkitSubject &subject, const QString &actionId,
                                Interaction interaction, const QString &cancellationId)
{
    auto message = QDBusMessage::createMethodCall(authorityService, authorityPath,
                                                  authorityInterface, u"CheckAuthorization"_s);
    message << QVariant::fromValue(subject) << actionId
            << QVariant::fromValue(QMap<QString, QString>()) << quint32(interaction)
            << cancellationId;
    return message;
}

// Unique among this connection's checks, as the authority requires.
QString nextCancellationId()
{
    static std::atomic<quint64> issued {0};
    return u"pelfin-owner-check-"_s + QString::number(++issued);
}

QCoro::Task<QDBusMessage> call(QDBusConnection bus, QDBusMessage message, int timeout)
{
    // A call on a bus that never connected would wait for an answer that never comes.
    if (!bus.isConnected()) {
        co_return message.createErrorReply(QDBusError::Disconnected,
                                           u"There is no system bus to reach polkit on."_s);
    }
    QDBusPendingCallWatcher watcher(bus.asyncCall(message, timeout));
    co_await qCoro(&watcher, &QDBusPendingCallWatcher::finished);
    co_return watcher.reply();
}

std::optional<PolkitAuthorizationResult> resultOf(const QDBusMessage &reply)
{
    if (reply.type() != QDBusMessage::ReplyMessage) {
        qCInfo(lcPlatform) << "The polkit authority gave no result:" << reply.errorName()
                           << reply.errorMessage();
        return std::nullopt;
    }
    if (reply.signature() != resultSignature) {
        qCWarning(lcPlatform) << "The polkit authority answered with" << reply.signature()
                              << "instead of a result";
        return std::nullopt;
    }
    return qdbus_cast<PolkitAuthorizationResult>(reply.arguments().constFirst());
}

OwnerAuthentication::Outcome outcomeOf(const QDBusMessage &reply)
{
    using Outcome = OwnerAuthentication::Outcome;
    if (reply.type() == QDBusMessage::ErrorMessage && reply.errorName() == cancelledError)
        return Outcome::cancelled;
    const std::optional<PolkitAuthorizationResult> result = resultOf(reply);
    if (!result)
        return Outcome::unavailable;
    if (result->isAuthorized)
        return Outcome::authenticated;
    // Still a challenge after a check that allowed one: no agent was there to show the prompt.
    if (result->isChallenge) {
        qCInfo(lcPlatform) << "No polkit authentication agent runs to ask for the password";
        return Outcome::noAgent;
    }
    if (result->details.value(u"polkit.dismissed"_s) == "true"_L1)
        return Outcome::cancelled;
    return Outcome::failed;
}

} // namespace

PolkitOwnerAuthentication::PolkitOwnerAuthentication()
    : PolkitOwnerAuthentication(QDBusConnection::systemBus(), PolkitSubject::currentProcess())
{ }

PolkitOwnerAuthentication::PolkitOwnerAuthentication(const QDBusConnection &bus,
                                                     const std::optional<PolkitSubject> &subject)
    : m_bus(bus)
    , m_subject(subject)
{
    PolkitSubject::registerDBusType();
    PolkitAuthorizationResult::registerDBusType();
}

QCoro::Task<bool> PolkitOwnerAuthentication::canEvaluate(const QString &actionId)
{
    if (!m_subject)
        co_return false;
    // An unknown action is an error of the authority, so a check that may not prompt tells
    // whether our policy is installed without showing anything.
    auto probing = call(m_bus, checkAuthorization(*m_subject, actionId, Interaction::none, {}),
                        probeTimeout);
    const QDBusMessage reply = co_await probing;
    const std::optional<PolkitAuthorizationResult> result = resultOf(reply);
    co_return result && (result->isAuthorized || result->isChallenge);
}

QCoro::Task<OwnerAuthentication::Outcome>
PolkitOwnerAuthentication::evaluate(const QString &actionId, Async::CancellationToken token)
{
    if (!m_subject) {
        qCWarning(lcPlatform) << "No owner authentication: this process cannot be named to polkit";
        co_return Outcome::unavailable;
    }
    if (token.isCancelled())
        co_return Outcome::cancelled;

    const QDBusConnection bus = m_bus;
    const QString cancellationId = nextCancellationId();
    auto checking = call(
            bus, checkAuthorization(*m_subject, actionId, Interaction::allowed, cancellationId),
            promptTimeout);
    // The authority closes the agent's prompt; its late answer to the check is dropped.
    const auto withdrawal = token.onCancel([bus, cancellationId] {
        bus.send(QDBusMessage::createMethodCall(authorityService, authorityPath, authorityInterface,
                                                u"CancelCheckAuthorization"_s)
                 << cancellationId);
    });
    try {
        auto answering = Async::withCancellation(std::move(checking), token);
        const QDBusMessage reply = co_await answering;
        co_return outcomeOf(reply);
    } catch (const Async::Cancelled &) {
        co_return Outcome::cancelled;
    }
}
