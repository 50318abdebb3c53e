/*
 * Asks hostnamed over D-Bus for the pretty host name and falls back to the machine's host name
 * when no usable answer comes. The overload without arguments only supplies the system bus and the
 * real host name to the other. Both names go through the same trimming, so a blank one counts as
 * absent.
 */
#include "Platform/ComputerName.h"

#include "Platform/Logging.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QSysInfo>
#include <QVariant>

using namespace Qt::StringLiterals;

namespace {

// hostnamed answers from memory; a bus that takes longer than this is not worth the wait at a
// sign-in, which has the host name to fall back on.
constexpr int timeoutMilliseconds = 500;

std::optional<QString> nonBlank(const QString &name)
{
    QString trimmed = name.trimmed();
    if (trimmed.isEmpty())
        return std::nullopt;
    return trimmed;
}

std::optional<QString> prettyHostname(const QDBusConnection &bus)
{
    QDBusMessage get = QDBusMessage::createMethodCall(
            u"org.freedesktop.hostname1"_s, u"/org/freedesktop/hostname1"_s,
            u"org.freedesktop.DBus.Properties"_s, u"Get"_s);
    get << u"org.freedesktop.hostname1"_s << u"PrettyHostname"_s;
    // Blocks the calling thread until a reply or the timeout; failure arrives as a message of
    // another type.
    const QDBusMessage reply = bus.call(get, QDBus::Block, timeoutMilliseconds);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().size() != 1) {
        qCDebug(lcPlatform) << "No pretty host name:" << reply.errorMessage();
        return std::nullopt;
    }
    // Get returns its value inside a D-Bus variant, which must be unwrapped before its type can be
    // checked.
    const QVariant value = reply.arguments().constFirst().value<QDBusVariant>().variant();
    if (value.typeId() != QMetaType::QString)
        return std::nullopt;
    return nonBlank(value.toString());
}

} // namespace

std::optional<QString> computerName()
{
    return computerName(QDBusConnection::systemBus(), QSysInfo::machineHostName());
}

std::optional<QString> computerName(const QDBusConnection &bus, const QString &hostName)
{
    if (auto pretty = prettyHostname(bus))
        return pretty;
    return nonBlank(hostName);
}
