/*
 * Serves pages of the notifications and records which of them have been read. The day's list is
 * fetched once per language and cached, while the read ids are kept apart from it, so they outlast
 * the cache. Both request handlers take the lock first and then call notifications, which must not
 * lock again because the mutex is not recursive; for the same reason the callbacks must not call
 * back into the inbox.
 */
#include "DemoInbox.h"

#include "DemoWire.h"

#include <algorithm>
#include <charconv>
#include <string>
#include <utility>

namespace Fake {

namespace {

using nlohmann::json;

constexpr std::size_t inboxPageSize = 50;

// Reads the whole text or nothing: from_chars takes no sign or leading space here, the check of
// the end refuses "5x", and a number too large for size_t comes back as an error.
std::optional<std::size_t> inboxNumber(const std::string &text)
{
    std::size_t number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return number;
}

} // namespace

DemoInbox::DemoInbox(Told told, std::function<std::chrono::sys_days()> today)
    : m_told(std::move(told))
    , m_today(std::move(today))
{ }

json DemoInbox::notifications(DemoLanguage language)
{
    const auto day = m_today();
    // A new day drops the cached lists of all languages, but leaves m_read alone.
    if (m_day != day)
        m_notifications.clear();
    m_day = day;
    auto [told, first] = m_notifications.try_emplace(language);
    if (first)
        told->second = m_told(language);
    // A copy, so that the cached list stays as told; the marks are put on again from m_read at
    // each call, whichever the language.
    json listed = told->second;
    for (auto &notification : listed) {
        if (m_read.contains(notification.at("id").get<std::string>()))
            notification["isRead"] = true;
    }
    return listed;
}

Answer DemoInbox::page(const RecordedRequest &request)
{
    std::size_t limit = inboxPageSize;
    std::size_t offset = 0;
    bool unreadOnly = false;
    for (const auto &[name, value] : request.query) {
        if (name == "limit" || name == "offset") {
            const auto number = inboxNumber(value);
            if (!number || (name == "limit" && *number == 0))
                return Answer::json({{"detail",
                                      "\"" + name + "\""
                                              + inLanguage(demoLanguageOf(request),
                                                           " must be a whole number, not \"",
                                                           " debe ser un número entero, no \"")
                                              + value + "\"."}},
                                    400);
            (name == "limit" ? limit : offset) = *number;
        } else if (name == "isRead") {
            unreadOnly = value == "false";
        }
    }
    const std::lock_guard lock(m_mutex);
    json passing = json::array();
    for (const auto &notification : notifications(demoLanguageOf(request))) {
        if (!unreadOnly || notification.at("isRead") == false)
            passing.push_back(notification);
    }
    json results = json::array();
    // An offset past the end gives an empty page, not an error.
    for (auto index = offset; index < passing.size() && results.size() < limit; ++index)
        results.push_back(passing[index]);
    const auto link = [&](std::size_t from) {
        return DemoWire::baseUrlOf(request) + "notifications/?limit=" + std::to_string(limit)
                + "&offset=" + std::to_string(from) + (unreadOnly ? "&isRead=false" : "");
    };
    // The previous link stops at the start: with limit 50, offset 70 leads back to 20 and offset
    // 30 to 0.
    return Answer::json(
            {{"count", passing.size()},
             {"next", offset + limit < passing.size() ? json(link(offset + limit)) : json()},
             {"previous", offset > 0 ? json(link(offset - std::min(offset, limit))) : json()},
             {"results", results}});
}

Answer DemoInbox::markRead(const RecordedRequest &request)
{
    const auto body = json::parse(request.body, nullptr, false);
    if (!body.is_object() || !body.contains("ids") || !body.at("ids").is_array()
        || !std::ranges::all_of(body.at("ids"), &json::is_string))
        return Answer::json(
                {{"detail",
                  inLanguage(demoLanguageOf(request), "ids must be a list of notification ids.",
                             "ids debe ser una lista de ids de "
                             "notificaciones.")}},
                400);
    const std::lock_guard lock(m_mutex);
    // The ids are looked up in the English list alone, which relies on a notification having the
    // same id in each language.
    for (const auto &notification : notifications(DemoLanguage::english)) {
        if (std::ranges::find(body.at("ids"), notification.at("id")) != body.at("ids").end())
            m_read.insert(notification.at("id").get<std::string>());
    }
    return Answer {204, {}, std::nullopt};
}

void DemoInbox::addRoutes(RouteTable &routes, std::shared_ptr<DemoInbox> inbox)
{
    // Each handler holds a share of the inbox, so it lives at least as long as they do.
    routes.add("GET", "notifications/",
               [inbox](const RecordedRequest &request) { return inbox->page(request); });
    routes.add("POST", "notifications/mark-read/",
               [inbox](const RecordedRequest &request) { return inbox->markRead(request); });
}

} // namespace Fake
