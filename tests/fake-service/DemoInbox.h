// The user's notifications inbox, of the user's today: a notification read stays read, on later
// days too.
// The list is the newest first, from notifications-page.json for the demo; "isRead"="false" keeps
// the unread ones, "limit" (50 when absent) and "offset" choose the page, and the page's count is
// the number of notifications that pass, so that the unread badge and the inbox agree. Safe to
// use from any thread. Each notification is worded in the language the request asks for.
#pragma once

#include "DemoLanguage.h"
#include "RouteTable.h"

#include <nlohmann/json.hpp>

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>

namespace Fake {

class DemoInbox
{
public:
    using Told = std::function<nlohmann::json(DemoLanguage)>;

    // `told` gives the notifications of the day `today` reads, in a language, as a page of
    // notifications/ lists them; it is asked on the first request of each day in that language,
    // since the demo's are worked out from the day's year.
    DemoInbox(Told told, std::function<std::chrono::sys_days()> today);

    // Adds GET notifications/ and POST notifications/mark-read/ ({"ids": [text]}; ids the inbox
    // does not hold are passed over; any other body is refused with 400), which win over the
    // routes already in the table.
    static void addRoutes(RouteTable &routes, std::shared_ptr<DemoInbox> inbox);

private:
    Answer page(const RecordedRequest &request);
    Answer markRead(const RecordedRequest &request);
    // Under the lock: the day's in the language, those read marked so.
    nlohmann::json notifications(DemoLanguage language);

    std::mutex m_mutex;
    const Told m_told;
    const std::function<std::chrono::sys_days()> m_today;
    std::optional<std::chrono::sys_days> m_day;
    std::map<DemoLanguage, nlohmann::json> m_notifications;
    std::set<std::string> m_read;
};

} // namespace Fake
