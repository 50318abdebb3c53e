// The account's notification switches: reading them all, creating one, changing one.
#pragma once

#include "Models/NotificationPreference.h"
#include "Platform/CancellationToken.h"

#include <QCoroTask>
#include <QList>
#include <QString>

#include <optional>

class NotificationPreferenceServicing
{
public:
    virtual ~NotificationPreferenceServicing() = default;

    // Every switch of the channel, of one kind only when a type is given, in the service's
    // order.
    virtual QCoro::Task<QList<NotificationPreference>>
    loadAll(QString channel, std::optional<QString> notificationType,
            Async::CancellationToken token)
            = 0;
    // Gives the switch the service made.
    virtual QCoro::Task<NotificationPreference> createPreference(QString notificationType,
                                                                 QString channel, bool isEnabled,
                                                                 Async::CancellationToken token)
            = 0;
    // Gives the switch as the service changed it.
    virtual QCoro::Task<NotificationPreference> updatePreference(QString id, bool isEnabled,
                                                                 Async::CancellationToken token)
            = 0;
};
