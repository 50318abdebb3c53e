// The desktop's colour scheme as the XDG desktop portal publishes it (the "color-scheme" key of
// the "org.freedesktop.appearance" settings), read once at construction and followed as it
// changes. Without a portal, or before it answers, the desktop counts as light.
#pragma once

#include "Platform/DesktopAppearance.h"

#include <QDBusConnection>

class QDBusVariant;
class QVariant;

class PortalDesktopAppearance final : public DesktopAppearance
{
    Q_OBJECT

public:
    explicit PortalDesktopAppearance(const QDBusConnection &bus = QDBusConnection::sessionBus(),
                                     QObject *parent = nullptr);

    bool prefersDark() const override { return m_prefersDark; }

private Q_SLOTS:
    void settingChanged(const QString &settingsNamespace, const QString &key,
                        const QDBusVariant &value);

private:
    void read(const QString &method);
    void apply(const QVariant &value);

    QDBusConnection m_bus;
    bool m_prefersDark = false;
    // A change announced while the first read is under way is newer than its answer.
    bool m_heardChange = false;
};
