/*
 * Turns each inbox call into one NotificationRouter request and hands back the client's own task;
 * neither method is a coroutine, so nothing here is touched once the call has returned.
 */
#include "Services/APINotificationTransport.h"

#include "Networking/APIClient.h"
#include "Networking/Routers/NotificationRouter.h"

APINotificationTransport::APINotificationTransport(APIClient &client)
    : m_client(client)
{ }

APINotificationTransport::APINotificationTransport()
    : APINotificationTransport(*APIClient::shared())
{ }

QCoro::Task<NotificationPage>
APINotificationTransport::fetchNotifications(bool unreadOnly, int limit, int offset,
                                             Async::CancellationToken token)
{
    return m_client.request<NotificationRouter, NotificationPage>(
            NotificationRouter::list(unreadOnly, limit, offset), std::move(token));
}

QCoro::Task<> APINotificationTransport::markRead(QStringList ids, Async::CancellationToken token)
{
    // The ids are read while the request is built, before the task is returned.
    return m_client.send(NotificationRouter::markRead(ids), std::move(token));
}
