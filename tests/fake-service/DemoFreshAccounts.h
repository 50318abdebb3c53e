// The users of the fake service who start afresh, with no bank connected: the newcomer
// (DemoNewcomer.h), and every account signed up while the fake runs (DemoAccounts.h), each a user
// of their own, with the names they signed up with. Each holds a session of its own and whether
// its bank is connected yet; DemoUser gives each a world of its own and DemoNewcomer answers
// each as the newcomer is answered. Safe to use from any thread.
#pragma once

#include "RecordedRequest.h"

#include <nlohmann/json.hpp>

#include <atomic>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Fake {

class DemoFreshAccounts
{
public:
    struct Account
    {
        std::string email;
        std::string password;
        // As auth/user/ answers it before any change.
        nlohmann::json profile;
        std::string accessToken;
        std::string refreshToken;
        // What tells its widget token from the demo user's.
        std::string widgetTag;
        std::shared_ptr<std::atomic<bool>> bankConnected;
    };

    // Holds the newcomer from the start.
    DemoFreshAccounts();

    // Signs up an account with the next tokens; false, changing nothing, when one of the accounts
    // has the address already (in any case).
    bool signUp(std::string_view email, std::string password, std::string firstName,
                std::string lastName);
    // The account with the address, in any case.
    std::optional<Account> withEmail(std::string_view email) const;
    // The account whose access token, as its sign-in wrote it, the request carries.
    std::optional<Account> ofRequest(const RecordedRequest &request) const;
    std::optional<Account> withAccessToken(std::string_view accessToken) const;

    static std::string lowerCase(std::string_view email);

private:
    mutable std::mutex m_mutex;
    std::vector<Account> m_accounts;
};

} // namespace Fake
