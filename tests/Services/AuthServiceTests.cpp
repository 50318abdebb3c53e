/*
 * Drives AuthService over a fake of the sign-in service, from password, e-mailed code and Apple
 * sign-in to sign-up, reset and password change. Tests either script an answer for a route or
 * leave the fake to answer by itself, run the task, and compare the outcome, the JSON body sent
 * and the token store. Outcomes of different types are mostly reduced to one text, so that
 * sessions, challenges and errors fit in the same table. A script or a stored token has to be set
 * before the call that depends on it.
 */
#include "Services/AuthService.h"

#include "Networking/APIError.h"
#include "Networking/APIErrorText.h"
#include "Platform/CancellationToken.h"
#include "Platform/DecodingError.h"
#include "Services/SignInOverFake.h"
#include "Services/WebAppleSignIn.h"
#include "Shared/LanguageTest.h"
#include "TestSupport/QtPrinters.h"
#include "TestSupport/RunTask.h"
#include "TestSupport/ScopedPreferences.h"

#include <QCoreApplication>
#include <QThreadPool>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <functional>
#include <future>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <variant>

using namespace Qt::StringLiterals;
using TestSupport::runTask;

namespace {

constexpr auto loginPath = "auth/login/";
constexpr auto verifyPath = "auth/login/verify/";
constexpr auto appCodePath = "auth/external/apple/app-code/";
constexpr auto applePath = "auth/external/apple/";

// A complete session, shared by several tests. It is const, so a test that needs a device token
// adds it to a copy. outcomeText() writes this answer as "session(access-1)".
const nlohmann::json sessionAnswer
        = {{"accessToken", "access-1"},
           {"refreshToken", "refresh-1"},
           {"user",
            {{"id", "u-1"}, {"email", "m@example.com"}, {"firstName", "M"}, {"lastName", "L"}}}};

// What a sign-in gave, written out so that rows of different outcomes compare as one text.
template<typename T> std::string outcomeText(QCoro::Task<T> task)
{
    // The task runs to its end here, so the request is sent and answered by the time the text is
    // returned. Only an APIError becomes text; another exception passes through and fails the
    // test.
    try {
        const T value = runTask(std::move(task));
        // A LoginOutcome holds either a challenge or a session and has to be unpacked first, while
        // the other results carry the access token directly. The choice is made at compile time
        // because neither branch would compile for the other kind of type.
        if constexpr (std::is_same_v<T, LoginOutcome>) {
            if (const auto *challenge = std::get_if<LoginChallenge>(&value.value))
                return "code(" + challenge->challengeId.toStdString() + ", "
                        + std::to_string(challenge->codeLength) + ", "
                        + challenge->sentTo.toStdString() + ")";
            return "session(" + std::get<LoginResponse>(value.value).accessToken.toStdString()
                    + ")";
        } else {
            return "session(" + value.accessToken.toStdString() + ")";
        }
    } catch (const APIError &error) {
        return apiErrorText(error);
    }
}

class AuthServiceTest : public ::testing::Test
{
protected:
    TestSupport::ScopedPreferences m_preferences;
};

TEST_F(AuthServiceTest, APasswordSignInSendsWhatWasTypedAndTheRememberedDeviceOnlyWhenKnown)
{
    SignInOverFake over;
    // The blanks and capitals matter: the expected bodies repeat them exactly, so trimming or
    // lower-casing either value on the way out fails the test.
    const QString email = u" Maya@Example.com"_s;
    const QString password = u"  two Words  "_s;

    runTask(over.service->submitLogin(email, password, {}));
    EXPECT_EQ(over.lastRequest(loginPath).jsonBody(),
              (nlohmann::json {{"email", " Maya@Example.com"}, {"password", "  two Words  "}}));

    // Before this line no device is known, and the first body may not contain the key at all, not
    // even as null or an empty string, because whole objects are compared. The same call then has
    // to pick up the stored token by itself.
    over.tokens->store(u"device-1"_s, TokenStore::Key::mfaDeviceToken);
    runTask(over.service->submitLogin(email, password, {}));
    EXPECT_EQ(over.lastRequest(loginPath).jsonBody(),
              (nlohmann::json {{"email", " Maya@Example.com"},
                               {"password", "  two Words  "},
                               {"deviceToken", "device-1"}}));
}

TEST_F(AuthServiceTest, TheFakesDemoAccountsAnswerAsTheServiceDoes)
{
    // The rows pin down how the fake matches: the address without regard to case, the password
    // exactly. So the address in capitals still gets its code, while one trailing space in the
    // password gives a 400.
    const struct
    {
        const char *name;
        QString email;
        QString password;
        std::string outcome;
    } cases[] = {
            {"the account with an e-mailed code", u"demo@orvanta.example"_s, u"orvanta-demo"_s,
             "code(otp_demo_4f1c9a, 6, d\u2022\u2022\u2022@orvanta.example)"},
            {"its address in capitals", u"Demo@Orvanta.EXAMPLE"_s, u"orvanta-demo"_s,
             "code(otp_demo_4f1c9a, 6, d\u2022\u2022\u2022@orvanta.example)"},
            {"the account without a code", u"quick@orvanta.example"_s, u"orvanta-demo"_s,
             "session(demo-access-5e0d2b17a9c3)"},
            {"a password with a trailing space", u"demo@orvanta.example"_s, u"orvanta-demo "_s,
             R"(serverError(400, "Incorrect e-mail or password."))"},
            {"a password in capitals", u"quick@orvanta.example"_s, u"ORVANTA-DEMO"_s,
             R"(serverError(400, "Incorrect e-mail or password."))"},
            {"the locked account", u"locked@orvanta.example"_s, u"orvanta-demo"_s,
             R"(custom("This account is locked. Reset your password to sign in again."))"},
            {"anyone else", u"maya@example.com"_s, u"anything"_s,
             "session(demo-access-5e0d2b17a9c3)"},
    };
    // Nothing is scripted, so these outcomes come from the fake's own handling of the login route.
    SignInOverFake over;
    for (const auto &row : cases) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(outcomeText(over.service->submitLogin(row.email, row.password, {})), row.outcome);
    }
}

TEST_F(AuthServiceTest, ASignInAnswerThatIsNeitherASessionNorAChallengeFailsWithASentence)
{
    // In turn: both tokens but no user, a challenge without its id and code length, and an empty
    // object. Each is valid JSON that arrives without an error status, so the service has to
    // notice the gap itself and give its sentence instead of a decoding error.
    const nlohmann::json answers[] = {
            {{"mfaRequired", false}, {"accessToken", "a"}, {"refreshToken", "r"}},
            {{"mfaRequired", true}, {"sentTo", "m@example.com"}},
            nlohmann::json::object(),
    };
    SignInOverFake over;
    for (const auto &answer : answers) {
        SCOPED_TRACE(answer.dump());
        over.fake.script("POST", loginPath, Fake::Answer::json(answer));
        EXPECT_EQ(outcomeText(over.service->submitLogin(u"m@example.com"_s, u"pw"_s, {})),
                  R"(custom("We could not sign you in. Try again."))");
    }
}

TEST_F(AuthServiceTest, ACodeGoesWithTheComputersNameAndAnIssuedDeviceTokenIsKept)
{
    const struct
    {
        const char *name;
        // A function rather than a text, so that a row can also give no name or throw. No name, a
        // blank one and an exception all have to end in the same fallback label, and the code must
        // be sent regardless.
        AuthService::ComputerNameSource computerName;
        bool rememberDevice;
        // The answer's device token; none answers without one.
        std::optional<std::string> issuedToken;
        std::string label;
        // What the keychain holds afterwards, having held "earlier-token".
        QString remembered;
    } cases[] = {
            {"a named computer, remembered", [] { return std::optional(u"Maya's ThinkPad"_s); },
             true, "device-2", "Maya's ThinkPad", u"device-2"_s},
            {"a token the user did not ask for is kept all the same",
             [] { return std::optional(u"Maya's ThinkPad"_s); }, false, "device-3",
             "Maya's ThinkPad", u"device-3"_s},
            {"no name", [] { return std::optional<QString>(); }, false, std::nullopt,
             "this computer", u"earlier-token"_s},
            {"a blank name", [] { return std::optional(u" \t"_s); }, true, std::nullopt,
             "this computer", u"earlier-token"_s},
            {"a name that cannot be read",
             []() -> std::optional<QString> { throw std::runtime_error("no D-Bus"); }, true,
             std::nullopt, "this computer", u"earlier-token"_s},
    };
    for (const auto &row : cases) {
        SCOPED_TRACE(row.name);
        // The source of the name is handed over at construction, so each row needs its own
        // service.
        SignInOverFake over(row.computerName);
        // Stored before the call, to tell a token that was replaced from one that was left alone.
        over.tokens->store(u"earlier-token"_s, TokenStore::Key::mfaDeviceToken);
        nlohmann::json answer = sessionAnswer;
        // Without an issued token the key is left out of the answer altogether, not set to null.
        if (row.issuedToken)
            answer["deviceToken"] = *row.issuedToken;
        over.fake.script("POST", verifyPath, Fake::Answer::json(answer));

        const LoginResponse response = runTask(
                over.service->verifyLoginCode(u"ch-1"_s, u"042917"_s, row.rememberDevice, {}));

        EXPECT_EQ(response.deviceToken.has_value(), row.issuedToken.has_value());
        EXPECT_EQ(over.lastRequest(verifyPath).jsonBody(),
                  (nlohmann::json {{"challengeId", "ch-1"},
                                   {"code", "042917"},
                                   {"rememberDevice", row.rememberDevice},
                                   {"deviceLabel", row.label}}));
        // The stored token follows the answer and not rememberDevice: "device-3" is kept although
        // the flag was false, and an answer without a token leaves "earlier-token" in place even
        // where the flag was true.
        EXPECT_EQ(over.tokens->mfaDeviceToken(), row.remembered);
    }
}

TEST_F(AuthServiceTest, ACodeStoppedWhileTheComputerIsNamedEndsAtOnceAndIsNeverSent)
{
    // Keeps the lookup of the name open until the test fulfils it, which fixes the moment of the
    // cancellation without any timing.
    std::promise<void> named;
    // The future is shared because a plain one can only be moved and would make the lambda
    // impossible to copy. The wait blocks whichever thread runs it, so the service has to ask for
    // the name off the test's thread; otherwise verifyLoginCode() would never return, as the
    // promise is fulfilled further down.
    SignInOverFake over([naming = named.get_future().share()] {
        naming.wait();
        return std::optional(u"Maya's ThinkPad"_s);
    });
    Async::CancellationScope screen;
    auto verifying = over.service->verifyLoginCode(u"ch-1"_s, u"042917"_s, true, screen.token());

    screen.cancel();
    // Checked right after the cancellation, with no event processed and the name still pending.
    // The task therefore has to end through its token, not when the lookup returns.
    ASSERT_TRUE(verifying.isReady()) << "the name is not waited for";
    EXPECT_EQ(outcomeText(std::move(verifying)), "noResponse");
    // The name arrives only now, after the task has ended. This order matters: it gives a late
    // continuation the chance to send the code by mistake.
    named.set_value();
    // Waits until the lookup has finished on the pool; the next line then delivers what it posted
    // back to this thread. Without both steps a request could still be on its way, and the count
    // of zero would prove nothing.
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::processEvents();
    EXPECT_EQ(over.fake.requestCount("POST", verifyPath), 0U);
}

TEST_F(AuthServiceTest, NativeAppleSignInGivesOnlyASessionAndRemembersNoDevice)
{
    SignInOverFake over;
    // Both answers below meet the same call with the same arguments, so a difference in outcome
    // comes from the answer alone.
    const auto signIn = [&] {
        return outcomeText(over.service->signInWithApple(u"id-token"_s, std::nullopt, u"nonce"_s,
                                                         u""_s, u""_s, AppleSignInIntent::signIn,
                                                         InstallSource {}, {}));
    };
    nlohmann::json withDevice = sessionAnswer;
    withDevice["deviceToken"] = "device-9";
    over.fake.script("POST", applePath, Fake::Answer::json(withDevice));
    EXPECT_EQ(signIn(), "session(access-1)");
    // Unlike a verified code, this sign-in may not store the device token even when the answer
    // carries one.
    EXPECT_EQ(over.tokens->mfaDeviceToken(), std::nullopt);

    // A well-formed challenge, yet there is no way to return it from this call, which gives only a
    // session. It has to become the Apple sentence.
    over.fake.script(
            "POST", applePath,
            Fake::Answer::json({{"mfaRequired", true}, {"challengeId", "c-1"}, {"codeLength", 6}}));
    EXPECT_EQ(signIn(), R"(custom("We could not sign you in with Apple. Try again."))");
}

TEST_F(AuthServiceTest, TheWebAppleCodeIsExchangedForASessionAndEveryRefusalHasItsSentence)
{
    const struct
    {
        const char *name;
        Fake::Answer answer;
        // The sentence about a sign-in that took too long needs both the status 400 and the code
        // "invalid_code". With 409 the same code stays a plain serverError(409); with 400 another
        // code keeps the detail of the answer, and a body that is not JSON leaves only the status.
        std::string outcome;
    } cases[] = {
            {"a session", Fake::Answer::json(sessionAnswer), "session(access-1)"},
            {"a code too old", Fake::Answer::json({{"code", "invalid_code"}}, 400),
             R"(custom("That sign-in took too long. Please try again."))"},
            {"another refusal",
             Fake::Answer::json({{"code", "state_mismatch"}, {"detail", "Start again."}}, 400),
             R"(serverError(400, "Start again."))"},
            {"invalid_code on another status", Fake::Answer::json({{"code", "invalid_code"}}, 409),
             "serverError(409)"},
            {"a refusal that is not JSON",
             {.status = 400, .body = "Bad Request", .contentType = "text/plain"},
             "serverError(400)"},
            {"a challenge", Fake::Answer::json({{"mfaRequired", true}, {"challengeId", "c-1"}}),
             R"(custom("We could not sign you in with Apple. Try again."))"},
    };
    SignInOverFake over;
    for (const auto &row : cases) {
        SCOPED_TRACE(row.name);
        over.fake.script("POST", appCodePath, row.answer);
        EXPECT_EQ(outcomeText(over.service->exchangeAppleAppCode(u"app-code-1"_s, {})),
                  row.outcome);
    }
    // Looks at the last row's request only; one check is enough because the rows differ in their
    // answers, not in what they send.
    EXPECT_EQ(over.lastRequest(appCodePath).jsonBody(), (nlohmann::json {{"code", "app-code-1"}}));
}

TEST_F(AuthServiceTest, AnExchangeAnswerThatDoesNotDecodeFailsAsADecodingFailure)
{
    const struct
    {
        const char *body;
        // Where decoding stopped: the key whose value has the wrong type, here a number in place
        // of a text, or "<root>" when the body could not be read as JSON at all.
        QString faultPath;
    } cases[] = {
            {R"({"accessToken": 7})", u"accessToken"_s},
            {"not json", u"<root>"_s},
    };
    SignInOverFake over;
    for (const auto &row : cases) {
        SCOPED_TRACE(row.body);
        // Only the body is set and the other fields keep their defaults, so the failure comes from
        // the content and not from a status.
        over.fake.script("POST", appCodePath, {.body = row.body});
        try {
            runTask(over.service->exchangeAppleAppCode(u"app-code-1"_s, {}));
            ADD_FAILURE() << "the exchange did not fail";
        } catch (const APIError &error) {
            // Has to stop the test on another kind of error: such an error might hold no
            // underlying exception, and rethrowing a null exception_ptr is undefined behaviour.
            ASSERT_EQ(error.kind(), APIError::Kind::decodingFailed);
            EXPECT_EQ(error.errorDescription(), u"Failed to process the server response."_s);
            try {
                // An exception_ptr shows its type only by being thrown again. If it holds anything
                // but a DecodingError, the exception leaves the test and fails it.
                std::rethrow_exception(error.underlyingError());
            } catch (const DecodingError &decoding) {
                EXPECT_EQ(decoding.pathText(), row.faultPath);
            }
        }
    }
}

using AuthServiceLanguageTest = LanguageTest;

TEST_F(AuthServiceLanguageTest, ACodeTooOldIsToldInTheChosenLanguage)
{
    SignInOverFake over;
    // The language is chosen after the service was built, so the sentence has to be looked up when
    // the error arises, not when the service is created.
    storeChoice(u"es"_s);
    over.fake.script("POST", appCodePath, Fake::Answer::json({{"code", "invalid_code"}}, 400));
    try {
        runTask(over.service->exchangeAppleAppCode(u"app-code-1"_s, {}));
        ADD_FAILURE() << "the exchange did not fail";
    } catch (const APIError &error) {
        EXPECT_EQ(error.errorDescription(), webSignInCodeTooOldMessage());
        // The check above would also pass if both sides were still in English; this one proves
        // that the language really changed.
        EXPECT_NE(error.errorDescription(), u"That sign-in took too long. Please try again."_s)
                << "the Spanish sentence";
    }
}

TEST_F(AuthServiceTest, TheOtherRequestsReachTheirRoutesAndTheFakeAnswersThemRealistically)
{
    struct Case
    {
        const char *name;
        // Takes the service as an argument because the table is built before the service exists.
        std::function<QCoro::Task<>(AuthService &)> call;
        const char *path;
        nlohmann::json body;
        // "ok", or the error as apiErrorText() writes it.
        std::string outcome;
    };
    // Builds the call for a sign-up row. Address and password are captured by value, since the
    // inner function outlives this one's parameters. The rows share the first name and an empty
    // last name, which is still sent as "", and the empty InstallSource adds no key to the
    // expected bodies.
    const auto signUp = [](QString email, QString password) {
        return [email, password](AuthService &service) {
            return service.signUp(email, password, u"Maya"_s, u""_s, InstallSource {}, {});
        };
    };
    // The fake chooses its answer from what is sent: the address of an existing account or a blank
    // password is refused field by field, and the code "000000" counts as expired while "553190"
    // is accepted.
    const Case cases[] {
            {"a code resent",
             [](AuthService &service) { return service.resendLoginCode(u"ch-1"_s, {}); },
             "auth/login/resend/",
             {{"challengeId", "ch-1"}},
             "ok"},
            {"a new account",
             signUp(u"new@orvanta.example"_s, u" pw "_s),
             "accounts/signup/",
             {{"email", "new@orvanta.example"},
              {"password", " pw "},
              {"first_name", "Maya"},
              {"last_name", ""},
              {"product", "lumbry"}},
             "ok"},
            {"an address already taken",
             signUp(u"quick@orvanta.example"_s, u"pw"_s),
             "accounts/signup/",
             {{"email", "quick@orvanta.example"},
              {"password", "pw"},
              {"first_name", "Maya"},
              {"last_name", ""},
              {"product", "lumbry"}},
             R"(invalidFields{email: "An account with this e-mail already exists."})"},
            {"a blank password",
             signUp(u"new@orvanta.example"_s, u"  "_s),
             "accounts/signup/",
             {{"email", "new@orvanta.example"},
              {"password", "  "},
              {"first_name", "Maya"},
              {"last_name", ""},
              {"product", "lumbry"}},
             R"(invalidFields{password: "This field may not be blank."})"},
            {"a verification e-mail resent",
             [](AuthService &service) {
                 return service.resendVerification(u"m@example.com"_s, {});
             },
             "accounts/signup/resend/",
             {{"email", "m@example.com"}},
             "ok"},
            {"a reset e-mail",
             [](AuthService &service) {
                 return service.requestPasswordReset(u"m@example.com"_s, {});
             },
             "accounts/password/reset/",
             {{"email", "m@example.com"}},
             "ok"},
            {"a new password",
             [](AuthService &service) {
                 return service.confirmPasswordReset(u"553190"_s, u" n3w pass "_s, {});
             },
             "accounts/password/reset/verified/",
             {{"code", "553190"}, {"password", " n3w pass "}},
             "ok"},
            {"a reset link too old",
             [](AuthService &service) {
                 return service.confirmPasswordReset(u"000000"_s, u"n3w pass"_s, {});
             },
             "accounts/password/reset/verified/",
             {{"code", "000000"}, {"password", "n3w pass"}},
             R"(serverError(400, "That reset link has expired. Ask for a new one."))"},
    };
    SignInOverFake over;
    for (const Case &row : cases) {
        SCOPED_TRACE(row.name);
        // Stays "ok" unless the call throws, since these tasks return nothing to compare.
        std::string outcome = "ok";
        try {
            runTask(row.call(*over.service));
        } catch (const APIError &error) {
            outcome = apiErrorText(error);
        }
        EXPECT_EQ(outcome, row.outcome);
        // Checked for refused calls as well. The password of two blanks, for example, has to reach
        // the service as typed and be refused there, not be stopped or trimmed beforehand.
        EXPECT_EQ(over.lastRequest(row.path).jsonBody(), row.body);
    }
}

TEST_F(AuthServiceTest, AnEmailConfirmationGivesTheAnswerUnjudged)
{
    // A 400 comes back here as a value like a 200 does, where the other calls throw. The caller
    // gets status and body and has to tell "already_verified" from "invalid_code" itself.
    const struct
    {
        const char *code;
        int status;
        std::optional<std::string> errorCode;
    } cases[] = {
            {"246810", 200, std::nullopt},
            {"111111", 400, "already_verified"},
            {"000000", 400, "invalid_code"},
    };
    SignInOverFake over;
    for (const auto &row : cases) {
        SCOPED_TRACE(row.code);
        const StatusAndBody answer
                = runTask(over.service->verifyEmail(QString::fromLatin1(row.code), {}));
        EXPECT_EQ(answer.status, row.status);
        const auto body = nlohmann::json::parse(answer.body.toStdString());
        // The key is looked for first because at() throws when it is missing, as it is in the
        // successful answer.
        EXPECT_EQ(body.contains("code") ? std::optional(body.at("code").get<std::string>())
                                        : std::nullopt,
                  row.errorCode);
    }
}

TEST_F(AuthServiceTest, APasswordChangeGoesWithTheSessionAndGivesTheNewPair)
{
    SignInOverFake over;
    const SessionTokens tokens
            = runTask(over.service->changePassword(u"old pass "_s, u" new pass"_s, {}));
    EXPECT_EQ(tokens,
              (SessionTokens {u"demo-access-after-change-9d41e7b2"_s,
                              u"demo-refresh-after-change-2f86c0a3"_s}));
    const auto sent = over.lastRequest("auth/password/change/");
    // The request has to carry the access token held before the change, not the one that arrives
    // with the answer.
    EXPECT_EQ(sent.header("Authorization"), "Bearer access");
    // The blank at the end of the old password and the one before the new password have to
    // survive, as at sign-in.
    EXPECT_EQ(sent.jsonBody(),
              (nlohmann::json {{"currentPassword", "old pass "}, {"newPassword", " new pass"}}));
}

} // namespace
