/*
 * Runs the passkey service against a scripted fake server and checks the requests it sends and
 * what each answer becomes. A test scripts an answer where the fake's standing one will not do,
 * drives the coroutine to its end with runTask, then reads the recorded request through m_fake.
 * Failures surface as PasskeyRefusal when the server refuses, as DecodingError when a 2xx body
 * cannot be read, and as APIError when no answer comes or a 401 is left as the client reports it.
 */
#include "Services/PasskeyService.h"

#include "FakeService.h"
#include "Models/PasskeyRefusal.h"
#include "Networking/APIError.h"
#include "Platform/DecodingError.h"
#include "Platform/JsonBody.h"
#include "ServiceOverFake.h"
#include "TestSupport/QtPrinters.h"
#include "TestSupport/RunTask.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <functional>

using namespace Qt::StringLiterals;
using namespace nlohmann::literals;
using TestSupport::runTask;

namespace {

const PasskeyRegistration passkeyRegistration {.credentialID = QByteArray::fromHex("fbffbf01"),
                                               .clientDataJSON = "{}",
                                               .attestationObject
                                               = QByteArray::fromHex("a363666d74"),
                                               .attachment = u"cross-platform"_s};

const PasskeyAssertion passkeyAssertion {.credentialID = QByteArray::fromHex("fbffbf01"),
                                         .clientDataJSON = "{}",
                                         .authenticatorData = QByteArray::fromHex("49960de5"),
                                         .signature = QByteArray::fromHex("3045022100f7"),
                                         .userHandle = "usr_8f2c41d7",
                                         .attachment = u"cross-platform"_s};

// Parses the serialized text back so that bodies are compared as JSON values: key order and
// spacing make no difference, while a missing or extra key does.
nlohmann::json sentJSON(const JsonBody &body)
{
    return nlohmann::json::parse(body.toJson().toStdString());
}

class PasskeyServiceTest : public ::testing::Test
{
protected:
    ServiceOverFake<PasskeyService> m_fake;
    PasskeyService &m_service = m_fake.service();
};

TEST_F(PasskeyServiceTest, EveryOperationSendsItsRouteAndReadsTheFakesAnswer)
{
    using Manage = ServiceOverFake<PasskeyService>::Route<PasskeyManaging>;
    // Each row pairs a call with the method and path it must send. completion wraps the calls that
    // return a value, so that they give a plain Task<> as rename, delete_ and sendCode already do.
    // The paths here begin with a slash and carry the real id; script and lastRequest are given
    // them without the slash.
    const Manage managing[] = {
            {"fetchRegistrationOptions",
             [](auto &s) {
                 return completion(
                         s.fetchRegistrationOptions(PasskeyProof::emailedCode(u"1"_s), {}));
             },
             "POST", "/auth/passkeys/register/options/"},
            {"register",
             [](auto &s) {
                 return completion(s.register_(passkeyRegistration, u"Desk key"_s, {}));
             },
             "POST", "/auth/passkeys/register/"},
            {"rename", [](auto &s) { return s.rename(u"pk_2a91c7"_s, u"Desk key"_s, {}); }, "PATCH",
             "/auth/passkeys/pk_2a91c7/"},
            {"delete", [](auto &s) { return s.delete_(u"pk_2a91c7"_s, {}); }, "DELETE",
             "/auth/passkeys/pk_2a91c7/"},
            {"fetchPasskeys", [](auto &s) { return completion(s.fetchPasskeys({})); }, "GET",
             "/auth/passkeys/"},
            {"sendCode", [](auto &s) { return s.sendCode({}); }, "POST",
             "/auth/passkeys/register/code/"},
    };
    m_fake.expectRoutes(managing);

    using SignIn = ServiceOverFake<PasskeyService>::Route<PasskeySigningIn>;
    const SignIn signingIn[] = {
            {"fetchSignInOptions", [](auto &s) { return completion(s.fetchSignInOptions({})); },
             "POST", "/auth/passkeys/authenticate/options/"},
            {"signIn",
             [](auto &s) { return completion(s.signIn(u"pks_4e7d0b82"_s, passkeyAssertion, {})); },
             "POST", "/auth/passkeys/authenticate/"},
    };
    m_fake.expectRoutes(signingIn);
}

TEST_F(PasskeyServiceTest, RegistersWithTheCurrentPasswordAndListsTheAccountsPasskeys)
{
    const PasskeyCreationResponse options = runTask(
            m_service.fetchRegistrationOptions(PasskeyProof::password(u"s3cret pass"_s), {}));
    EXPECT_EQ(m_fake.lastRequest("POST", "auth/passkeys/register/options/").jsonBody(),
              R"({"currentPassword": "s3cret pass"})"_json);
    EXPECT_EQ(options.options.user.name, u"demo@orvanta.example"_s);
    EXPECT_EQ(options.options.rp->id, u"app.orvanta.example"_s);

    const Passkey added = runTask(m_service.register_(passkeyRegistration, std::nullopt, {}));
    EXPECT_EQ(m_fake.lastRequest("POST", "auth/passkeys/register/").jsonBody(),
              (nlohmann::json {{"credential", sentJSON(passkeyRegistration.jsonObject())}}))
            << "without a name only the credential is sent";
    EXPECT_EQ(added.name, u"YubiKey 5C"_s);

    // An empty name is not the same as none: it is sent as an empty string, where std::nullopt
    // above left the key out.
    runTask(m_service.register_(passkeyRegistration, u""_s, {}));
    EXPECT_EQ(m_fake.lastRequest("POST", "auth/passkeys/register/").jsonBody(),
              (nlohmann::json {{"credential", sentJSON(passkeyRegistration.jsonObject())},
                               {"name", ""}}));

    const PasskeyList list = runTask(m_service.fetchPasskeys({}));
    EXPECT_TRUE(list.enabled);
    EXPECT_EQ(list.proofKind, PasskeyProofKind::password);
    // This check has to be fatal, because last() below may not be called on an empty list.
    ASSERT_EQ(list.passkeys.size(), 2);
    EXPECT_EQ(list.passkeys.last(), added);

    // Covers the registration and listing requests of this test alike; the sign-in test below
    // expects the opposite.
    for (const auto &request : m_fake.fake.requests())
        EXPECT_EQ(request.header("Authorization"), "Bearer access") << request.path;
}

TEST_F(PasskeyServiceTest, SignsInWithoutABearerTokenWhileTokensAreStored)
{
    // The sign-in needs the session id from this answer, so the options are fetched first. The
    // literal id expected in the body below shows that it is passed on unchanged.
    const PasskeySignInOptions options = runTask(m_service.fetchSignInOptions({}));
    const LoginResponse session
            = runTask(m_service.signIn(options.sessionId, passkeyAssertion, {}));

    const auto optionsRequest = m_fake.lastRequest("POST", "auth/passkeys/authenticate/options/");
    // The raw body is compared because the request has to carry an empty JSON object, not no body
    // at all.
    EXPECT_EQ(optionsRequest.body, "{}");
    EXPECT_EQ(optionsRequest.header("Content-Type"), "application/json");
    const auto signInRequest = m_fake.lastRequest("POST", "auth/passkeys/authenticate/");
    EXPECT_EQ(signInRequest.jsonBody(),
              (nlohmann::json {{"sessionId", "pks_4e7d0b82"},
                               {"credential", sentJSON(passkeyAssertion.jsonObject())}}));
    // The fixture does have an access token, as the bearer check in the test above shows, so a
    // missing header here means the token was held back.
    for (const auto &request : {optionsRequest, signInRequest})
        EXPECT_FALSE(request.header("Authorization")) << request.path;
    EXPECT_FALSE(session.accessToken.isEmpty());
}

TEST_F(PasskeyServiceTest, SendCodeSendsAnEmptyObjectAndBodilessAnswersSucceed)
{
    // These answers have neither a body nor a content type. The three calls return no value, so
    // nothing may be decoded; a call with a result to build fails on an empty body, as
    // fetchSignInOptions does further down.
    m_fake.fake.script("PATCH", "auth/passkeys/{id}/", {.status = 204, .contentType = {}});
    m_fake.fake.script("DELETE", "auth/passkeys/{id}/", {.status = 204, .contentType = {}});
    m_fake.fake.script("POST", "auth/passkeys/register/code/", {.status = 202, .contentType = {}});

    EXPECT_NO_THROW(runTask(m_service.rename(u"pk_2a91c7"_s, u"Desk key"_s, {})));
    EXPECT_NO_THROW(runTask(m_service.delete_(u"pk_2a91c7"_s, {})));
    EXPECT_NO_THROW(runTask(m_service.sendCode({})));
    EXPECT_EQ(m_fake.lastRequest("POST", "auth/passkeys/register/code/").body, "{}");
}

// Runs the call and hands back the refusal it throws, so that a test can compare status, code and
// text in one EXPECT_EQ. Any other std::exception, or none, records a failure and returns a
// refusal with status 0, which no test expects, so the comparison fails as well.
template<typename T> PasskeyRefusal refusalOf(QCoro::Task<T> call)
{
    try {
        runTask(std::move(call));
    } catch (const PasskeyRefusal &refusal) {
        return refusal;
    } catch (const std::exception &other) {
        ADD_FAILURE() << "not a refusal: " << other.what();
        return {0, {}, {}};
    }
    ADD_FAILURE() << "no failure";
    return {0, {}, {}};
}

TEST_F(PasskeyServiceTest, EveryStatusOutside2xxIsARefusalReadFromItsBody)
{
    // Each row scripts one answer and gives the refusal it must become. The status is kept, "code"
    // and "error" are read from a JSON body, and a part that is absent stays std::nullopt: the 409
    // with only a code gives {409, last_sign_in_method, nullopt}, while the HTML page and the
    // empty 404 give the status alone.
    const struct
    {
        const char *name;
        const char *method;
        const char *path;
        Fake::Answer answer;
        // Each lambda has a type of its own; std::function brings them to one type so that they
        // fit in one array.
        std::function<QCoro::Task<>(PasskeyService &)> call;
        PasskeyRefusal refusal;
    } cases[] = {
            {"an expired code",
             "POST",
             "auth/passkeys/register/options/",
             Fake::Answer::json({{"code", "passkey_code_expired"}, {"error", "Code expired."}},
                                400),
             [](auto &s) {
                 return completion(
                         s.fetchRegistrationOptions(PasskeyProof::emailedCode(u"1"_s), {}));
             },
             {400, u"passkey_code_expired"_s, u"Code expired."_s}},
            {"a fault of the service",
             "POST",
             "auth/passkeys/register/",
             {.status = 500, .body = "<html>oops</html>", .contentType = "text/html"},
             [](auto &s) { return completion(s.register_(passkeyRegistration, std::nullopt, {})); },
             {500, std::nullopt, std::nullopt}},
            {"the last sign-in method",
             "DELETE",
             "auth/passkeys/{id}/",
             Fake::Answer::json({{"code", "last_sign_in_method"}}, 409),
             [](auto &s) { return s.delete_(u"pk_2a91c7"_s, {}); },
             {409, u"last_sign_in_method"_s, std::nullopt}},
            {"a missing passkey",
             "PATCH",
             "auth/passkeys/{id}/",
             {.status = 404, .contentType = {}},
             [](auto &s) { return s.rename(u"pk_gone"_s, u"Desk key"_s, {}); },
             {404, std::nullopt, std::nullopt}},
            {"passkeys switched off",
             "GET",
             "auth/passkeys/",
             Fake::Answer::json({{"code", "passkeys_unavailable"}, {"error", "Paused."}}, 503),
             [](auto &s) { return completion(s.fetchPasskeys({})); },
             {503, u"passkeys_unavailable"_s, u"Paused."_s}},
            {"a refused code request",
             "POST",
             "auth/passkeys/register/code/",
             Fake::Answer::json({{"code", "passkey_code_resend_too_soon"}}, 429),
             [](auto &s) { return s.sendCode({}); },
             {429, u"passkey_code_resend_too_soon"_s, std::nullopt}},
            {"a refused sign-in",
             "POST",
             "auth/passkeys/authenticate/",
             Fake::Answer::json({{"code", "passkey_challenge_expired"}}, 400),
             [](auto &s) { return completion(s.signIn(u"pks_1"_s, passkeyAssertion, {})); },
             {400, u"passkey_challenge_expired"_s, std::nullopt}},
    };
    for (const auto &testCase : cases) {
        SCOPED_TRACE(testCase.name);
        // The answer is scripted before the call is made, because a QCoro task starts running as
        // soon as its coroutine is called, not when it is awaited.
        m_fake.fake.script(testCase.method, testCase.path, testCase.answer);
        EXPECT_EQ(refusalOf(testCase.call(m_service)), testCase.refusal);
    }
}

TEST_F(PasskeyServiceTest, A2xxAnswerThatDoesNotReadFailsWithTheDecodingError)
{
    // The status is 2xx but the body has no enabled key, so the failure must be a DecodingError
    // naming that key, not a PasskeyRefusal.
    m_fake.fake.script("GET", "auth/passkeys/", Fake::Answer::json({{"passkeys", {}}}));
    try {
        runTask(m_service.fetchPasskeys({}));
        ADD_FAILURE() << "decoded";
    } catch (const DecodingError &error) {
        EXPECT_EQ(error.kind(), DecodingError::Kind::keyNotFound);
        EXPECT_EQ(error.missingKey(), u"enabled"_s);
    }

    // fetchSignInOptions has a result to build, so a 200 without a body counts as a decoding
    // failure.
    m_fake.fake.script("POST", "auth/passkeys/authenticate/options/",
                       {.status = 200, .contentType = "application/json"});
    EXPECT_THROW(runTask(m_service.fetchSignInOptions({})), DecodingError) << "an empty body";
}

TEST_F(PasskeyServiceTest, ASignInRefusedWithATextShowsTheFixedSentenceNotTheServices)
{
    // The service's text names a credential, and none of it may come through: the refusal carries
    // a fixed code and no text. The table of refusals above has no 401 row because the sign-in
    // treats that status apart.
    m_fake.fake.script("POST", "auth/passkeys/authenticate/",
                       Fake::Answer::json({{"detail", "Credential pk_2a91c7 is unknown."}}, 401));
    EXPECT_EQ(refusalOf(m_service.signIn(u"pks_1"_s, passkeyAssertion, {})),
              PasskeyRefusal(401, u"passkey_sign_in_failed"_s, std::nullopt));

    // Without a text in the answer, the same status stays an APIError, so a caller of signIn has
    // to expect both exception types for a 401.
    m_fake.fake.script("POST", "auth/passkeys/authenticate/", {.status = 401, .contentType = {}});
    try {
        runTask(m_service.signIn(u"pks_1"_s, passkeyAssertion, {}));
        ADD_FAILURE() << "signed in";
    } catch (const APIError &error) {
        EXPECT_EQ(error.kind(), APIError::Kind::unauthorized);
    }

    // Only the sign-in reads a 401 that way: the options request passes the client's error on.
    m_fake.fake.script("POST", "auth/passkeys/authenticate/options/",
                       Fake::Answer::json({{"detail", "Passkeys are paused."}}, 401));
    try {
        runTask(m_service.fetchSignInOptions({}));
        ADD_FAILURE() << "answered";
    } catch (const APIError &error) {
        EXPECT_EQ(error.kind(), APIError::Kind::custom);
    }
    // None of the 401 answers above may set off a token refresh.
    EXPECT_EQ(m_fake.fake.requestCount("POST", "auth/refresh/"), 0u);
}

TEST_F(PasskeyServiceTest, NoAnswerIsTheClientsError)
{
    // With Always the connection drops on every attempt, so a repeated request cannot get an
    // answer and turn the failure into a success.
    m_fake.fake.script("GET", "auth/passkeys/", {.dropConnection = true},
                       FakeService::Repeat::Always);
    try {
        runTask(m_service.fetchPasskeys({}));
        ADD_FAILURE() << "answered";
    } catch (const APIError &error) {
        EXPECT_EQ(error.kind(), APIError::Kind::noResponse);
    }
}

} // namespace
