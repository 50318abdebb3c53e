/*
 * Carries the authority's answer to and from D-Bus, once registerDBusType has made the operators
 * known to Qt.
 */
#include "Platform/PolkitAuthorizationResult.h"

#include <QDBusMetaType>

void PolkitAuthorizationResult::registerDBusType()
{
    qDBusRegisterMetaType<QMap<QString, QString>>();
    qDBusRegisterMetaType<PolkitAuthorizationResult>();
}

QDBusArgument &operator<<(QDBusArgument &argument, const PolkitAuthorizationResult &result)
{
    argument.beginStructure();
    argument << result.isAuthorized << result.isChallenge << result.details;
    argument.endStructure();
    return argument;
}

const QDBusArgument &operator>>(const QDBusArgument &argument, PolkitAuthorizationResult &result)
{
    argument.beginStructure();
    // The same order as in writing: swapping the two booleans would still fit the signature, yet
    // read a challenge as a grant.
    argument >> result.isAuthorized >> result.isChallenge >> result.details;
    argument.endStructure();
    return argument;
}
