#include "Services/APINotificationTransport.h"

#include "Networking/APIClient.h"
#include "Networking/Routers/NotificationRouter.h"

APINotificationTransport::APINotificationTransport(APIClient &client)
    : m_client(client)
{ }

APINotificationTransport::APINotificationTransport()
    : APINotificationTransport(APIClient::shared())
{ }

QCoro::Task<NotificationPage> APINotificationTransport::fetchNotifications(bool unreadOnly,
                                                                           int limit, int offset)
{
    return m_client.request<NotificationRouter, NotificationPage>(
            NotificationRouter::list(unreadOnly, limit, offset));
}

QCoro::Task<> APINotificationTransport::markRead(QStringList ids)
{
    return m_client.send(NotificationRouter::markRead(ids));
}
