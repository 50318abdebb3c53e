/*
 * Keeps the accounts that start without a bank in one list, which the constructor opens with the
 * newcomer and signUp extends. The lookups return copies taken under the mutex, so no caller holds
 * a reference into a vector that may grow. The bank flag is behind a shared pointer, so all copies
 * of an account see the same one.
 */
#include "DemoFreshAccounts.h"

#include "DemoLedger.h"
#include "DemoNewcomer.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

namespace Fake {

namespace {

constexpr auto newcomerPassword = "orvanta-demo";

// The profile a sign-up starts with: its own id, the address and names it signed up with.
nlohmann::json signedUpProfile(std::size_t number, std::string_view email, std::string firstName,
                               std::string lastName)
{
    // The number is padded to 12 digits, so account 1 ends in 000000000001. The id is 36
    // characters long and fits with its terminator.
    char id[40];
    std::snprintf(id, sizeof id, "7a1c0f42-5d3e-4b8a-9c61-%012zu", number);
    return {{"id", id},
            {"email", email},
            {"firstName", std::move(firstName)},
            {"lastName", std::move(lastName)},
            {"displayCurrency", DemoLedger::homeCurrency},
            {"hasPassword", true},
            {"language", "en"}};
}

} // namespace

DemoFreshAccounts::DemoFreshAccounts()
{
    const auto session = DemoNewcomer::session();
    m_accounts.push_back({.email = std::string(DemoNewcomer::email),
                          .password = newcomerPassword,
                          .profile = DemoNewcomer::profile(),
                          .accessToken = session.at("accessToken").get<std::string>(),
                          .refreshToken = session.at("refreshToken").get<std::string>(),
                          .widgetTag = "newcomer",
                          .bankConnected = std::make_shared<std::atomic<bool>>(false)});
}

std::string DemoFreshAccounts::lowerCase(std::string_view email)
{
    std::string lower(email);
    // std::tolower is undefined for negative values, which a plain char may hold, so the
    // characters pass as unsigned.
    std::ranges::transform(lower, lower.begin(),
                           [](unsigned char character) { return char(std::tolower(character)); });
    return lower;
}

bool DemoFreshAccounts::signUp(std::string_view email, std::string password, std::string firstName,
                               std::string lastName)
{
    // Held from the search to the insertion, so two sign-ups with one address cannot both find it
    // free.
    const std::lock_guard lock(m_mutex);
    const std::string address = lowerCase(email);
    if (std::ranges::any_of(m_accounts,
                            [&](const Account &account) { return account.email == address; }))
        return false;
    // Accounts are not removed, so the size is a number not used before. The newcomer is 0 and the
    // first sign-up gets the tag "signup-1".
    const std::size_t number = m_accounts.size();
    const std::string tag = "signup-" + std::to_string(number);
    // The lower-case address is the one lookups compare, while the profile shows the email as it
    // was typed.
    m_accounts.push_back(
            {.email = address,
             .password = std::move(password),
             .profile = signedUpProfile(number, email, std::move(firstName), std::move(lastName)),
             .accessToken = "demo-access-" + tag,
             .refreshToken = "demo-refresh-" + tag,
             .widgetTag = tag,
             .bankConnected = std::make_shared<std::atomic<bool>>(false)});
    return true;
}

std::optional<DemoFreshAccounts::Account> DemoFreshAccounts::withEmail(std::string_view email) const
{
    const std::lock_guard lock(m_mutex);
    const std::string address = lowerCase(email);
    const auto found = std::ranges::find(m_accounts, address, &Account::email);
    return found == m_accounts.end() ? std::nullopt : std::optional(*found);
}

std::optional<DemoFreshAccounts::Account>
DemoFreshAccounts::withAccessToken(std::string_view accessToken) const
{
    const std::lock_guard lock(m_mutex);
    const auto found = std::ranges::find(m_accounts, accessToken, &Account::accessToken);
    return found == m_accounts.end() ? std::nullopt : std::optional(*found);
}

std::optional<DemoFreshAccounts::Account>
DemoFreshAccounts::ofRequest(const RecordedRequest &request) const
{
    constexpr std::string_view bearer = "Bearer ";
    const auto authorization = request.header("Authorization");
    if (!authorization || !authorization->starts_with(bearer))
        return std::nullopt;
    // withAccessToken takes the mutex itself, so it must not be held here.
    return withAccessToken(std::string_view(*authorization).substr(bearer.size()));
}

} // namespace Fake
