/*
 * Exercises the code-entry screen over its view model: cleaning and submitting a code, the focus
 * after a refusal, the wait before another code can be sent, and codes that arrive through a link.
 * The screen starts its requests from plain calls that return no task, so the tests use runUntil
 * to wait for a visible effect. Linked codes pass through a real AppRouter, installed as the
 * shared one before the screen is built. Finished sign-ins come back through a callback that notes
 * the access token.
 */
#include "ViewModels/SignIn/LoginCodeScreen.h"

#include "Platform/UserDefaults.h"
#include "Services/PendingAuthStore.h"
#include "Services/SignInOverFake.h"
#include "TestSupport/QtPrinters.h"
#include "TestSupport/RunTask.h"
#include "TestSupport/ScopedPreferences.h"
#include "ViewModels/App/AppRouter.h"

#include <QSignalSpy>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>

using namespace Qt::StringLiterals;
using CodePhase = LoginCodeViewModel::Phase;
using TestSupport::runUntil;

namespace {

constexpr auto screenVerifyPath = "auth/login/verify/";
constexpr auto screenResendPath = "auth/login/resend/";

const QString loginCodeChallenge = QString::fromLatin1(SignInOverFake::challengeId);

class LoginCodeScreenTest : public ::testing::Test
{
protected:
    // The router is made shared before the screen is created, because the linked-code tests set a
    // code on it and expect the screen to react, and the fixture passes the screen no router.
    void SetUp() override
    {
        AppRouter::Dependencies dependencies;
        dependencies.tokens = m_over.tokens;
        dependencies.defaults = UserDefaults::standard();
        m_router = std::make_shared<AppRouter>(std::move(dependencies));
        AppRouter::setShared(m_router);
        m_screen = std::make_unique<LoginCodeScreen>(LoginCodeViewModel::create(
                loginCodeChallenge, m_over.service,
                [this](const LoginResponse &response) { m_signIns << response.accessToken; }));
    }
    // m_signIns is declared after m_screen and would be destroyed before it, although the screen's
    // callback appends to it. Dropping the screen here makes it go first.
    void TearDown() override { m_screen.reset(); }

    LoginCodeViewModel &model() const { return *m_screen->model(); }
    // True for either end of a verification: back to idle after a refusal, or signed in. It is
    // also true before anything is submitted, so wait on it only once verifying has begun.
    bool settled() const { return model().phase() == CodePhase::idle || !m_signIns.isEmpty(); }

    TestSupport::ScopedPreferences m_preferences;
    SignInOverFake m_over;
    std::shared_ptr<AppRouter> m_router;
    std::unique_ptr<LoginCodeScreen> m_screen;
    QStringList m_signIns;
};

TEST_F(LoginCodeScreenTest, APastedCodeShowsCleanedAndSubmitsItself)
{
    EXPECT_EQ(m_screen->accept(u"12345"_s), u"12345"_s);
    EXPECT_FALSE(m_screen->canVerify());
    EXPECT_EQ(model().phase(), CodePhase::idle) << "five digits submit nothing";

    // The text replaces the field and is not added to it: after "12345", "123-456" loses its dash
    // and gives "123456". The sixth digit starts the verification within this same call.
    EXPECT_EQ(m_screen->accept(u"123-456"_s), u"123456"_s);
    EXPECT_TRUE(m_screen->isVerifying());
    // The code is complete, yet the button stays off because a verification is already running.
    EXPECT_FALSE(m_screen->canVerify());
    ASSERT_TRUE(runUntil([this] { return !m_signIns.isEmpty(); }));
    EXPECT_EQ(m_over.lastRequest(screenVerifyPath).jsonBody()["code"], "123456");
    EXPECT_EQ(m_over.fake.requestsTo("POST", screenVerifyPath).size(), 1u);
}

TEST_F(LoginCodeScreenTest, ARefusedCodeEmptiesTheFieldAndAsksForTheFocus)
{
    QSignalSpy focus(m_screen.get(), &LoginCodeScreen::focusRequested);
    // Six digits submit themselves, so the refusal comes without a separate call to verify.
    m_screen->accept(u"999999"_s);
    ASSERT_TRUE(runUntil([this] { return !model().errorText().isEmpty(); }));
    EXPECT_EQ(model().errorText(), u"That code is not right. Check the e-mail and try again."_s);
    EXPECT_EQ(model().code(), QString());
    EXPECT_TRUE(m_screen->isIdle());
    EXPECT_EQ(focus.count(), 1);
    EXPECT_TRUE(m_signIns.isEmpty());

    m_screen->accept(u"1"_s);
    EXPECT_EQ(model().errorText(), QString()) << "typing again removes the banner";
}

TEST_F(LoginCodeScreenTest, TheWaitStartsOnceAndRestartsOnlyAfterASentCode)
{
    ResendCountdown &countdown = *m_screen->countdown();
    m_screen->appeared();
    EXPECT_EQ(countdown.remaining(), LoginCodeScreen::resendCooldownSeconds);
    // The countdown is moved by hand, one second per call, so the test need not wait for real
    // time.
    countdown.tick();
    m_screen->appeared();
    EXPECT_EQ(countdown.remaining(), 59) << "coming back to the window does not restart it";
    // Sixty ticks from 59 are one more than needed, which also shows that the count stops at 0.
    for (int second = 0; second < 60; ++second)
        countdown.tick();
    ASSERT_EQ(countdown.remaining(), 0);

    m_over.fake.script("POST", screenResendPath,
                       Fake::Answer::json({{"detail", "Slow down."}}, 429));
    // Two digits are too few to submit, so they stay in the field and show what each resend does
    // to it.
    m_screen->accept(u"12"_s);
    m_screen->resend();
    ASSERT_TRUE(runUntil([this] { return !model().errorText().isEmpty(); }));
    EXPECT_EQ(model().errorText(), u"Slow down."_s);
    EXPECT_EQ(countdown.remaining(), 0) << "a failed request does not restart the wait";
    EXPECT_EQ(model().code(), u"12"_s) << "the typed code stays";

    m_over.fake.script("POST", screenResendPath, Fake::Answer::json(nlohmann::json::object()));
    m_screen->resend();
    // The count stood at 0, so reaching 60 again is the sign that the new code was sent.
    ASSERT_TRUE(runUntil([&] { return countdown.remaining() == 60; }));
    EXPECT_EQ(model().code(), QString());
    EXPECT_EQ(model().errorText(), QString());
    EXPECT_EQ(m_over.lastRequest(screenResendPath).jsonBody(),
              (nlohmann::json {{"challengeId", SignInOverFake::challengeId}}));
}

TEST_F(LoginCodeScreenTest, TakesALinkedCodeOnlyForItsOwnChallenge)
{
    m_router->setPendingLoginCode(PendingLoginCode {u"otp_other"_s, u"123456"_s});
    EXPECT_EQ(model().code(), QString());
    EXPECT_TRUE(m_router->pendingLoginCode().has_value()) << "another challenge's code stays";

    m_router->setPendingLoginCode(PendingLoginCode {loginCodeChallenge, u"123456"_s});
    // The matching code is taken from the router before setPendingLoginCode returns, and is then
    // submitted without any further call.
    EXPECT_FALSE(m_router->pendingLoginCode().has_value());
    ASSERT_TRUE(runUntil([this] { return !m_signIns.isEmpty(); }));
    EXPECT_EQ(m_signIns, QStringList {u"demo-access-5e0d2b17a9c3"_s});
}

TEST_F(LoginCodeScreenTest, ALinkedCodeWhileBusyIsTakenButNotUsed)
{
    // The refusal is held back so that the linked code arrives while the first code is still being
    // verified.
    m_over.holdNext(screenVerifyPath, Fake::Answer::json({{"detail", "No."}}, 400));
    m_screen->accept(u"111111"_s);
    ASSERT_TRUE(m_screen->isVerifying());

    m_router->setPendingLoginCode(PendingLoginCode {loginCodeChallenge, u"123456"_s});
    // The linked code is removed from the router even though it is not used, so it cannot be
    // picked up later, once the screen is idle.
    EXPECT_FALSE(m_router->pendingLoginCode().has_value());
    EXPECT_EQ(model().code(), u"111111"_s);

    m_over.releaseHeld();
    ASSERT_TRUE(runUntil([this] { return settled(); }));
    // Counted after the refusal has brought the screen back to idle, to show that the linked code
    // was not sent late either.
    EXPECT_EQ(m_over.fake.requestsTo("POST", screenVerifyPath).size(), 1u);
}

TEST_F(LoginCodeScreenTest, CancelForgetsThePendingStep)
{
    // Saved directly, since no password sign-in runs here that would leave a step behind.
    PendingAuthStore::save({PendingAuthStep::LoginCode {loginCodeChallenge, u"d@example.com"_s}});
    ASSERT_TRUE(PendingAuthStore::load().has_value());
    m_screen->forgetPendingStep();
    EXPECT_FALSE(PendingAuthStore::load().has_value());
}

} // namespace
