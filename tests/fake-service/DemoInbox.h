// The user's notifications inbox, kept for the service's life: a notification read stays read.
// The list is the newest first, from notifications-page.json for the demo; "isRead"="false" keeps
// the unread ones, "limit" (50 when absent) and "offset" choose the page, and the page's count is
// the number of notifications that pass, so that the unread badge and the inbox agree. Safe to
// use from any thread.
#pragma once

#include "RouteTable.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <memory>
#include <mutex>
#include <optional>

namespace Fake {

class DemoInbox
{
public:
    // `start` gives the notifications as a page of notifications/ lists them; it is asked on the
    // first request, since the demo's are worked out from the year.
    explicit DemoInbox(std::function<nlohmann::json()> start);

    // Adds GET notifications/ and POST notifications/mark-read/ ({"ids": [text]}; ids the inbox
    // does not hold are passed over; any other body is refused with 400), which win over the
    // routes already in the table.
    static void addRoutes(RouteTable &routes, std::shared_ptr<DemoInbox> inbox);

private:
    Answer page(const RecordedRequest &request);
    Answer markRead(const RecordedRequest &request);
    // Under the lock.
    nlohmann::json &notifications();

    std::mutex m_mutex;
    std::function<nlohmann::json()> m_start;
    std::optional<nlohmann::json> m_notifications;
};

} // namespace Fake
