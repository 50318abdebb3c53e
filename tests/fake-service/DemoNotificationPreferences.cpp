/*
 * Keeps a list of notification switches in memory and answers the routes that read, set and change
 * them. The constructor takes the starting list, and addRoutes binds the three handlers to one
 * shared object, so a change by POST or PATCH shows in the next GET. The handlers check the
 * request's body first and then hold the mutex for as long as they use the list.
 */
#include "DemoNotificationPreferences.h"

#include <string>
#include <utility>

namespace Fake {

namespace {

using nlohmann::json;

Answer refused(const std::string &detail, int status = 400)
{
    return Answer::json({{"detail", detail}}, status);
}

json bodyOf(const RecordedRequest &request)
{
    // A body that does not parse gives a discarded value instead of throwing, and the callers'
    // is_object() test refuses it.
    return json::parse(request.body, nullptr, false);
}

// Gives the first value under the name. A missing parameter and an empty one both come back as an
// empty text, which list() takes as no filter.
std::string queryValue(const RecordedRequest &request, const std::string &name)
{
    for (const auto &[key, value] : request.query) {
        if (key == name)
            return value;
    }
    return {};
}

} // namespace

// A page without "results" starts with an empty list. The page must be a JSON object, since
// value() throws on anything else.
DemoNotificationPreferences::DemoNotificationPreferences(const json &page)
    : m_preferences(page.value("results", json::array()))
{ }

void DemoNotificationPreferences::addRoutes(RouteTable &routes,
                                            std::shared_ptr<DemoNotificationPreferences> prefs)
{
    // Each handler holds its own shared_ptr, so the preferences live as long as a route that uses
    // them.
    routes.add("GET", "notifications/preferences/",
               [prefs](const RecordedRequest &request) { return prefs->list(request); });
    routes.add("POST", "notifications/preferences/",
               [prefs](const RecordedRequest &request) { return prefs->set(request); });
    routes.add("PATCH", "notifications/preferences/{id}/",
               [prefs](const RecordedRequest &request) { return prefs->change(request); });
}

Answer DemoNotificationPreferences::list(const RecordedRequest &request) const
{
    const std::string channel = queryValue(request, "channel");
    const std::string kind = queryValue(request, "notificationType");
    json results = json::array();
    {
        // The lock covers only the copying; the answer is built from the copies after it is
        // released.
        const std::lock_guard lock(m_mutex);
        for (const json &preference : m_preferences) {
            if ((channel.empty() || preference.at("channel") == channel)
                && (kind.empty() || preference.at("notificationType") == kind))
                results.push_back(preference);
        }
    }
    // The count stands before the results because a braced list is evaluated in order: the size is
    // read before the list is moved out.
    return Answer::json({{"count", results.size()},
                         {"next", nullptr},
                         {"previous", nullptr},
                         {"results", std::move(results)}});
}

Answer DemoNotificationPreferences::set(const RecordedRequest &request)
{
    const json body = bodyOf(request);
    // Every key is tested before at() reads it, since at() throws on a missing one. Nothing is
    // stored until all three have passed.
    if (!body.is_object() || !body.contains("notificationType")
        || !body.at("notificationType").is_string() || !body.contains("channel")
        || !body.at("channel").is_string() || !body.contains("isEnabled")
        || !body.at("isEnabled").is_boolean())
        return refused("notificationType and channel must be text and isEnabled true or false.");
    // One lock spans the search and the adding, so two requests for the same new kind and channel
    // cannot both add a switch.
    const std::lock_guard lock(m_mutex);
    for (json &preference : m_preferences) {
        if (preference.at("notificationType") == body.at("notificationType")
            && preference.at("channel") == body.at("channel")) {
            preference["isEnabled"] = body.at("isEnabled");
            return Answer::json(preference);
        }
    }
    // The number follows the length of the list: with six switches the new one is "np_7". Nothing
    // is removed, so no two switches made here share an id.
    json made = {{"id", "np_" + std::to_string(m_preferences.size() + 1)},
                 {"notificationType", body.at("notificationType")},
                 {"channel", body.at("channel")},
                 {"isEnabled", body.at("isEnabled")}};
    m_preferences.push_back(made);
    return Answer::json(made, 201);
}

Answer DemoNotificationPreferences::change(const RecordedRequest &request)
{
    const json body = bodyOf(request);
    if (!body.is_object() || !body.contains("isEnabled") || !body.at("isEnabled").is_boolean())
        return refused("isEnabled must be true or false.");
    const auto id = request.pathParameters.find("id");
    const std::lock_guard lock(m_mutex);
    for (json &preference : m_preferences) {
        // A request without an id matches no switch and ends in the 404 below.
        if (id != request.pathParameters.end() && preference.at("id") == id->second) {
            preference["isEnabled"] = body.at("isEnabled");
            return Answer::json(preference);
        }
    }
    return refused("Not found.", 404);
}

} // namespace Fake
