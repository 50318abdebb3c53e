/*
 * Answers the fake service's sign-in, sign-up, e-mail confirmation and password routes, with
 * outcomes chosen by particular values in the request body. addRoutes registers the handlers, and
 * login and signup share one DemoFreshAccounts, so an account made by signup can sign in later.
 * The remaining handlers keep no state of their own. changePassword wraps the handler already
 * registered for its route, so that route must be in the table before addRoutes runs.
 */
#include "DemoAccounts.h"

#include "DemoLanguage.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Fake::DemoAccounts {

namespace {

using nlohmann::json;

// The address decides how login goes: one account is asked for a code, one gets in with the
// password alone and one is refused. accountOf compares them with lower-cased input, so they must
// be written in lower case.
constexpr std::string_view codeAccount = "demo@orvanta.example";
constexpr std::string_view quickAccount = "quick@orvanta.example";
constexpr std::string_view lockedAccount = "locked@orvanta.example";
constexpr std::string_view accountPassword = "orvanta-demo";

// Handed out by login and expected back by verifyLoginCode, which ties the two steps together.
constexpr auto challengeId = "otp_demo_4f1c9a";
// Its length must agree with the codeLength that login announces.
constexpr auto loginCode = "123456";
constexpr auto sentTo = "d\u2022\u2022\u2022@orvanta.example";

// Lets this computer skip the code at its next sign-in.
constexpr auto deviceToken = "demo-device-5c7a2e91";

// Refused both when confirming an e-mail address and when confirming a password reset.
constexpr auto invalidCode = "000000";
constexpr auto alreadyVerifiedCode = "111111";

enum class Account { code, quick, locked };

// A started session. Its user stands in for the demo user, whose profile DemoUser puts in its
// place.
json session(bool remembersDevice)
{
    json answer = {{"accessToken", "demo-access-5e0d2b17a9c3"},
                   {"refreshToken", "demo-refresh-c84f1a6e2d97"},
                   {"user",
                    {{"id", "usr_demo"},
                     {"email", "demo@orvanta.example"},
                     {"firstName", "Maya"},
                     {"lastName", "Lindqvist"}}}};
    // Present only when the client asked to be remembered; otherwise the key is left out
    // altogether.
    if (remembersDevice)
        answer["deviceToken"] = deviceToken;
    return answer;
}

json bodyOf(const RecordedRequest &request)
{
    // With exceptions off, a malformed body gives a discarded value instead of throwing. That is
    // not an object, so textOf then treats every field as missing.
    return json::parse(request.body, nullptr, false);
}

// A missing key, a null and a value of another type all give no value, so callers need not tell
// them apart. The checks must come before at() and get(), which would throw.
std::optional<std::string> textOf(const json &body, const char *key)
{
    if (!body.is_object() || !body.contains(key) || !body.at(key).is_string())
        return std::nullopt;
    return body.at(key).get<std::string>();
}

bool isBlank(const std::string &text)
{
    // Empty text counts as blank too, as all_of holds for an empty range. The unsigned char
    // matters because std::isspace is undefined for negative values, which bytes outside ASCII can
    // have.
    return std::ranges::all_of(text,
                               [](unsigned char character) { return std::isspace(character); });
}

// Addresses are matched regardless of case, as the service does; passwords exactly.
std::optional<Account> accountOf(const json &body)
{
    // A missing e-mail becomes an empty string, which matches none of the built-in accounts.
    const std::string email
            = DemoFreshAccounts::lowerCase(textOf(body, "email").value_or(std::string()));
    if (email == codeAccount)
        return Account::code;
    if (email == quickAccount)
        return Account::quick;
    if (email == lockedAccount)
        return Account::locked;
    return std::nullopt;
}

Answer refusal(int status, const char *detail)
{
    return Answer::json({{"detail", detail}}, status);
}

Answer wrongPassword()
{
    return refusal(400, "Incorrect e-mail or password.");
}

// Built-in accounts are looked up first, then those signed up during the run. An address known to
// neither gets a demo session without a password check.
Answer login(const RecordedRequest &request, const DemoFreshAccounts &freshAccounts)
{
    const auto body = bodyOf(request);
    const auto account = accountOf(body);
    if (!account) {
        const auto fresh = freshAccounts.withEmail(textOf(body, "email").value_or(std::string()));
        if (!fresh)
            return Answer::json(session(false));
        // A missing password has no value and so never equals the stored one; it is refused like a
        // wrong one.
        if (textOf(body, "password") != fresh->password)
            return wrongPassword();
        return Answer::json({{"accessToken", fresh->accessToken},
                             {"refreshToken", fresh->refreshToken},
                             {"user", fresh->profile}});
    }
    // Comes before the password check, so the locked account gets this refusal even with the right
    // password.
    if (*account == Account::locked)
        return refusal(401, "This account is locked. Reset your password to sign in again.");
    if (textOf(body, "password") != accountPassword)
        return wrongPassword();
    // The token that session() gave out after an earlier code stands in for the code only; the
    // password has been checked by now.
    const bool remembered = textOf(body, "deviceToken") == deviceToken;
    if (*account == Account::quick || remembered)
        return Answer::json(session(false));
    return Answer::json({{"mfaRequired", true},
                         {"challengeId", challengeId},
                         {"codeLength", 6},
                         {"sentTo", sentTo}});
}

Answer verifyLoginCode(const RecordedRequest &request)
{
    const auto body = bodyOf(request);
    if (textOf(body, "challengeId") == challengeId && textOf(body, "code") != loginCode)
        return refusal(400, "That code is not right. Check the e-mail and try again.");
    // Only the JSON value true counts; the text "true" or the number 1 does not.
    const bool remember = body.is_object() && body.contains("rememberDevice")
            && body.at("rememberDevice") == true;
    return Answer::json(session(remember));
}

// Errors are gathered for all four fields before answering, so the client can show them together.
// A body holding nothing but a blank e-mail gives four: one for the blank and three for the
// missing fields.
Answer signup(const RecordedRequest &request, DemoFreshAccounts &freshAccounts)
{
    const auto body = bodyOf(request);
    json fieldErrors = json::object();
    for (const auto *key : {"email", "password", "first_name", "last_name"}) {
        const auto text = textOf(body, key);
        // The names must be present but may be blank; only the e-mail and password are refused
        // when blank.
        if (!text)
            fieldErrors[key] = json::array({"This field is required."});
        else if (isBlank(*text)
                 && (std::string_view(key) == "email" || std::string_view(key) == "password"))
            fieldErrors[key] = json::array({"This field may not be blank."});
    }
    const auto text = [&body](const char *key) {
        return textOf(body, key).value_or(std::string());
    };
    // Skipped when the e-mail already has an error, which this would overwrite. It covers the
    // built-in accounts, which freshAccounts is not asked about here.
    if (!fieldErrors.contains("email") && accountOf(body))
        fieldErrors["email"] = json::array({"An account with this e-mail already exists."});
    if (!fieldErrors.empty())
        return Answer::json(fieldErrors, 400);
    // A refusal by signUp gets the same message and status as a built-in address that is already
    // taken.
    if (!freshAccounts.signUp(text("email"), text("password"), text("first_name"),
                              text("last_name")))
        return Answer::json({{"email", {"An account with this e-mail already exists."}}}, 400);
    return Answer::json({{"detail",
                          nameInLanguage(demoLanguageOf(request),
                                         "We sent you an e-mail to confirm your address.")}},
                        201);
}

// Two fixed codes bring out the refusals; another code, or none, counts as verified.
Answer verifyEmail(const RecordedRequest &request)
{
    const auto code = textOf(bodyOf(request), "code");
    if (code == invalidCode)
        return Answer::json(
                {{"code", "invalid_code"}, {"detail", "That code is not valid or has expired."}},
                400);
    if (code == alreadyVerifiedCode)
        return Answer::json({{"code", "already_verified"},
                             {"detail", "This e-mail address is already verified."}},
                            400);
    return Answer::json({{"detail", nameInLanguage(demoLanguageOf(request), "Email verified.")}});
}

Answer confirmPasswordReset(const RecordedRequest &request)
{
    if (textOf(bodyOf(request), "code") == invalidCode)
        return refusal(400, "That reset link has expired. Ask for a new one.");
    // An empty body goes without a Content-Type, so the default JSON type has to be cleared.
    return Answer {204, {}, std::nullopt};
}

// Two fixed values bring out the refusals, and the current password is looked at first. Everything
// else goes on to the wrapped handler, which gives the real outcome.
Answer changePassword(const RecordedRequest &request, const RouteTable::Handler &accepted)
{
    const auto body = bodyOf(request);
    if (textOf(body, "currentPassword") == "wrong-password")
        return refusal(400, "Your current password is incorrect.");
    if (textOf(body, "newPassword") == "password123")
        return Answer::json({{"newPassword", {"This password is too common."}}}, 400);
    return accepted(request);
}

} // namespace

void addRoutes(RouteTable &routes, const std::shared_ptr<DemoFreshAccounts> &freshAccounts)
{
    // The existing handler is taken out of the found route and kept inside the new one. When no
    // such route exists, none is added.
    if (auto change = routes.find("POST", "auth/password/change/")) {
        routes.add("POST", "auth/password/change/",
                   [accepted = std::move(change->handler)](const RecordedRequest &request) {
                       return changePassword(request, accepted);
                   });
    }
    // The handler holds its own shared pointer, which keeps the accounts alive as long as the
    // route is.
    routes.add("POST", "auth/login/", [freshAccounts](const RecordedRequest &request) {
        return login(request, *freshAccounts);
    });
    routes.add("POST", "auth/login/verify/", verifyLoginCode);
    routes.add("POST", "accounts/signup/", [freshAccounts](const RecordedRequest &request) {
        return signup(request, *freshAccounts);
    });
    routes.add("POST", "accounts/signup/verify/", verifyEmail);
    routes.add("POST", "accounts/password/reset/verified/", confirmPasswordReset);
}

} // namespace Fake::DemoAccounts
