/*
 * Checks the requests that the sign-in, sign-up and account routes produce, and how the client
 * treats a refused public one. Two functions return tables of rows, each pairing a built route
 * with the request expected of it, and the INSTANTIATE lines hand them to the parameterised
 * RouteCatalogueTest. The fixture after them instead sends public routes through an APIClient to a
 * fake service that answers 401. Its test then looks at the recorded requests, the sign-out
 * counter and the token store, which the client was given too.
 */
#include "Networking/RouteCatalogue.h"

#include "FakeService.h"
#include "Networking/APIClient.h"
#include "Networking/Routers/AuthRouter.h"
#include "Networking/Routers/PublicAuthRouter.h"
#include "Networking/Routers/PublicPasskeyRouter.h"
#include "TestSupport/MemorySessionTokens.h"
#include "TestSupport/OrdinaryTime.h"
#include "TestSupport/RunTask.h"

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;
using namespace nlohmann::literals;
using RouteCatalogue::built;
using TestSupport::runTask;

namespace {

// Nothing is set here, so a route given this source must leave attributionToken and
// storefrontCountry out of its body.
const InstallSource unknownInstallSource;
// The first value is expected as attributionToken, the second as storefrontCountry. Each stands
// alone: the signup row with {std::nullopt, NZ} must send just the country.
const InstallSource knownInstallSource {u"attr-7f3a"_s, u"AU"_s};

// Empty arguments are treated differently by route: signup must send empty names as "", while
// appleSignIn must drop them, so Maya with an empty last name gives firstName and no lastName. The
// key style differs too, first_name in signup and firstName in appleSignIn, so a body can't be
// copied from one to the other.
std::vector<RouteCatalogue::Row> publicAuthRoutes()
{
    constexpr auto publicAccess = RouterSession::publicAccess;
    // Designated initializers must follow the order in which Row declares its members, or the code
    // doesn't compile. The _json texts are parsed while the table is built, so malformed JSON
    // throws before its row can be tested. nlohmann::json keeps object keys sorted, so the order
    // they are written in carries no weight. Codes stay strings: 042917 as a number would lose its
    // leading zero.
    return {
            {.name = "login without a device token",
             .built = built(PublicAuthRouter::login(u"maya@example.com"_s, u"s3cret pass"_s,
                                                    std::nullopt)),
             .method = "POST",
             .path = "auth/login/",
             .body = R"({"email": "maya@example.com", "password": "s3cret pass"})"_json,
             .session = publicAccess},
            {.name = "login with a remembered device token",
             .built = built(PublicAuthRouter::login(u"maya@example.com"_s, u"s3cret pass"_s,
                                                    u"device-5c7a"_s)),
             .method = "POST",
             .path = "auth/login/",
             .body = R"({"email": "maya@example.com", "password": "s3cret pass",
                         "deviceToken": "device-5c7a"})"_json,
             .session = publicAccess},
            {.name = "verifyLoginCode",
             .built = built(PublicAuthRouter::verifyLoginCode(u"ch_91"_s, u"042917"_s, false,
                                                              u"Maya's ThinkPad"_s)),
             .method = "POST",
             .path = "auth/login/verify/",
             .body = R"({"challengeId": "ch_91", "code": "042917", "rememberDevice": false,
                         "deviceLabel": "Maya's ThinkPad"})"_json,
             .session = publicAccess},
            {.name = "resendLoginCode",
             .built = built(PublicAuthRouter::resendLoginCode(u"ch_91"_s)),
             .method = "POST",
             .path = "auth/login/resend/",
             .body = R"({"challengeId": "ch_91"})"_json,
             .session = publicAccess},
            {.name = "signup with empty names still sends them",
             .built = built(PublicAuthRouter::signup(u"maya@example.com"_s, u"pw"_s, u""_s, u""_s,
                                                     u"lumbry"_s, unknownInstallSource)),
             .method = "POST",
             .path = "accounts/signup/",
             .body = R"({"email": "maya@example.com", "password": "pw", "first_name": "",
                         "last_name": "", "product": "lumbry"})"_json,
             .session = publicAccess},
            {.name = "signup with a known install source",
             .built
             = built(PublicAuthRouter::signup(u"maya@example.com"_s, u"pw"_s, u"Maya"_s,
                                              u"Lindqvist"_s, u"lumbry"_s, knownInstallSource)),
             .method = "POST",
             .path = "accounts/signup/",
             .body = R"({"email": "maya@example.com", "password": "pw", "first_name": "Maya",
                         "last_name": "Lindqvist", "product": "lumbry",
                         "attributionToken": "attr-7f3a", "storefrontCountry": "AU"})"_json,
             .session = publicAccess},
            {.name = "signup with only a storefront country",
             .built = built(PublicAuthRouter::signup(u"maya@example.com"_s, u"pw"_s, u"Maya"_s,
                                                     u"Lindqvist"_s, u"lumbry"_s,
                                                     {std::nullopt, u"NZ"_s})),
             .method = "POST",
             .path = "accounts/signup/",
             .body = R"({"email": "maya@example.com", "password": "pw", "first_name": "Maya",
                         "last_name": "Lindqvist", "product": "lumbry",
                         "storefrontCountry": "NZ"})"_json,
             .session = publicAccess},
            {.name = "verifyEmail",
             .built = built(PublicAuthRouter::verifyEmail(u"718204"_s)),
             .method = "POST",
             .path = "accounts/signup/verify/",
             .body = R"({"code": "718204"})"_json,
             .session = publicAccess},
            {.name = "resendVerification",
             .built = built(PublicAuthRouter::resendVerification(u"maya@example.com"_s)),
             .method = "POST",
             .path = "accounts/signup/resend/",
             .body = R"({"email": "maya@example.com"})"_json,
             .session = publicAccess},
            {.name = "passwordReset",
             .built = built(PublicAuthRouter::passwordReset(u"maya@example.com"_s)),
             .method = "POST",
             .path = "accounts/password/reset/",
             .body = R"({"email": "maya@example.com"})"_json,
             .session = publicAccess},
            {.name = "passwordResetConfirm sends the new password as password",
             .built = built(PublicAuthRouter::passwordResetConfirm(u"553190"_s, u"n3w pass"_s)),
             .method = "POST",
             .path = "accounts/password/reset/verified/",
             .body = R"({"code": "553190", "password": "n3w pass"})"_json,
             .session = publicAccess},
            {.name = "appleSignIn for a sign-up with every value",
             .built = built(PublicAuthRouter::appleSignIn(
                     u"id-token"_s, u"auth-code"_s, u"raw-nonce"_s, u"Maya"_s, u"Lindqvist"_s,
                     AppleSignInIntent::signUp, knownInstallSource)),
             .method = "POST",
             .path = "auth/external/apple/",
             .body = R"({"identityToken": "id-token", "nonce": "raw-nonce", "intent": "sign_up",
                         "authorizationCode": "auth-code", "firstName": "Maya",
                         "lastName": "Lindqvist", "attributionToken": "attr-7f3a",
                         "storefrontCountry": "AU"})"_json,
             .session = publicAccess},
            {.name = "appleSignIn without a code, names or install source",
             .built = built(PublicAuthRouter::appleSignIn(
                     u"id-token"_s, std::nullopt, u"raw-nonce"_s, u""_s, u""_s,
                     AppleSignInIntent::signIn, unknownInstallSource)),
             .method = "POST",
             .path = "auth/external/apple/",
             .body = R"({"identityToken": "id-token", "nonce": "raw-nonce",
                         "intent": "sign_in"})"_json,
             .session = publicAccess},
            {.name = "appleSignIn with only a first name",
             .built = built(PublicAuthRouter::appleSignIn(
                     u"id-token"_s, std::nullopt, u"raw-nonce"_s, u"Maya"_s, u""_s,
                     AppleSignInIntent::signIn, unknownInstallSource)),
             .method = "POST",
             .path = "auth/external/apple/",
             .body = R"({"identityToken": "id-token", "nonce": "raw-nonce", "intent": "sign_in",
                         "firstName": "Maya"})"_json,
             .session = publicAccess},
            {.name = "appleAppCode",
             .built = built(PublicAuthRouter::appleAppCode(u"app-code-1"_s)),
             .method = "POST",
             .path = "auth/external/apple/app-code/",
             .body = R"({"code": "app-code-1"})"_json,
             .session = publicAccess},
    };
}

// The rows run only through this instantiation, once for each test of RouteCatalogueTest.
// GoogleTest needs the names from rowName to be unique within it, so a new row needs a name that
// stays distinct. The prefix keeps these tests apart from those of the AuthRouter table, which
// fill the same suite.
INSTANTIATE_TEST_SUITE_P(PublicAuthRouter, RouteCatalogueTest,
                         ::testing::ValuesIn(publicAuthRoutes()), RouteCatalogue::rowName);

// Leaves the other members unset. The body expected for it holds timeZone alone, which pins the
// rule that an unset member is left out, not sent as null or empty.
ProfileChanges onlyTimeZone()
{
    ProfileChanges changes;
    changes.timeZone = u"Australia/Adelaide"_s;
    return changes;
}

// Wraps one language change with nothing else set. The table shows three outcomes: an unset
// language leaves the key out, set(u"es"_s) sends "es", and followDevice() sends an empty string.
// An empty language in the body is therefore an instruction, not a missing value.
ProfileChanges language(const ProfileChanges::LanguageChange &change)
{
    ProfileChanges changes;
    changes.language = change;
    return changes;
}

// The names are set to empty text, which differs from leaving them unset: the body must carry
// firstName and lastName as "", whereas onlyTimeZone() must produce neither key.
ProfileChanges everyMemberWithEmptyNames()
{
    return {.firstName = u""_s,
            .lastName = u""_s,
            .displayCurrency = u"NZD"_s,
            .timeZone = u"Pacific/Auckland"_s,
            .language = ProfileChanges::LanguageChange::set(u"en"_s)};
}

// No body and an empty body are different expectations here: logout and cancelDeletion post
// nothing, while updateProfile({}) must still send {}. The updateProfile, getUser and
// deleteAccount rows share the path auth/user/, so the method alone tells those routes apart.
std::vector<RouteCatalogue::Row> authRoutes()
{
    using Language = ProfileChanges::LanguageChange;
    // The empty change set spells out nlohmann::json::object() because a default-made json value
    // is null, not {}. requestDeletionWithCashOut takes no argument yet must send confirmCashOut
    // as true, so the route itself supplies the confirmation.
    return {
            {.name = "updateProfile with only a time zone",
             .built = built(AuthRouter::updateProfile(onlyTimeZone())),
             .method = "PATCH",
             .path = "auth/user/",
             .body = R"({"timeZone": "Australia/Adelaide"})"_json},
            {.name = "updateProfile setting the language",
             .built = built(AuthRouter::updateProfile(language(Language::set(u"es"_s)))),
             .method = "PATCH",
             .path = "auth/user/",
             .body = R"({"language": "es"})"_json},
            {.name = "updateProfile following the device language",
             .built = built(AuthRouter::updateProfile(language(Language::followDevice()))),
             .method = "PATCH",
             .path = "auth/user/",
             .body = R"({"language": ""})"_json},
            {.name = "updateProfile with every member sends empty names as they are",
             .built = built(AuthRouter::updateProfile(everyMemberWithEmptyNames())),
             .method = "PATCH",
             .path = "auth/user/",
             .body = R"({"firstName": "", "lastName": "", "displayCurrency": "NZD",
                         "timeZone": "Pacific/Auckland", "language": "en"})"_json},
            {.name = "updateProfile with nothing set",
             .built = built(AuthRouter::updateProfile({})),
             .method = "PATCH",
             .path = "auth/user/",
             .body = nlohmann::json::object()},
            {.name = "changePassword",
             .built = built(AuthRouter::changePassword(u"old pass"_s, u"new pass"_s)),
             .method = "POST",
             .path = "auth/password/change/",
             .body = R"({"currentPassword": "old pass", "newPassword": "new pass"})"_json},
            {.name = "widgetToken",
             .built = built(AuthRouter::widgetToken(u"host-3f1e"_s)),
             .method = "POST",
             .path = "auth/widget-token/",
             .body = R"({"deviceId": "host-3f1e"})"_json},
            {.name = "revokeWidgetToken",
             .built = built(AuthRouter::revokeWidgetToken(u"host-3f1e"_s)),
             .method = "POST",
             .path = "auth/widget-token/revoke/",
             .body = R"({"deviceId": "host-3f1e"})"_json},
            {.name = "getUser declares JSON content without a body",
             .built = built(AuthRouter::getUser()),
             .method = "GET",
             .path = "auth/user/"},
            {.name = "logout posts no body at all",
             .built = built(AuthRouter::logout()),
             .method = "POST",
             .path = "auth/logout/"},
            {.name = "deleteAccount",
             .built = built(AuthRouter::deleteAccount()),
             .method = "DELETE",
             .path = "auth/user/"},
            {.name = "requestDeletionWithCashOut",
             .built = built(AuthRouter::requestDeletionWithCashOut()),
             .method = "POST",
             .path = "account/deletion/",
             .body = R"({"confirmCashOut": true})"_json},
            {.name = "deletionStatus",
             .built = built(AuthRouter::deletionStatus()),
             .method = "GET",
             .path = "account/deletion/status/"},
            {.name = "cancelDeletion posts no body at all",
             .built = built(AuthRouter::cancelDeletion()),
             .method = "POST",
             .path = "account/deletion/cancel/"},
    };
}

INSTANTIATE_TEST_SUITE_P(AuthRouter, RouteCatalogueTest, ::testing::ValuesIn(authRoutes()),
                         RouteCatalogue::rowName);

// A signed-in client: tokens are stored, and a refresh would succeed if one were asked.
class PublicRouteSessionTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_fake.start();
        // Answers any number of refreshes, so an unwanted one would succeed quietly and has to be
        // caught by counting. Its token differs from stored-access, so a stored result would show
        // up in the token check too.
        m_fake.script("POST", "auth/refresh/", {.body = R"({"accessToken":"fresh-access"})"},
                      FakeService::Repeat::Always);
        m_client = std::make_unique<APIClient>(
                APIClient::Dependencies {m_tokens,
                                         [this]() -> QCoro::Task<> {
                                             // Only counts the call and leaves the tokens alone.
                                             // The co_return after it makes the lambda a
                                             // coroutine, which lets it return a QCoro::Task<>
                                             // without awaiting anything.
                                             ++m_signOuts;
                                             co_return;
                                         },
                                         QUrl(QString::fromStdString(m_fake.baseUrl()))});
    }

    // Declared before m_client, as m_tokens is: members are destroyed in reverse order, so the
    // client goes while the service and the store still exist.
    FakeService m_fake {TestSupport::ordinaryServiceTime()};
    // Both tokens are present, so the client has a bearer token it could wrongly attach and a
    // refresh token it could wrongly use.
    std::shared_ptr<MemorySessionTokens> m_tokens
            = std::make_shared<MemorySessionTokens>(u"stored-access"_s, u"stored-refresh"_s);
    std::unique_ptr<APIClient> m_client;
    int m_signOuts = 0;
};

// Refuses four public routes in turn through one client. Each 401 must reach the caller as an
// APIError after a single request. The refresh, sign-out and token checks stand after the loop, so
// they cover all four refusals together.
TEST_F(PublicRouteSessionTest, SendsNoBearerTokenAndARefusalStartsNoRefreshNorSignOut)
{
    const struct
    {
        const char *name;
        // Has to match the route that send builds, since the scripted answer and the recorded
        // requests are both looked up by it. The four paths differ, so each count covers one case.
        const char *path;
        // Each lambda has a type of its own, so std::function gives the array one member type.
        // They capture nothing and hand back the client's task, which the loop passes to runTask.
        std::function<QCoro::Task<StatusAndBody>(APIClient &)> send;
    } cases[] = {
            {"login", "auth/login/",
             [](APIClient &client) {
                 return client.requestStatus(
                         PublicAuthRouter::login(u"maya@example.com"_s, u"wrong"_s, std::nullopt),
                         false, {});
             }},
            {"appleSignIn", "auth/external/apple/",
             [](APIClient &client) {
                 return client.requestStatus(
                         PublicAuthRouter::appleSignIn(u"id-token"_s, std::nullopt, u"nonce"_s,
                                                       u""_s, u""_s, AppleSignInIntent::signIn,
                                                       unknownInstallSource),
                         false, {});
             }},
            {"passkey signInOptions", "auth/passkeys/authenticate/options/",
             [](APIClient &client) {
                 return client.requestStatus(PublicPasskeyRouter::signInOptions(), false, {});
             }},
            {"passkey signIn", "auth/passkeys/authenticate/",
             [](APIClient &client) {
                 return client.requestStatus(
                         PublicPasskeyRouter::signIn(u"pks_1"_s, JsonBody().set("id", u"cred-1"_s)),
                         false, {});
             }},
    };
    for (const auto &testCase : cases) {
        SCOPED_TRACE(testCase.name);
        m_fake.script("POST", testCase.path,
                      Fake::Answer::json(nlohmann::json {{"detail", "Invalid credentials."}}, 401));

        EXPECT_THROW(runTask(testCase.send(*m_client)), APIError);

        const auto sent = m_fake.requestsTo("POST", testCase.path);
        // One request means the 401 led to no retry. This is an ASSERT because sent[0] would be
        // out of range on an empty result; a failure here ends the whole test, remaining cases
        // included.
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_FALSE(sent[0].header("Authorization"));
    }
    EXPECT_EQ(m_fake.requestCount("POST", "auth/refresh/"), 0u);
    EXPECT_EQ(m_signOuts, 0);
    // Unchanged tokens rule out a refresh result being stored, and also a session cleared without
    // the sign-out callback being called.
    EXPECT_EQ(m_tokens->accessToken(), u"stored-access"_s);
    EXPECT_EQ(m_tokens->refreshToken(), u"stored-refresh"_s);
}

} // namespace
