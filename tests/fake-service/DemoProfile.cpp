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

// The disclosure's words as the service writes them for a Spanish-speaking user.
json spanishDisclosureWords(const json &english)
{
    auto words = english;
    words["title"] = "Recibe tu resumen de dinero por correo";
    words["body"] = "Orvanta puede enviarte por correo un resumen semanal hecho con los datos "
                    "bancarios que compartes con nosotros según el derecho a los datos del "
                    "consumidor.";
    words["points"] = {"Tus saldos y el gasto de la semana por categoría",
                       "Las facturas de las próximas dos semanas",
                       "No se envía nada a nadie más que a ti, y puedes dejarlo cuando quieras"};
    words["checkbox"]
            = "Acepto que Orvanta incluya mis datos bancarios en los correos que me envía.";
    words["decline"] = "Ahora no";
    return words;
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

void DemoProfile::nameTheUserOn(json &board) const
{
    if (!board.is_object() || !board.contains("entries") || !board.at("entries").is_array())
        return;
    const auto profile = this->profile();
    std::string name = profile.value("firstName", std::string());
    const auto last = profile.value("lastName", std::string());
    if (!last.empty()) {
        // The initial is the last name's first character, however many bytes UTF-8 gives it.
        std::size_t initial = 1;
        while (initial < last.size() && (static_cast<unsigned char>(last[initial]) & 0xC0) == 0x80)
            ++initial;
        name += (name.empty() ? "" : " ") + last.substr(0, initial) + ".";
    }
    for (auto &entry : board["entries"]) {
        if (entry.value("isCurrentUser", false))
            entry["displayName"] = name;
    }
}

json DemoProfile::disclosure(DemoLanguage language) const
{
    const std::lock_guard lock(m_mutex);
    if (language == DemoLanguage::english || !m_disclosure.contains("disclosure"))
        return m_disclosure;
    auto translated = m_disclosure;
    translated["disclosure"] = spanishDisclosureWords(m_disclosure.at("disclosure"));
    return translated;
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
               [profile](const RecordedRequest &request) {
                   return Answer::json(profile->disclosure(demoLanguageOf(request)));
               });
    routes.add("POST", "notifications/cdr-email-disclosure/",
               [profile](const RecordedRequest &request) {
                   return profile->answerDisclosure(request);
               });
}

} // namespace Fake
