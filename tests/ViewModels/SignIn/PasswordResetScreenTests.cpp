/*
 * Checks two screens of the password reset, one asking for the email and one for the new password,
 * that share a single sign-in model. Typed text and the running flag live in the model, so a
 * request started by one screen blocks Return on both. The screens hold the model without keeping
 * it alive, and the new-password screen clears the typed password when it is destroyed.
 */
#include "ViewModels/SignIn/NewPasswordScreen.h"

#include "Services/SignInOverFake.h"
#include "TestSupport/QtPrinters.h"
#include "TestSupport/RecordingAppRouting.h"
#include "TestSupport/RunTask.h"
#include "TestSupport/ScopedPreferences.h"
#include "ViewModels/SignIn/AuthViewModel.h"
#include "ViewModels/SignIn/PasswordResetScreen.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;
using TestSupport::runUntil;

namespace {

constexpr auto resetPath = "accounts/password/reset/";

class PasswordResetScreenTest : public ::testing::Test
{
protected:
    TestSupport::ScopedPreferences m_preferences;
    SignInOverFake m_over;
    TestSupport::RecordingAppRouting m_router;
    // Built after m_over, whose service it takes.
    std::shared_ptr<AuthViewModel> m_model = AuthViewModel::create({.service = m_over.service});
};

// Return presses the main button only with something typed (spaces count) and nothing running;
// both screens follow their one field and the model's running flag.
TEST_F(PasswordResetScreenTest, ReturnSubmitsWithAnythingTypedWhileNothingRuns)
{
    PasswordResetScreen reset(m_model.get());
    NewPasswordScreen newPassword(m_model.get(), u"553190"_s);
    QSignalSpy resetChanges(&reset, &PasswordResetScreen::returnSubmitsChanged);
    QSignalSpy newPasswordChanges(&newPassword, &NewPasswordScreen::returnSubmitsChanged);
    EXPECT_FALSE(reset.returnSubmits());
    EXPECT_FALSE(newPassword.returnSubmits());

    // Both fields are set but each screen reports a single change, so neither reacts to the
    // other's field.
    m_model->setEmail(u" "_s);
    m_model->setPassword(u" "_s);
    EXPECT_TRUE(reset.returnSubmits());
    EXPECT_TRUE(newPassword.returnSubmits());
    EXPECT_EQ(resetChanges.count(), 1);
    EXPECT_EQ(newPasswordChanges.count(), 1);

    // Holding the answer keeps the request running, so the busy state can be looked at before
    // releaseHeld() lets it finish.
    m_over.holdNext(resetPath, Fake::Answer {204, {}, std::nullopt});
    m_model->setEmail(u"maya@orvanta.example"_s);
    reset.send();
    ASSERT_TRUE(m_model->isLoading());
    EXPECT_FALSE(reset.returnSubmits());
    EXPECT_FALSE(newPassword.returnSubmits());
    // A second submit from either field while one runs sends nothing.
    reset.submitFromEmail();
    newPassword.submitFromPassword();
    m_over.releaseHeld();
    ASSERT_TRUE(runUntil([&] { return !m_model->isLoading(); }));
    EXPECT_EQ(m_over.fake.requestCount("POST", resetPath), 1u);
    EXPECT_EQ(m_over.fake.requestCount("POST", "accounts/password/reset/verified/"), 0u);
    EXPECT_TRUE(m_model->passwordResetSent());
}

TEST_F(PasswordResetScreenTest, TheNewPasswordGoesWithTheScreenAndANewLinkDropsTheCode)
{
    // Starts with two routes to show that asking for a new link replaces the whole path, including
    // the route that carries the code.
    m_router.path = {AuthRoute::of(AuthRoute::login), AuthRoute::newPasswordWith(u"553190"_s)};
    {
        NewPasswordScreen screen(m_model.get(), u"553190"_s);
        m_model->setPassword(u"half typed"_s);
        screen.requestNewLink();
        EXPECT_EQ(m_router.path, QList<AuthRoute> {AuthRoute::of(AuthRoute::passwordReset)});
        EXPECT_EQ(m_model->password(), u"half typed"_s) << "gone only with the screen";
    }
    EXPECT_TRUE(m_model->password().isEmpty());

    // A screen outliving the model leaves quietly.
    auto screen = std::make_unique<NewPasswordScreen>(m_model.get(), u"553190"_s);
    // The model goes first, so the screen's destructor has no password left to clear and must cope
    // with that.
    m_model.reset();
    screen.reset();
}

} // namespace
