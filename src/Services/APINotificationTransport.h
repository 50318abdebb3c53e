// The inbox requests over the API client. It keeps nothing between calls; every failure is the
// client's APIError, an answer that does not decode included.
#pragma once

#include "Services/NotificationTransport.h"

class APIClient;

class APINotificationTransport final : public NotificationTransport
{
public:
    // The client must outlive the transport.
    explicit APINotificationTransport(APIClient &client);
    // Over the shared client.
    APINotificationTransport();

    QCoro::Task<NotificationPage> fetchNotifications(bool unreadOnly, int limit, int offset,
                                                     Async::CancellationToken token) override;
    QCoro::Task<> markRead(QStringList ids, Async::CancellationToken token) override;

private:
    APIClient &m_client;
};
