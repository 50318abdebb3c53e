// The account's notification switches as a real service keeps them: the list of the data
// directory's "notifications-preferences.json" to start with, then every change the user makes,
// for the service's life, so that a reload shows what was saved. Safe to use from any thread.
#pragma once

#include "RouteTable.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <mutex>

namespace Fake {

class DemoNotificationPreferences
{
public:
    // `page` is a page of preferences: {"results": [{"id", "notificationType", "channel",
    // "isEnabled"}, …]}.
    explicit DemoNotificationPreferences(const nlohmann::json &page);

    // Adds GET and POST notifications/preferences/ and PATCH notifications/preferences/{id}/,
    // where they win over the routes already in the table. GET lists the switches of the
    // "channel" and "notificationType" asked for (every one when not asked); POST sets the switch
    // of a kind and channel, making it when there is none (201); PATCH sets "isEnabled" of one
    // (404 for an id there is none of). A body that is not as described is refused with 400 and
    // changes nothing.
    static void addRoutes(RouteTable &routes, std::shared_ptr<DemoNotificationPreferences> prefs);

    Answer list(const RecordedRequest &request) const;
    Answer set(const RecordedRequest &request);
    Answer change(const RecordedRequest &request);

private:
    mutable std::mutex m_mutex;
    nlohmann::json m_preferences;
};

} // namespace Fake
