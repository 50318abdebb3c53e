// The notification inbox on the wire: one page of notifications, and marking some read.
#pragma once

#include "Models/NotificationPage.h"
#include "Platform/CancellationToken.h"

#include <QCoroTask>
#include <QStringList>

class NotificationTransport
{
public:
    virtual ~NotificationTransport() = default;

    // Unread-only asks for the unread ones alone; otherwise read and unread alike.
    virtual QCoro::Task<NotificationPage> fetchNotifications(bool unreadOnly, int limit, int offset,
                                                             Async::CancellationToken token)
            = 0;
    // The answer's body, if any, is ignored.
    virtual QCoro::Task<> markRead(QStringList ids, Async::CancellationToken token) = 0;
};
