// An inbox service of the test's own: the page and the unread count it answers, failures on
// request, every call recorded in order, and gates that hold an answer until the test opens
// them.
#pragma once

#include "Models/NotificationItem.h"
#include "Models/NotificationPage.h"
#include "Networking/APIError.h"
#include "Services/NotificationServicing.h"
#include "TestSupport/Gate.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

namespace TestSupport {

class FakeNotifications final : public NotificationServicing
{
public:
    QCoro::Task<NotificationPage> fetchPage(Async::CancellationToken token) override
    {
        calls << QStringLiteral("page");
        pageTokens.append(token);
        if (pageGate)
            co_await *pageGate;
        if (failPage)
            throw APIError::noResponse();
        co_return NotificationPage {.results = page, .count = int(page.size())};
    }
    QCoro::Task<int> fetchUnreadCount(Async::CancellationToken) override
    {
        calls << QStringLiteral("count");
        const int answer = unreadCount;
        if (countGate)
            co_await *countGate;
        if (failCount)
            throw APIError::noResponse();
        co_return answer;
    }
    QCoro::Task<> markRead(QStringList ids, Async::CancellationToken) override
    {
        calls << QStringLiteral("markRead:") + ids.join(u',');
        if (failMark)
            throw APIError::noResponse();
        co_return;
    }
    QCoro::Task<> markAllRead(Async::CancellationToken) override
    {
        calls << QStringLiteral("markAllRead");
        if (markAllGate)
            co_await *markAllGate;
        if (failMark)
            throw APIError::noResponse();
        co_return;
    }

    QList<NotificationItem> page;
    int unreadCount = 0;
    bool failPage = false;
    bool failCount = false;
    bool failMark = false;
    // Set, an answer waits at its gate; the count is the one asked for when the request left.
    std::shared_ptr<Gate> pageGate;
    std::shared_ptr<Gate> countGate;
    std::shared_ptr<Gate> markAllGate;
    QStringList calls;
    // The token of each page read, in the order they were asked for.
    QList<Async::CancellationToken> pageTokens;
};

inline NotificationItem
notification(const QString &id, bool isRead, std::optional<QString> route = std::nullopt,
             const QString &createdAt = QStringLiteral("2026-03-01T09:30:00Z"))
{
    return {.id = id,
            .title = QStringLiteral("Title ") + id,
            .body = QStringLiteral("Body ") + id,
            .notificationType = QStringLiteral("budget_alert"),
            .channel = QStringLiteral("in_app"),
            .isRead = isRead,
            .createdAt = createdAt,
            .data = route ? std::optional(NotificationData {.route = route}) : std::nullopt};
}

} // namespace TestSupport
