#include "Platform/PortalDesktopAppearance.h"

#include "Platform/Logging.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>

using namespace Qt::StringLiterals;

namespace {

const QString portalService = u"org.freedesktop.portal.Desktop"_s;
const QString portalPath = u"/org/freedesktop/portal/desktop"_s;
const QString settingsInterface = u"org.freedesktop.portal.Settings"_s;
const QString appearanceNamespace = u"org.freedesktop.appearance"_s;
const QString colorSchemeKey = u"color-scheme"_s;

// The portal's values: 0 no preference, 1 prefer dark, 2 prefer light.
constexpr uint preferDark = 1;

// The deprecated Read wraps the value in a second variant; ReadOne and the change signal do not.
QVariant unwrapped(QVariant value)
{
    while (value.metaType() == QMetaType::fromType<QDBusVariant>())
        value = value.value<QDBusVariant>().variant();
    return value;
}

} // namespace

PortalDesktopAppearance::PortalDesktopAppearance(const QDBusConnection &bus, QObject *parent)
    : DesktopAppearance(parent)
    , m_bus(bus)
{
    if (!m_bus.isConnected())
        return;
    // Matched on the portal's own path and interface, whoever sends it: no other service uses
    // them, and a portal reached without a bus (a direct connection) has no name to match.
    // The slot is found by its signature, whose types must be known by name by then; nothing
    // else may have named QDBusVariant yet in this process.
    qRegisterMetaType<QDBusVariant>();
    if (!m_bus.connect(QString(), portalPath, settingsInterface, u"SettingChanged"_s, this,
                       SLOT(settingChanged(QString, QString, QDBusVariant)))) {
        qCWarning(lcPlatform) << "Cannot follow the desktop's appearance:"
                              << m_bus.lastError().message();
    }
    read(u"ReadOne"_s);
}

void PortalDesktopAppearance::settingChanged(const QString &settingsNamespace, const QString &key,
                                             const QDBusVariant &value)
{
    if (settingsNamespace != appearanceNamespace || key != colorSchemeKey)
        return;
    m_heardChange = true;
    apply(value.variant());
}

void PortalDesktopAppearance::read(const QString &method)
{
    QDBusMessage call
            = QDBusMessage::createMethodCall(portalService, portalPath, settingsInterface, method);
    call << appearanceNamespace << colorSchemeKey;
    auto *watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this, method](QDBusPendingCallWatcher *finished) {
                finished->deleteLater();
                const QDBusPendingReply<QDBusVariant> reply = *finished;
                if (reply.isError()) {
                    // Portals older than version 2 of the interface only have Read.
                    if (reply.error().type() == QDBusError::UnknownMethod && method == u"ReadOne"_s)
                        read(u"Read"_s);
                    return;
                }
                if (!m_heardChange)
                    apply(reply.value().variant());
            });
}

void PortalDesktopAppearance::apply(const QVariant &value)
{
    const QVariant scheme = unwrapped(value);
    const bool prefersDark
            = scheme.metaType() == QMetaType::fromType<uint>() && scheme.toUInt() == preferDark;
    if (prefersDark == m_prefersDark)
        return;
    m_prefersDark = prefersDark;
    Q_EMIT prefersDarkChanged();
}
