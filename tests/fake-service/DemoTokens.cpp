/*
 * Wraps the sign-in handlers so that their answers pass through issuedIn, which maps the refresh
 * token to the route's own access token and, under a lifetime, swaps in a numbered one. Later
 * requests are looked up by that numbered token: refusalOf checks its expiry and asSignedIn puts
 * the route's token back. One mutex guards the lifetime, the counter and both maps; issue and
 * issuedFor rely on their caller holding it, as locking it again would deadlock.
 */
#include "DemoTokens.h"

#include <nlohmann/json.hpp>

#include <string_view>
#include <utility>

namespace Fake {

namespace {

using nlohmann::json;

constexpr std::string_view bearer = "Bearer ";

Answer tokenRefusal()
{
    return Answer::json(
            {{"detail", "Given token not valid for any token type"}, {"code", "token_not_valid"}},
            401);
}

} // namespace

DemoTokens::DemoTokens(std::shared_ptr<const DemoToday> today)
    : m_today(std::move(today))
{ }

void DemoTokens::expireAfter(std::chrono::seconds lifetime)
{
    const std::lock_guard lock(m_mutex);
    // Tokens already issued keep the expiry they were given.
    m_lifetime = lifetime;
}

void DemoTokens::addRoutes(RouteTable &routes)
{
    for (const char *path : {"auth/login/", "auth/login/verify/", "auth/password/change/"}) {
        auto route = routes.find("POST", path);
        if (!route)
            continue;
        // The handler captures `this`, so this object must outlive the route. The sign-in itself
        // runs before the mutex is taken.
        routes.add("POST", path,
                   [this, signIn = std::move(route->handler)](const RecordedRequest &request) {
                       return issuedIn(signIn(request));
                   });
    }
    routes.add("POST", "auth/refresh/",
               [this](const RecordedRequest &request) { return refreshed(request); });
}

std::optional<Answer> DemoTokens::refusalOf(const RecordedRequest &request) const
{
    const std::lock_guard lock(m_mutex);
    const auto *issued = issuedFor(request);
    // The expiry second itself is refused: a token issued at 12:00:00 for 60 s is last good at
    // 12:00:59.
    if (issued && m_today->now() >= issued->expiresAt)
        return tokenRefusal();
    return std::nullopt;
}

RecordedRequest DemoTokens::asSignedIn(RecordedRequest request) const
{
    const std::lock_guard lock(m_mutex);
    const auto *issued = issuedFor(request);
    if (!issued)
        return request;
    for (auto &[name, value] : request.headers) {
        if (name == "Authorization")
            value = std::string(bearer) + issued->written;
    }
    return request;
}

Answer DemoTokens::issuedIn(Answer answer)
{
    auto session = json::parse(answer.body, nullptr, false);
    if (!session.is_object() || !session.value("accessToken", json()).is_string())
        return answer;
    const auto written = session.at("accessToken").get<std::string>();
    const std::lock_guard lock(m_mutex);
    // Kept even while no lifetime is set, so that a session begun before expireAfter can still be
    // renewed.
    if (session.value("refreshToken", json()).is_string())
        m_refreshTokens[session.at("refreshToken").get<std::string>()] = written;
    if (!m_lifetime)
        return answer;
    session["accessToken"] = issue(written);
    answer.body = session.dump();
    return answer;
}

Answer DemoTokens::refreshed(const RecordedRequest &request)
{
    const auto body = json::parse(request.body, nullptr, false);
    const auto sent = body.is_object() ? body.value("refreshToken", json()) : json();
    const std::lock_guard lock(m_mutex);
    const auto renewed = sent.is_string() ? m_refreshTokens.find(sent.get<std::string>())
                                          : m_refreshTokens.end();
    if (renewed == m_refreshTokens.end())
        return tokenRefusal();
    return Answer::json({{"accessToken", m_lifetime ? issue(renewed->second) : renewed->second}});
}

// Needs m_lifetime set. The counter keeps tokens of the same route token apart: "abc" becomes
// "abc.1", then "abc.2".
std::string DemoTokens::issue(const std::string &written)
{
    auto token = written + "." + std::to_string(++m_issuedCount);
    m_accessTokens[token] = {written, m_today->now() + *m_lifetime};
    return token;
}

// The pointer leads into m_accessTokens, so it is used only under the caller's lock. Null means no
// Bearer header or a token not issued here.
const DemoTokens::Issued *DemoTokens::issuedFor(const RecordedRequest &request) const
{
    const auto authorization = request.header("Authorization");
    if (!authorization || !authorization->starts_with(bearer))
        return nullptr;
    const auto found = m_accessTokens.find(std::string_view(*authorization).substr(bearer.size()));
    return found == m_accessTokens.end() ? nullptr : &found->second;
}

} // namespace Fake
