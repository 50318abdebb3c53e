#include "DemoProfile.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>
#include <utility>

namespace Fake {

namespace {

using nlohmann::json;

constexpr std::array changeableProfileKeys {"firstName", "lastName", "displayCurrency", "language"};

Answer profileRefusal(const std::string &detail)
{
    return Answer::json({{"detail", detail}}, 400);
}

// A request without a body changes nothing; a body that is not JSON is no object.
json profileChanges(const RecordedRequest &request)
{
    return request.body.empty() ? json::object() : json::parse(request.body, nullptr, false);
}

// Messages per field, as the service refuses names it will not store.
json refusedNames(const json &changes)
{
    json refused = json::object();
    for (const auto *key : {"firstName", "lastName"}) {
        if (!changes.contains(key) || !changes.at(key).is_string())
            continue;
        const auto name = changes.at(key).get<std::string>();
        if (std::ranges::any_of(name, [](unsigned char c) { return std::isdigit(c) != 0; }))
            refused[key] = {"Names can't contain digits."};
    }
    if (changes.contains("lastName") && changes.at("lastName") == "Admin") {
        refused["lastName"] = {"This name is reserved."};
        refused["email"] = {"Confirm your e-mail address before you change your name."};
    }
    return refused;
}

} // namespace

DemoProfile::DemoProfile(json profile, json goals, json disclosure)
    : m_profile(std::move(profile))
    , m_goals(std::move(goals))
    , m_disclosure(std::move(disclosure))
{ }

json DemoProfile::goals() const
{
    const std::lock_guard lock(m_mutex);
    return m_goals;
}

Answer DemoProfile::chooseGoals(const RecordedRequest &request)
{
    const auto body = profileChanges(request);
    const std::lock_guard lock(m_mutex);
    const auto offered = [this](const json &id) {
        return std::ranges::any_of(m_goals.at("options"),
                                   [&](const json &option) { return option.at("id") == id; });
    };
    if (!body.is_object() || !body.contains("goals") || !body.at("goals").is_array()
        || !std::ranges::all_of(body.at("goals"), offered))
        return Answer::json({{"goals", {"Choose among the goals offered."}}}, 400);
    m_goals["selected"] = body.at("goals");
    return Answer::json(m_goals);
}

json DemoProfile::profile() const
{
    const std::lock_guard lock(m_mutex);
    return m_profile;
}

json DemoProfile::disclosure() const
{
    const std::lock_guard lock(m_mutex);
    return m_disclosure;
}

Answer DemoProfile::changed(const json &profile, const RecordedRequest &request)
{
    const auto changes = profileChanges(request);
    if (!changes.is_object())
        return profileRefusal("The profile changes must be a JSON object.");
    if (const auto refused = refusedNames(changes); !refused.empty())
        return Answer::json(refused, 400);
    auto changed = profile;
    for (const auto *key : changeableProfileKeys) {
        if (!changes.contains(key))
            continue;
        if (!changes.at(key).is_string())
            return profileRefusal(std::string(key) + " must be text.");
        changed[key] = changes.at(key);
    }
    return Answer::json(changed);
}

Answer DemoProfile::change(const RecordedRequest &request)
{
    const std::lock_guard lock(m_mutex);
    auto answer = changed(m_profile, request);
    if (answer.status == 200)
        m_profile = json::parse(answer.body);
    return answer;
}

// POST notifications/cdr-email-disclosure/ with {"granted": flag}.
Answer DemoProfile::answerDisclosure(const RecordedRequest &request)
{
    const auto body = profileChanges(request);
    if (!body.is_object() || !body.contains("granted") || !body.at("granted").is_boolean())
        return profileRefusal("granted must be true or false.");
    const std::lock_guard lock(m_mutex);
    m_disclosure["granted"] = body.at("granted");
    m_disclosure["answered"] = true;
    return Answer::json({{"granted", body.at("granted")}});
}

void DemoProfile::addRoutes(RouteTable &routes, std::shared_ptr<DemoProfile> profile)
{
    routes.add("GET", "auth/user/",
               [profile](const RecordedRequest &) { return Answer::json(profile->profile()); });
    routes.add("PATCH", "auth/user/",
               [profile](const RecordedRequest &request) { return profile->change(request); });
    routes.add("GET", "user/onboarding/goals/",
               [profile](const RecordedRequest &) { return Answer::json(profile->goals()); });
    routes.add("PUT", "user/onboarding/goals/",
               [profile](const RecordedRequest &request) { return profile->chooseGoals(request); });
    routes.add("GET", "notifications/cdr-email-disclosure/",
               [profile](const RecordedRequest &) { return Answer::json(profile->disclosure()); });
    routes.add("POST", "notifications/cdr-email-disclosure/",
               [profile](const RecordedRequest &request) {
                   return profile->answerDisclosure(request);
               });
}

} // namespace Fake
