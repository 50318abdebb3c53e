// The settings interface of a desktop portal, as far as the appearance needs it, for a test to
// export at the portal's path on a connection of its own. An old portal has only Read, which wraps
// the value in a second variant.
#pragma once

#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusError>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QObject>
#include <QString>
#include <QVariant>

#include <optional>

namespace TestSupport {

class FakePortalSettings
    : public QObject
    , protected QDBusContext
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Settings")

public:
    static QString service() { return QStringLiteral("org.freedesktop.portal.Desktop"); }
    static QString path() { return QStringLiteral("/org/freedesktop/portal/desktop"); }
    static QString appearance() { return QStringLiteral("org.freedesktop.appearance"); }
    static QString colorSchemeKey() { return QStringLiteral("color-scheme"); }

    // The portal's values of the colour scheme (0 is no preference).
    static constexpr uint preferDark = 1;
    static constexpr uint preferLight = 2;

    bool hasReadOne = true;
    // None: the portal does not know the key.
    std::optional<QVariant> colorScheme;

    // Exports the settings on `connection`, whose peer or bus then reaches them.
    bool exportOn(QDBusConnection &connection)
    {
        return connection.registerObject(
                path(), this, QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllSignals);
    }

    // The change of a setting, as the portal announces it, for `connection` to send.
    static bool announce(QDBusConnection &connection, const QString &settingsNamespace,
                         const QString &key, const QVariant &value)
    {
        QDBusMessage signal = QDBusMessage::createSignal(
                path(), QStringLiteral("org.freedesktop.portal.Settings"),
                QStringLiteral("SettingChanged"));
        signal << settingsNamespace << key << QVariant::fromValue(QDBusVariant(value));
        return connection.send(signal);
    }

public Q_SLOTS:
    QDBusVariant ReadOne(const QString &settingsNamespace, const QString &key)
    {
        if (!hasReadOne) {
            sendErrorReply(QDBusError::UnknownMethod, QStringLiteral("no ReadOne"));
            return {};
        }
        return lookUp(settingsNamespace, key);
    }
    QDBusVariant Read(const QString &settingsNamespace, const QString &key)
    {
        const QDBusVariant value = lookUp(settingsNamespace, key);
        return QDBusVariant(QVariant::fromValue(value));
    }

Q_SIGNALS:
    void SettingChanged(const QString &settingsNamespace, const QString &key,
                        const QDBusVariant &value);

private:
    QDBusVariant lookUp(const QString &settingsNamespace, const QString &key)
    {
        if (settingsNamespace != appearance() || key != colorSchemeKey() || !colorScheme) {
            sendErrorReply(QStringLiteral("org.freedesktop.portal.Error.NotFound"),
                           QStringLiteral("no such setting"));
            return {};
        }
        return QDBusVariant(*colorScheme);
    }
};

} // namespace TestSupport
