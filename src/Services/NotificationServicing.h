// The notification inbox of the home screen: its page, the unread badge, and marking read.
#pragma once

#include "Models/NotificationPage.h"
#include "Platform/CancellationToken.h"

#include <QCoroTask>
#include <QStringList>

class NotificationServicing
{
public:
    virtual ~NotificationServicing() = default;

    // The inbox's one page: the newest 50, read or unread.
    virtual QCoro::Task<NotificationPage> fetchPage(Async::CancellationToken token) = 0;
    // The number of unread notifications, as the service counts them.
    virtual QCoro::Task<int> fetchUnreadCount(Async::CancellationToken token) = 0;
    virtual QCoro::Task<> markRead(QStringList ids, Async::CancellationToken token) = 0;
    // Marks every unread notification read, in passes; a failure part way leaves the passes done
    // so far done.
    virtual QCoro::Task<> markAllRead(Async::CancellationToken token) = 0;
};
