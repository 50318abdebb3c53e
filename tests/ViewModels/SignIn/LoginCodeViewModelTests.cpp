/*
 * Checks the view model of the code step without its screen: which characters it keeps, when it
 * sends, and what a refusal or a new code does to the field and the error. A code goes in through
 * updateCode, which says whether it is ready, and verify then sends it; a success ends in the
 * signedIn phase and calls the sign-in action once. The last test joins this step to AuthViewModel
 * and follows a remembered computer through a sign-out to the next sign-in.
 */
#include "ViewModels/SignIn/LoginCodeViewModel.h"

#include "Services/SignInOverFake.h"
#include "TestSupport/QtPrinters.h"
#include "TestSupport/RecordingAppRouting.h"
#include "TestSupport/RunTask.h"
#include "TestSupport/ScopedPreferences.h"
#include "ViewModels/SignIn/AuthViewModel.h"

#include <QSignalSpy>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <optional>

using namespace Qt::StringLiterals;
using CodePhase = LoginCodeViewModel::Phase;
using TestSupport::runTask;

namespace {

constexpr auto codeVerifyPath = "auth/login/verify/";
constexpr auto resendPath = "auth/login/resend/";

QString latin1Text(const char *latin1)
{
    return QString::fromLatin1(latin1);
}

class LoginCodeViewModelTest : public ::testing::Test
{
protected:
    // The sign-in action just notes the access token, so the length of m_signIns tells how often
    // the model signed in.
    std::shared_ptr<LoginCodeViewModel> newModel()
    {
        return LoginCodeViewModel::create(
                latin1Text(SignInOverFake::challengeId), m_over.service,
                [this](const LoginResponse &response) { m_signIns.append(response.accessToken); });
    }

    TestSupport::ScopedPreferences m_preferences;
    SignInOverFake m_over;
    QStringList m_signIns;
    // Stays below m_over, whose service newModel reads while the members are being initialised.
    std::shared_ptr<LoginCodeViewModel> m_model = newModel();
};

TEST_F(LoginCodeViewModelTest, TheFieldKeepsItsNumericCharactersUpToSix)
{
    // Numeric characters of any script are kept, the rest are dropped, and the result is cut to
    // six: "123-456 789" becomes 123456789 and then 123456. The limit counts characters and not
    // UTF-16 units: the three mathematical digits before "123" take two units each, so that code
    // has nine units but six characters.
    const struct
    {
        const char *name;
        QString typed;
        QString code;
        bool complete;
    } cases[] = {
            {"a pasted code in groups", u"123-456 789"_s, u"123456"_s, true},
            {"ten digits split by dashes", u"1234-5678-90"_s, u"123456"_s, true},
            {"a seventh digit", u"1234567"_s, u"123456"_s, true},
            {"part of a code", u"12 34"_s, u"1234"_s, false},
            {"letters between", u"a1b2c3"_s, u"123"_s, false},
            {"digits of another script", u"\u0661\u0662\u0663\u0664\u0665\u0666"_s,
             u"\u0661\u0662\u0663\u0664\u0665\u0666"_s, true},
            {"digits beyond the basic plane", u"\U0001D7CF\U0001D7D0\U0001D7D1123"_s,
             u"\U0001D7CF\U0001D7D0\U0001D7D1123"_s, true},
            {"nothing numeric", u"abc-"_s, u""_s, false},
    };
    for (const auto &row : cases) {
        SCOPED_TRACE(row.name);
        const auto model = newModel();
        EXPECT_EQ(model->updateCode(row.typed), row.complete);
        EXPECT_EQ(model->code(), row.code);
    }
}

TEST_F(LoginCodeViewModelTest, APastedCodeIsVerifiedExactlyOnceAndNothingIsTakenWhileItIs)
{
    // Holds back the answer the fake itself gives to this code, so that the model stays in the
    // verifying phase until the release and then signs in as usual.
    m_over.holdNext(codeVerifyPath,
                    *m_over.fake.routeAnswer("POST", codeVerifyPath, R"({"code": "123456"})"));
    ASSERT_TRUE(m_model->updateCode(u"123-456 789"_s));
    EXPECT_EQ(m_model->code(), u"123456"_s);

    auto verifying = m_model->verify();
    EXPECT_EQ(m_model->phase(), CodePhase::verifying);
    // A second call during the verification returns without sending, which the request count below
    // confirms.
    runTask(m_model->verify());
    // False although the field holds six digits: the change is refused, and a caller that submits
    // on true does not submit again.
    EXPECT_FALSE(m_model->updateCode(u"9"_s)) << "typing while verifying";
    EXPECT_EQ(m_model->code(), u"123456"_s);
    EXPECT_FALSE(runTask(m_model->resend()));

    m_over.releaseHeld();
    runTask(std::move(verifying));
    EXPECT_EQ(m_model->phase(), CodePhase::signedIn);
    EXPECT_EQ(m_signIns, QStringList {u"demo-access-5e0d2b17a9c3"_s});
    EXPECT_EQ(m_over.fake.requestCount("POST", codeVerifyPath), 1u);
    const auto body = m_over.lastRequest(codeVerifyPath).jsonBody();
    EXPECT_EQ(body.at("challengeId"), SignInOverFake::challengeId);
    EXPECT_EQ(body.at("code"), "123456");

    // signedIn is a final phase: from here on the field takes no text, and neither verify nor
    // resend sends anything.
    EXPECT_FALSE(m_model->updateCode(u"1"_s)) << "the step is over";
    runTask(m_model->verify());
    EXPECT_FALSE(runTask(m_model->resend()));
    EXPECT_EQ(m_over.fake.requests().size(), 1u);
    EXPECT_EQ(m_signIns.size(), 1);
}

TEST_F(LoginCodeViewModelTest, AnIncompleteCodeIsNotSent)
{
    EXPECT_FALSE(m_model->updateCode(u"12345"_s));
    // verify checks the length itself, so it sends nothing even for a caller that ignores the
    // false from updateCode.
    runTask(m_model->verify());
    EXPECT_EQ(m_model->phase(), CodePhase::idle);
    EXPECT_TRUE(m_over.fake.requests().empty());
}

TEST_F(LoginCodeViewModelTest, ARefusedCodeEmptiesTheFieldAndTheNextChangeClearsTheError)
{
    QSignalSpy codes(m_model.get(), &LoginCodeViewModel::codeChanged);
    ASSERT_TRUE(m_model->updateCode(u"654321"_s));
    runTask(m_model->verify());

    EXPECT_EQ(m_model->phase(), CodePhase::idle);
    EXPECT_TRUE(m_model->code().isEmpty());
    EXPECT_EQ(m_model->error(), u"That code is not right. Check the e-mail and try again."_s);
    EXPECT_TRUE(m_signIns.isEmpty());
    // One change for the typed code and one for the emptied field after the refusal.
    EXPECT_EQ(codes.count(), 2);

    // The dash is dropped, so the code stays empty as it was and the error remains. The error goes
    // when the code really changes, as with the "1" below.
    EXPECT_FALSE(m_model->updateCode(u"-"_s));
    EXPECT_TRUE(m_model->error()) << "the code did not change";
    EXPECT_FALSE(m_model->updateCode(u"1"_s));
    EXPECT_EQ(m_model->error(), std::nullopt);
}

TEST_F(LoginCodeViewModelTest, ANewCodeEmptiesTheFieldAndAFailedRequestKeepsIt)
{
    // An incomplete code is put in first, so that the empty field afterwards is the work of
    // resend.
    m_model->updateCode(u"12"_s);
    EXPECT_TRUE(runTask(m_model->resend()));
    EXPECT_TRUE(m_model->code().isEmpty());
    EXPECT_EQ(m_model->phase(), CodePhase::idle);
    EXPECT_EQ(m_over.lastRequest(resendPath).jsonBody(),
              (nlohmann::json {{"challengeId", SignInOverFake::challengeId}}));

    m_model->updateCode(u"34"_s);
    // Scripted for one request, so the last resend of this test gets the fake's usual answer
    // again.
    m_over.fake.script("POST", resendPath, Fake::Answer::json({{"detail", "Try later."}}, 503));
    EXPECT_FALSE(runTask(m_model->resend()));
    EXPECT_EQ(m_model->error(), u"Try later."_s);
    EXPECT_EQ(m_model->code(), u"34"_s);
    EXPECT_EQ(m_model->phase(), CodePhase::idle);

    EXPECT_TRUE(runTask(m_model->resend()));
    // A request that succeeds also removes the error left by the failed one.
    EXPECT_EQ(m_model->error(), std::nullopt);
}

// The whole road: a password sign-in that asks for the code, the code, a sign-out, and the next
// sign-in on this computer.
TEST(LoginCodeRoadTest, ARememberedComputerSkipsTheCodeAtTheNextSignInAlsoAfterSignOut)
{
    const struct
    {
        const char *name;
        bool rememberDevice;
    } cases[] = {
            {"remembered", true},
            {"not remembered", false},
    };
    for (const auto &row : cases) {
        SCOPED_TRACE(row.name);
        // The preferences, the fake and the router are built anew for each row, so the device
        // token remembered in the first cannot make the second skip its code.
        TestSupport::ScopedPreferences preferences;
        SignInOverFake over;
        TestSupport::RecordingAppRouting router;
        // The form lives for one sign-in. Whatever the second sign-in knows about this computer
        // must therefore come from the stores and not from the model.
        const auto signIn = [&] {
            const auto form = AuthViewModel::create({.service = over.service});
            form->setEmail(latin1Text(SignInOverFake::codeAccount));
            form->setPassword(latin1Text(SignInOverFake::accountPassword));
            runTask(form->logIn());
        };

        signIn();
        ASSERT_EQ(router.path.size(), 1);
        // The challenge id is taken from the route that the password sign-in opened. The default
        // action is used in place of a recording callback, so the session reaches the router as it
        // does after a sign-in without a code.
        const auto step
                = LoginCodeViewModel::create(router.path.first().challengeId(), over.service,
                                             LoginCodeViewModel::defaultSignInAction);
        step->setRememberDevice(row.rememberDevice);
        ASSERT_TRUE(step->updateCode(latin1Text(SignInOverFake::loginCode)));
        runTask(step->verify());
        ASSERT_EQ(router.sessions.size(), 1);
        EXPECT_EQ(over.lastRequest(codeVerifyPath).jsonBody().at("rememberDevice"),
                  row.rememberDevice);

        // Stores the session by hand so that the sign-out has one to clear. The device token has
        // to outlast that sign-out for the remembered row to pass.
        over.tokens->storeSession(router.sessions.first().first, router.sessions.first().second);
        over.tokens->clearForSignOut();
        // The path is emptied but the sessions are kept, so afterwards a second session means a
        // sign-in without a code, and one route means that the code was asked for again.
        router.path.clear();
        signIn();

        const auto sent = over.lastRequest("auth/login/").jsonBody();
        if (row.rememberDevice) {
            // A missing field reads as an empty text, so the comparison fails with a message and
            // does not throw.
            EXPECT_EQ(sent.value("deviceToken", ""), SignInOverFake::deviceToken);
            EXPECT_EQ(router.sessions.size(), 2) << "signed in without a code";
            EXPECT_TRUE(router.path.isEmpty());
        } else {
            EXPECT_FALSE(sent.contains("deviceToken"));
            EXPECT_EQ(router.sessions.size(), 1);
            EXPECT_EQ(router.path.size(), 1) << "the code is asked for again";
        }
    }
}

} // namespace
