/*
 * Checks how the host turns the router's sign-in path into screens and keeps the sign-in model in
 * step with it. The router and the model are shared with the host, so tests act on the router and
 * read the effects from the model, the router or the verifier. A path change clears messages, and
 * the password too once no screen that shows it is left. Codes waiting in the router are taken
 * both when they arrive and when the host is created, and are then cleared there.
 */
#include "ViewModels/SignIn/AuthFlowHost.h"

#include "Networking/APIClient.h"
#include "Platform/UserDefaults.h"
#include "Services/SignInOverFake.h"
#include "Services/SignupVerifying.h"
#include "TestSupport/QtPrinters.h"
#include "TestSupport/RunTask.h"
#include "TestSupport/ScopedPreferences.h"
#include "ViewModels/App/AppRouter.h"
#include "ViewModels/SignIn/AuthViewModel.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

using namespace Qt::StringLiterals;
using TestSupport::runTask;
using TestSupport::runUntil;

namespace {

// Refuses every code, so that each submission leaves the model free for the next.
class RefusingVerifier final : public SignupVerifying
{
public:
    QCoro::Task<StatusAndBody> verifyEmail(const QString &code, Async::CancellationToken) override
    {
        codes.append(code);
        // The code is recorded before the refusal, so tests can count attempts. The co_return
        // after it is not reached, but it makes the function a coroutine, so the exception goes
        // into the task and reaches whoever awaits it instead of escaping from the call.
        throw std::runtime_error("refused");
        co_return {};
    }

    QStringList codes;
};

class AuthFlowHostTest : public ::testing::Test
{
protected:
    // Builds the router and the model but no host. It relies on m_over and verifier, which are
    // ready because members are initialised before the constructor body runs.
    AuthFlowHostTest()
    {
        AppRouter::Dependencies dependencies;
        dependencies.tokens = m_over.tokens;
        dependencies.defaults = UserDefaults::standard();
        router = std::make_shared<AppRouter>(std::move(dependencies));
        authViewModel = AuthViewModel::create(
                {.service = m_over.service, .emailVerifier = verifier, .installSource = {}});
    }

    // Creates the host on demand, so a test can first put the router or the model into the state
    // the host should find.
    std::unique_ptr<AuthFlowHost> makeHost()
    {
        return std::make_unique<AuthFlowHost>(AuthFlowHost::Dependencies {router, authViewModel});
    }

    // Declared first, so it exists before the constructor asks for the standard defaults, and is
    // destroyed after the other members.
    TestSupport::ScopedPreferences m_preferences;
    SignInOverFake m_over;
    std::shared_ptr<RefusingVerifier> verifier = std::make_shared<RefusingVerifier>();
    std::shared_ptr<AppRouter> router;
    std::shared_ptr<AuthViewModel> authViewModel;
};

TEST_F(AuthFlowHostTest, EachRouteShowsItsScreenWithTheRouteValues)
{
    struct Case
    {
        AuthRoute route;
        QString type;
        QVariantMap properties;
    };
    // The properties are compared as a whole map, so an extra value fails as well. The route for
    // the e-mail check carries only the address; the 30 seconds are added by screenFor.
    const Case cases[] = {
            {AuthRoute::of(AuthRoute::login), u"LoginView"_s, {}},
            {AuthRoute::of(AuthRoute::signup), u"SignUpView"_s, {}},
            {AuthRoute::of(AuthRoute::passwordReset), u"PasswordResetView"_s, {}},
            {AuthRoute::verifyEmailFor(u"maya@example.com"_s),
             u"VerifyEmailView"_s,
             {{u"email"_s, u"maya@example.com"_s}, {u"cooldownSeconds"_s, 30}}},
            {AuthRoute::loginCodeFor(u"otp-1"_s, u"m***@example.com"_s),
             u"LoginCodeView"_s,
             {{u"challengeId"_s, u"otp-1"_s}, {u"sentTo"_s, u"m***@example.com"_s}}},
            {AuthRoute::newPasswordWith(u"553190"_s),
             u"NewPasswordView"_s,
             {{u"code"_s, u"553190"_s}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.type.toStdString());
        const QVariantMap screen = AuthFlowHost::screenFor(c.route);
        EXPECT_EQ(screen.value(u"type"_s).toString(), c.type);
        EXPECT_EQ(screen.value(u"properties"_s).toMap(), c.properties);
    }
    // Two routes of the same kind give the same type, so the key has to include the code to tell
    // their screens apart.
    EXPECT_NE(AuthFlowHost::screenFor(AuthRoute::newPasswordWith(u"1"_s)).value(u"key"_s),
              AuthFlowHost::screenFor(AuthRoute::newPasswordWith(u"2"_s)).value(u"key"_s))
            << "a stack must not keep the screen of another code";
}

TEST_F(AuthFlowHostTest, TheScreensFollowThePath)
{
    const auto host = makeHost();
    // Attached after the host is created, so the count covers just the two pushes, one signal for
    // each.
    QSignalSpy changes(host.get(), &AuthFlowHost::screensChanged);
    router->pushAuthRoute(AuthRoute::of(AuthRoute::login));
    router->pushAuthRoute(AuthRoute::verifyEmailFor(u"maya@example.com"_s));

    const QVariantList screens = host->screens();
    ASSERT_EQ(screens.size(), 2);
    EXPECT_EQ(screens.at(0).toMap().value(u"type"_s), u"LoginView"_s);
    EXPECT_EQ(screens.at(1).toMap().value(u"type"_s), u"VerifyEmailView"_s);
    EXPECT_EQ(changes.count(), 2);
}

TEST_F(AuthFlowHostTest, MovingBetweenScreensClearsTheErrorAndTheResetSentFlagButShowingDoesNot)
{
    authViewModel->setEmail(u"maya@example.com"_s);
    ASSERT_TRUE(runTask(authViewModel->requestPasswordReset()));
    // An empty value counts as not filled in and sets the error, which gives the test both things
    // to clear: the error and the flag from the reset request.
    authViewModel->requireFilled({QString()});
    ASSERT_TRUE(authViewModel->error());
    ASSERT_TRUE(authViewModel->passwordResetSent());

    // Creating the host shows the current path without moving, so what the model already holds
    // must survive it.
    const auto host = makeHost();
    EXPECT_TRUE(authViewModel->error()) << "not on first show";
    EXPECT_TRUE(authViewModel->passwordResetSent());

    // The first real move on the path, and the point where both are cleared.
    router->pushAuthRoute(AuthRoute::of(AuthRoute::login));
    EXPECT_EQ(authViewModel->error(), std::nullopt);
    EXPECT_FALSE(authViewModel->passwordResetSent());
}

TEST_F(AuthFlowHostTest, ThePasswordStaysOnlyWhileAScreenShowingItIsStacked)
{
    const auto host = makeHost();
    router->pushAuthRoute(AuthRoute::of(AuthRoute::login));
    // The spaces at both ends show that the password is kept exactly as typed.
    authViewModel->setPassword(u" typed as is "_s);
    router->pushAuthRoute(AuthRoute::of(AuthRoute::signup));
    // Replaces the whole path. Sign-in is still on it, so the password has to remain.
    router->setAuthPath({AuthRoute::of(AuthRoute::login)});
    EXPECT_EQ(authViewModel->password(), u" typed as is "_s) << "back from sign-up to sign-in";

    // An empty path means the landing screen, with no password field left below it.
    router->setAuthPath({});
    EXPECT_EQ(authViewModel->password(), QString()) << "back to the landing screen";
}

TEST_F(AuthFlowHostTest, AVerificationCodeIsSubmittedOnceEachTimeItArrives)
{
    const auto host = makeHost();
    router->setPendingVerificationCode(u"code-1"_s);
    // The code is submitted in a task, so the event loop has to run before the verifier sees it.
    ASSERT_TRUE(runUntil([&] { return verifier->codes.size() == 1; }));
    EXPECT_EQ(router->pendingVerificationCode(), std::nullopt);
    EXPECT_EQ(authViewModel->verificationCode(), u"code-1"_s);

    // The same code again. It counts as a new arrival because the router's value was cleared after
    // the first one, and the refusal left the model free to submit again.
    router->setPendingVerificationCode(u"code-1"_s);
    ASSERT_TRUE(runUntil([&] { return verifier->codes.size() == 2; }));
    EXPECT_EQ(verifier->codes, (QStringList {u"code-1"_s, u"code-1"_s}));
    EXPECT_EQ(router->pendingVerificationCode(), std::nullopt);
}

TEST_F(AuthFlowHostTest, AResetCodeOpensTheNewPasswordScreenRightAboveTheLanding)
{
    const auto host = makeHost();
    // Three screens are stacked, so the check can tell replacing the path from pushing on top of
    // it: a single route must remain.
    router->setAuthPath({AuthRoute::of(AuthRoute::login), AuthRoute::of(AuthRoute::signup),
                         AuthRoute::verifyEmailFor(u"maya@example.com"_s)});

    // Handled within this call, so the path can be checked without running the event loop.
    router->setPendingPasswordResetCode(u"553190"_s);

    EXPECT_EQ(router->authPath(), QList {AuthRoute::newPasswordWith(u"553190"_s)});
    EXPECT_EQ(router->pendingPasswordResetCode(), std::nullopt);
}

TEST_F(AuthFlowHostTest, CodesThatArrivedBeforeTheFlowShowedAreTakenWhenItShows)
{
    // Both codes wait before there is a host to receive them, so no later change signal would
    // report them.
    router->setPendingPasswordResetCode(u"553190"_s);
    router->setPendingVerificationCode(u"code-9"_s);

    const auto host = makeHost();

    EXPECT_EQ(router->authPath(), QList {AuthRoute::newPasswordWith(u"553190"_s)});
    EXPECT_EQ(router->pendingPasswordResetCode(), std::nullopt);
    EXPECT_EQ(router->pendingVerificationCode(), std::nullopt);
    // Taking the code from the router happens while the host is created, but the submission ends
    // up in the verifier only once the event loop has run.
    ASSERT_TRUE(runUntil([&] { return !verifier->codes.isEmpty(); }));
    EXPECT_EQ(verifier->codes, QStringList {u"code-9"_s});
}

} // namespace
