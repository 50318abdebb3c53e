// The access tokens of the fake's sessions. Until a lifetime is set they never expire, as the
// fake has always answered. With one, each access token a sign-in answers with is one of its own,
// good for that long on the service's clock: a request that carries it later is refused (401), and
// auth/refresh/ answers the refresh token a sign-in gave with a new access token, refusing (401)
// any other. The routes behind never see a token's own part: a request carrying a token still good
// reaches them with the token the sign-in's route wrote. Safe to use from any thread.
#pragma once

#include "Answer.h"
#include "DemoToday.h"
#include "RecordedRequest.h"
#include "RouteTable.h"

#include <chrono>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

namespace Fake {

class DemoTokens
{
public:
    explicit DemoTokens(std::shared_ptr<const DemoToday> today);

    void expireAfter(std::chrono::seconds lifetime);
    // Makes the answers of the routes that sign in (those the table has of auth/login/,
    // auth/login/verify/ and auth/password/change/) give tokens of their own, and adds
    // auth/refresh/.
    void addRoutes(RouteTable &routes);
    // The refusal of a request whose access token has expired; none for any other.
    std::optional<Answer> refusalOf(const RecordedRequest &request) const;
    // The request as the routes see it: with the token the sign-in's route wrote.
    RecordedRequest asSignedIn(RecordedRequest request) const;

private:
    struct Issued
    {
        std::string written;
        std::chrono::sys_seconds expiresAt;
    };

    Answer issuedIn(Answer answer);
    Answer refreshed(const RecordedRequest &request);
    std::string issue(const std::string &written);
    const Issued *issuedFor(const RecordedRequest &request) const;

    const std::shared_ptr<const DemoToday> m_today;
    mutable std::mutex m_mutex;
    std::optional<std::chrono::seconds> m_lifetime;
    unsigned long m_issuedCount = 0;
    std::map<std::string, Issued, std::less<>> m_accessTokens;
    // The access token each sign-in's refresh token renews, as its route wrote it.
    std::map<std::string, std::string, std::less<>> m_refreshTokens;
};

} // namespace Fake
