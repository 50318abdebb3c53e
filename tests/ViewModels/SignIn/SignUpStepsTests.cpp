#include "ViewModels/SignIn/VerifyEmailScreen.h"

#include "Services/PendingAuthStore.h"
#include "Services/SignInOverFake.h"
#include "TestSupport/QtPrinters.h"
#include "TestSupport/RecordingAnalyticsClient.h"
#include "TestSupport/RecordingAppRouting.h"
#include "TestSupport/RunTask.h"
#include "TestSupport/ScopedPreferences.h"
#include "ViewModels/SignIn/AuthViewModel.h"
#include "ViewModels/SignIn/SignUpScreen.h"

#include <QSignalSpy>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

using namespace Qt::StringLiterals;
using TestSupport::runUntil;

namespace {

constexpr auto signUpStepsResendPath = "accounts/signup/resend/";
constexpr auto signUpStepsSignupPath = "accounts/signup/";
const QString address = u"new@orvanta.example"_s;

class SignUpStepsTest : public ::testing::Test
{
protected:
    TestSupport::ScopedPreferences m_preferences;
    SignInOverFake m_over;
    TestSupport::RecordingAppRouting m_router;
    TestSupport::RecordingAnalyticsClient::Installation m_analytics;
    // Takes its service from m_over, so it has to be declared after it. The install source is a
    // coroutine that finishes at once with a default value.
    std::shared_ptr<AuthViewModel> m_model = AuthViewModel::create(
            {.service = m_over.service, .installSource = []() -> QCoro::Task<InstallSource> {
                 co_return InstallSource {};
             }});
};

TEST_F(SignUpStepsTest, TheVisitIsReportedOncePerScreen)
{
    VerifyEmailScreen screen(m_model.get(), address, 30);
    screen.appeared();
    screen.appeared();
    EXPECT_EQ(m_analytics.client().events(), QStringList {u"verify_email_viewed"_s});
    // The guard against double reports belongs to the screen object: a second screen for the same
    // address reports again, making 2 in all.
    VerifyEmailScreen again(m_model.get(), address, 30);
    again.appeared();
    EXPECT_EQ(m_analytics.client().events().count(u"verify_email_viewed"_s), 2);
}

TEST_F(SignUpStepsTest, TheWaitFollowsOnlyASentEmail)
{
    VerifyEmailScreen screen(m_model.get(), address, 30);
    ResendCountdown &countdown = *screen.countdown();
    EXPECT_EQ(countdown.remaining(), 0) << "no wait when the screen opens";

    // A refused resend must leave the countdown at 0, so the user can try again at once.
    m_over.fake.script("POST", signUpStepsResendPath,
                       Fake::Answer::json({{"detail", "Try later."}}, 429));
    screen.resend();
    ASSERT_TRUE(runUntil([this] { return !m_model->isLoading(); }));
    EXPECT_EQ(m_model->errorText(), u"Try later."_s);
    EXPECT_EQ(countdown.remaining(), 0);

    m_over.fake.script("POST", signUpStepsResendPath, Fake::Answer::json(nlohmann::json::object()));
    screen.resend();
    // Waits for the countdown itself rather than for loading to end, since the accepted resend is
    // what starts the 30 given to the screen.
    ASSERT_TRUE(runUntil([&] { return countdown.remaining() == 30; }));
    EXPECT_EQ(m_over.lastRequest(signUpStepsResendPath).jsonBody(),
              (nlohmann::json {{"email", "new@orvanta.example"}}));
    // The tap is reported whether or not the email goes out, so the refused one counts too.
    EXPECT_EQ(m_analytics.client().events().count(u"verify_resend_tapped"_s), 2);
}

TEST_F(SignUpStepsTest, AResendWhileAnotherOperationRunsStartsNoWait)
{
    VerifyEmailScreen screen(m_model.get(), address, 30);
    // All four fields are needed here, as a blank one would stop the sign-up before its request
    // and leave nothing running.
    m_model->setFirstName(u"Alex"_s);
    m_model->setLastName(u"Example"_s);
    m_model->setEmail(address);
    m_model->setPassword(u"secret-pass"_s);
    m_over.holdNext(signUpStepsSignupPath, Fake::Answer::json({{"detail", "ok"}}, 201));
    SignUpScreen signUp(m_model.get());
    signUp.signUp();
    ASSERT_TRUE(m_model->isLoading());

    // The model is busy with the held sign-up, so this resend is dropped: no request goes out, and
    // the sign-up's later success must not be taken for a sent email.
    screen.resend();
    m_over.releaseHeld();
    ASSERT_TRUE(runUntil([this] { return !m_model->isLoading(); }));
    EXPECT_EQ(screen.countdown()->remaining(), 0);
    EXPECT_TRUE(m_over.fake.requestsTo("POST", signUpStepsResendPath).empty());
}

TEST_F(SignUpStepsTest, CancelForgetsThePendingStep)
{
    PendingAuthStore::save({PendingAuthStep::VerifyEmail {address}});
    // The pending step is in a store of its own, so a short-lived screen is enough to forget it.
    VerifyEmailScreen(m_model.get(), address, 30).forgetPendingStep();
    EXPECT_FALSE(PendingAuthStore::load().has_value());
}

TEST_F(SignUpStepsTest, ReturnSubmitsOnlyWithEveryFieldHoldingSomething)
{
    SignUpScreen screen(m_model.get());
    QSignalSpy changes(&screen, &SignUpScreen::returnSubmitsChanged);
    EXPECT_FALSE(screen.returnSubmits());
    m_model->setFirstName(u" "_s);
    m_model->setLastName(u"Example"_s);
    m_model->setEmail(address);
    EXPECT_FALSE(screen.returnSubmits());
    m_model->setPassword(u"1234567"_s);
    EXPECT_TRUE(screen.returnSubmits()) << "a space counts as text";
    // One change per edited field, although the answer itself flips only on the last edit. Code
    // that listens must therefore read the value and not assume it changed.
    EXPECT_EQ(changes.count(), 4);

    // Return runs the sign-up all the same; the blank name stops it before any request.
    screen.submitFromPassword();
    EXPECT_EQ(m_model->errorText(), u"Please fill in all fields."_s);
    EXPECT_TRUE(m_over.fake.requestsTo("POST", signUpStepsSignupPath).empty());
}

TEST_F(SignUpStepsTest, ValuesGoOutAsTypedAndOpenTheVerifyScreen)
{
    SignUpScreen screen(m_model.get());
    m_model->setFirstName(u" Alex "_s);
    m_model->setLastName(u"Example"_s);
    m_model->setEmail(u" new@orvanta.example"_s);
    m_model->setPassword(u" 1234567 "_s);
    // Held so that the second submit below arrives while the first is still running; the count of
    // 1 afterwards shows that it was ignored.
    m_over.holdNext(signUpStepsSignupPath, Fake::Answer::json({{"detail", "ok"}}, 201));
    screen.signUp();
    EXPECT_FALSE(screen.returnSubmits()) << "no Return while the request runs";
    screen.submitFromPassword();
    m_over.releaseHeld();
    ASSERT_TRUE(runUntil([this] { return !m_model->isLoading(); }));

    EXPECT_EQ(m_over.fake.requestsTo("POST", signUpStepsSignupPath).size(), 1u);
    const auto body = m_over.lastRequest(signUpStepsSignupPath).jsonBody();
    EXPECT_EQ(body["first_name"], " Alex ");
    EXPECT_EQ(body["email"], " new@orvanta.example");
    EXPECT_EQ(body["password"], " 1234567 ");
    // The route carries the address with its leading space, the same text the service was sent.
    EXPECT_EQ(m_router.path, QList {AuthRoute::verifyEmailFor(u" new@orvanta.example"_s)});
}

} // namespace
