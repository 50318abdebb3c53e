// The inbox over its transport. The service decides only the page sizes and the mark-all-read
// loop; every failure is the transport's, thrown unchanged.
#pragma once

#include "Services/NotificationServicing.h"
#include "Services/NotificationTransport.h"

#include <memory>

class NotificationService final : public NotificationServicing
{
public:
    explicit NotificationService(std::shared_ptr<NotificationTransport> transport);
    // Over the API client's transport of the shared client.
    NotificationService();

    QCoro::Task<NotificationPage> fetchPage(Async::CancellationToken token) override;
    QCoro::Task<int> fetchUnreadCount(Async::CancellationToken token) override;
    QCoro::Task<> markRead(QStringList ids, Async::CancellationToken token) override;
    // Each pass asks for the first 500 unread and marks them read, until a pass finds none; at
    // most 20 passes (10,000 notifications), so a service that never marks cannot keep the
    // loop going.
    QCoro::Task<> markAllRead(Async::CancellationToken token) override;

private:
    const std::shared_ptr<NotificationTransport> m_transport;
};
