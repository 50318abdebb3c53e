#include "DemoFriendGroups.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <mutex>
#include <optional>

namespace Fake::DemoFriendGroups {

namespace {

using nlohmann::json;

constexpr auto consentPath = "user/friend-groups/consent/";

struct Consent
{
    std::mutex mutex;
    // None until the user answers.
    std::optional<bool> granted;
};

} // namespace

void addRoutes(RouteTable &routes)
{
    const auto consent = std::make_shared<Consent>();
    const auto table = routes.find("GET", consentPath);
    routes.add("GET", consentPath, [consent, table](const RecordedRequest &request) {
        json answer = table ? json::parse(table->handler(request).body, nullptr, false)
                            : json::object();
        if (!answer.is_object())
            answer = json::object();
        const std::lock_guard lock(consent->mutex);
        answer["granted"] = consent->granted.value_or(false);
        answer["answered"] = consent->granted.has_value();
        return Answer::json(answer);
    });
    routes.add("POST", consentPath, [consent](const RecordedRequest &request) {
        const auto body = json::parse(request.body, nullptr, false);
        if (!body.is_object() || !body.contains("granted") || !body.at("granted").is_boolean())
            return Answer::json({{"error", "invalid_request"}}, 400);
        const std::lock_guard lock(consent->mutex);
        consent->granted = body.at("granted").get<bool>();
        return Answer {204, {}, std::nullopt};
    });
}

} // namespace Fake::DemoFriendGroups
