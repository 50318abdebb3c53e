// The polkit authority's answer to CheckAuthorization: on the bus, a (bba{ss}).
#pragma once

#include <QDBusArgument>
#include <QMap>
#include <QMetaType>
#include <QString>

struct PolkitAuthorizationResult
{
    bool isAuthorized = false;
    // Not authorized yet, but would be after the owner authenticates.
    bool isChallenge = false;
    // "polkit.dismissed" = "true" when the owner closed the prompt.
    QMap<QString, QString> details;

    // Once per process, before a result is read from the bus.
    static void registerDBusType();
};

QDBusArgument &operator<<(QDBusArgument &argument, const PolkitAuthorizationResult &result);
const QDBusArgument &operator>>(const QDBusArgument &argument, PolkitAuthorizationResult &result);

Q_DECLARE_METATYPE(PolkitAuthorizationResult)
