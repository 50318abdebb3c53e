/*
 * Reads the inbox, counts unread notifications and marks them read, all through a shared
 * transport. Marking everything read has no request of its own here: it repeats a fetch of unread
 * notifications and a markRead() of their ids until a fetch comes back empty or the passes run
 * out.
 */
#include "Services/NotificationService.h"

#include "Services/APINotificationTransport.h"

#include <utility>

namespace {

constexpr int inboxPageSize = 50;
constexpr int markAllPageSize = 500;
// Bounds the loop when new notifications keep arriving: 20 passes of 500 mark at most 10,000 in
// one call.
constexpr int markAllMaximumPasses = 20;

QStringList idsOf(const NotificationPage &page)
{
    QStringList ids;
    ids.reserve(page.results.size());
    for (const NotificationItem &item : page.results)
        ids.append(item.id);
    return ids;
}

// The transport is held for the whole loop, so a caller may let the service go meanwhile.
QCoro::Task<> markEveryUnreadRead(std::shared_ptr<NotificationTransport> transport,
                                  Async::CancellationToken token)
{
    // With 1,200 unread and full pages, the passes mark 500, 500 and 200, and the fourth fetch
    // finds nothing and ends the loop. A request that throws ends it too, leaving the earlier
    // passes marked.
    for (int pass = 0; pass < markAllMaximumPasses; ++pass) {
        // Always from offset 0: the previous pass took its notifications out of the unread ones.
        auto fetching = transport->fetchNotifications(true, markAllPageSize, 0, token);
        const NotificationPage page = co_await fetching;
        if (page.results.isEmpty())
            co_return;
        auto marking = transport->markRead(idsOf(page), token);
        co_await marking;
    }
}

} // namespace

NotificationService::NotificationService(std::shared_ptr<NotificationTransport> transport)
    : m_transport(std::move(transport))
{ }

NotificationService::NotificationService()
    : NotificationService(std::make_shared<APINotificationTransport>())
{ }

QCoro::Task<NotificationPage> NotificationService::fetchPage(Async::CancellationToken token)
{
    return m_transport->fetchNotifications(false, inboxPageSize, 0, std::move(token));
}

QCoro::Task<int> NotificationService::fetchUnreadCount(Async::CancellationToken token)
{
    // Keeps the transport alive in the coroutine should the service go before the answer arrives.
    const auto transport = m_transport;
    // Only the page's count is used, so a single notification is asked for.
    auto fetching = transport->fetchNotifications(true, 1, 0, std::move(token));
    const NotificationPage page = co_await fetching;
    co_return page.count;
}

QCoro::Task<> NotificationService::markRead(QStringList ids, Async::CancellationToken token)
{
    return m_transport->markRead(std::move(ids), std::move(token));
}

QCoro::Task<> NotificationService::markAllRead(Async::CancellationToken token)
{
    return markEveryUnreadRead(m_transport, std::move(token));
}
